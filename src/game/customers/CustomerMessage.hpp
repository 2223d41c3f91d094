#pragma once

#include "platform/Component.hpp"

#include <string>

namespace qm {

class WorldText;

// A pooled speech bubble over a customer's head. It turns about the vertical only, so the text
// stays upright while it faces the player.
class CustomerMessage : public Component {
public:
    explicit CustomerMessage(WorldText& messageText) : messageText_(messageText) {}

    void SetMessage(const std::string& message);
    const std::string& Message() const;

protected:
    void LateUpdate(float dt) override;
    void OnPoolReset() override;

private:
    WorldText& messageText_;
};

} // namespace qm
