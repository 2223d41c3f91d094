#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

// One-line coloured messages; the toast screen listens. With no listener a message is lost.
class NotificationController : public Component, public SceneInstance<NotificationController> {
public:
    struct OnDisplayMessageEventArgs {
        std::string message;
        glm::vec4 color{1.0f};
    };

    void DisplayMessage(const std::string& message, const glm::vec4& color);

    Event<const OnDisplayMessageEventArgs&> OnDisplayMessage;

protected:
    void Awake() override;

private:
    Subscription toastRequests_;
};

} // namespace qm
