#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace qm {

class Label;

enum class ButtonState { Normal, Pressed, Disabled };

// A pressable image. A click needs the pointer to be pressed and lifted over the button while
// it is interactable; sliding off before lifting cancels it.
class Button : public Image {
public:
    explicit Button(std::string name);

    Event<> OnClick;
    Event<const PointerEvent&> OnPress;
    Event<const PointerEvent&> OnRelease;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and not inside a fade group that has turned interaction off.
    bool IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }
    ButtonState State() const;
    // The colour to draw for the current state: pressed buttons are darker, disabled grey.
    glm::vec4 StateColor() const;
    void SetDisabledColor(glm::vec4 color) { disabledColor_ = color; }

    // Clicks as a player would; does nothing and returns false while inactive or disabled.
    bool Click();

    // The caption, a child label named "Text" that fills the button (made on first use).
    Label& SetText(std::string text);
    Label* TextLabel() const;

protected:
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
    // Hidden while held: let go as if the finger had lifted away (no click), so a press-and-hold
    // control never goes on repeating with no finger on it.
    void OnDeactivated() override { OnPointerUp(PointerEvent{}, false); }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    glm::vec4 disabledColor_{0.55f, 0.58f, 0.62f, 1.0f};
};

} // namespace qm
