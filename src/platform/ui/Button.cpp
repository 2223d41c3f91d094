/*
 * Turns pointer presses into press, release and click events, and derives state and colour from
 * the button's flags. A press sets pressed_; a lift counts only while that is still set.
 */
#include "platform/ui/Button.hpp"

#include "platform/ui/Label.hpp"

#include <glm/vec3.hpp>
#include <utility>

namespace qm {

namespace {
constexpr float kPressedShade = 0.78f;
constexpr float kCaptionSize = 36.0f;
} // namespace

Button::Button(std::string name) : Image(std::move(name)) {}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Disabling in mid-press forgets the press, so the later lift raises neither OnRelease nor a
    // click.
    if (!interactable) {
        pressed_ = false;
    }
}

ButtonState Button::State() const {
    if (!IsInteractable()) {
        return ButtonState::Disabled;
    }
    return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

glm::vec4 Button::StateColor() const {
    switch (State()) {
    case ButtonState::Pressed:
        // Only the colour channels darken, 0.5 to 0.39; alpha is kept.
        return glm::vec4(glm::vec3(Color()) * kPressedShade, Color().w);
    case ButtonState::Disabled:
        return disabledColor_;
    case ButtonState::Normal:
        break;
    }
    return Color();
}

bool Button::Click() {
    if (!ActiveInHierarchy() || !IsInteractable()) {
        return false;
    }
    OnClick.Raise();
    return true;
}

Label& Button::SetText(std::string text) {
    Label* label = TextLabel();
    // Styling is applied only on creation, so later changes to the label survive a new text.
    if (label == nullptr) {
        label = &AddChild<Label>("Text");
        label->StretchToParent();
        label->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
        label->SetFontSize(kCaptionSize);
        label->SetBold(true);
    }
    label->SetText(std::move(text));
    return *label;
}

Label* Button::TextLabel() const {
    return FindAs<Label>("Text");
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    OnPress.Raise(event);
}

void Button::OnPointerUp(const PointerEvent& event, bool releasedOver) {
    // Deactivation also arrives here, so hiding a button that is not held raises nothing.
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    const bool click = releasedOver && IsInteractable();
    // Handlers may rebuild the screen and destroy this button.
    const std::weak_ptr<void> alive = LifeToken();
    OnRelease.Raise(event);
    // The token is tested before any member is touched again. Click repeats the state check, so a
    // release handler that disables the button prevents the click.
    if (click && !alive.expired()) {
        Click();
    }
}

} // namespace qm
