#include "game/player/MovementUI.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/TouchArea.hpp"

namespace qm {

MovementUI::MovementUI(Canvas& canvas) : canvas_(canvas) {}

void MovementUI::Awake() {
    // Built before the screens, so every screen lies on top and takes its pointers first.
    layer_ = &canvas_.AddChild<Widget>("MovementUI");
    layer_->StretchToParent();

    movementJoystick_ = &layer_->AddChild<Joystick>("MovementJoystick");
    movementJoystick_->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    movementJoystick_->SetSize({0.0f, 0.0f});
    movementJoystick_->SetFloating(true);
    movementJoystick_->SetHandleRange(kStickRange);

    // On top of the stick, so a finger on the very middle of the screen looks rather than walks.
    lookArea_ = &layer_->AddChild<TouchArea>("LookArea");
    lookArea_->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    lookArea_->SetSize({0.0f, 0.0f});
}

void MovementUI::OnDestroy() {
    if (layer_ != nullptr) {
        canvas_.DestroyChild(*layer_);
        layer_ = nullptr;
        movementJoystick_ = nullptr;
        lookArea_ = nullptr;
    }
}

void MovementUI::HideMovement() {
    movementJoystick_->Release();
    movementJoystick_->SetActive(false);
}

void MovementUI::ShowMovement() {
    movementJoystick_->SetActive(true);
}

void MovementUI::Hide() {
    movementJoystick_->Release();
    layer_->SetActive(false);
}

void MovementUI::Show() {
    layer_->SetActive(true);
}

bool MovementUI::IsShown() const {
    return layer_->ActiveSelf();
}

bool MovementUI::IsMovementShown() const {
    return movementJoystick_->ActiveInHierarchy();
}

} // namespace qm
