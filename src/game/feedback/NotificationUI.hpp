#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class Canvas;
class NotificationController;
class FadeGroup;
class Label;

// The one toast near the top of the screen. There is no queue: the newest message replaces
// whatever is showing and restarts the slide-in and the fade-out.
class NotificationUI : public Component, public SceneInstance<NotificationUI> {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kReadSeconds = 2.0f;
    static constexpr float kHiddenY = 200.0f;
    static constexpr float kShownY = -100.0f;

    NotificationUI(Canvas& canvas, NotificationController& notifications);

    void DisplayMessage(const std::string& message, const glm::vec4& color);

    Label& MessageText() const { return *messageText_; }
    FadeGroup& MessageGroup() const { return *messageCG_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Canvas& canvas_;
    NotificationController& notifications_;
    FadeGroup* messageCG_ = nullptr;
    Label* messageText_ = nullptr;
    Subscription messages_;
};

} // namespace qm
