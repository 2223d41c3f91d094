#include "app/ControlKeys.hpp"

#include "game/player/IInteractable.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "render/ControlState.hpp"

namespace qm {

void ControlKeys::ApplyMouseLook(const ControlState& controls) const {
    if (controls.mouseLook == glm::vec2(0.0f)) {
        return;
    }
    if (PlayerController* player = PlayerController::Instance()) {
        player->MouseLook(controls.mouseLook);
    }
}

void ControlKeys::ApplyLeave(const ControlState& controls) const {
    if (!controls.leave) {
        return;
    }
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->LeaveCurrentMode();
    }
}

void ControlKeys::ApplyInteract(const ControlState& controls) {
    InteractionController* dispatcher = InteractionController::Instance();
    if (dispatcher == nullptr || dispatcher->InInteraction()) {
        holdSent_ = false;
        return;
    }
    if (controls.interactTap) {
        dispatcher->CheckForHoldToInteract();
        dispatcher->ReleaseHoldToInteract();
    }
    if (!controls.interactHold) {
        holdSent_ = false;
        return;
    }
    if (!holdSent_) {
        holdSent_ = true;
        const IInteractable* looked = dispatcher->GetInteractableObject();
        if (looked != nullptr && looked->GetInteractType() != InteractType::Tap) {
            dispatcher->Interact(InteractType::Hold);
        }
    }
}

} // namespace qm
