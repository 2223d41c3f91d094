/*
 * Passes one frame's controls on to the player, the interaction dispatcher and whatever is being
 * carried. Mouse look and leaving a mode keep no state, while interacting and carrying remember
 * the frame before: held buttons are turned into presses and releases, and a long hold is used
 * once. ApplyInteract runs ApplyCarry itself, so a caller that also calls ApplyCarry in the same
 * frame would use up the presses.
 */
#include "app/ControlKeys.hpp"

#include "game/furniture/FurnitureInteraction.hpp"
#include "game/core/IInteractable.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "render/ControlState.hpp"

namespace qm {

void ControlKeys::ApplyMouseLook(const ControlState& controls) const {
    // A still mouse makes no call at all, and a missing player drops the movement.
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
    // Runs before the early return below, so the button states stay current in frames where the
    // dispatcher is missing or busy.
    ApplyCarry(controls);
    InteractionController* dispatcher = InteractionController::Instance();
    if (dispatcher == nullptr || dispatcher->InInteraction()) {
        holdSent_ = false;
        return;
    }
    // A tap arrives as one finished event, so the press and its release are sent back to back
    // within this frame.
    if (controls.interactTap) {
        dispatcher->CheckForHoldToInteract();
        dispatcher->ReleaseHoldToInteract();
    }
    if (!controls.interactHold) {
        holdSent_ = false;
        return;
    }
    if (!holdSent_) {
        // Marked as sent before looking at what is aimed: a key held over nothing, or over an
        // object that takes only taps, does not fire later when the view moves onto something
        // else.
        holdSent_ = true;
        const IInteractable* looked = dispatcher->GetInteractableObject();
        if (looked != nullptr && looked->GetInteractType() != InteractType::Tap) {
            dispatcher->Interact(InteractType::Hold);
        }
    }
}

// Compares with the last call and then stores the new state, so it must run once a frame. Held
// states of up, down, down, up give primaryDown in the second frame and primaryUp in the fourth.
ControlKeys::Edges ControlKeys::TakeEdges(const ControlState& controls) {
    Edges edges;
    edges.primaryDown = controls.primaryHeld && !primaryWas_;
    edges.primaryUp = !controls.primaryHeld && primaryWas_;
    edges.secondaryDown = controls.secondaryHeld && !secondaryWas_;
    edges.secondaryUp = !controls.secondaryHeld && secondaryWas_;
    primaryWas_ = controls.primaryHeld;
    secondaryWas_ = controls.secondaryHeld;
    return edges;
}

void ControlKeys::ApplyCarry(const ControlState& controls) {
    const Edges edges = TakeEdges(controls);
    if (BoxInteraction* box = BoxInteraction::Instance(); box != nullptr && box->HeldBox() != nullptr) {
        CarryBox(*box, controls, edges);
        return;
    }
    // Without a box in hand, a repeat begun with the mouse is forgotten, so the later release
    // stops nothing.
    mousePlacing_ = false;
    mouseTaking_ = false;
    if (FurnitureInteraction* move = FurnitureInteraction::Instance();
        move != nullptr && move->MovedFurniture() != nullptr) {
        MovePiece(*move, controls, edges);
    }
}

void ControlKeys::CarryBox(BoxInteraction& unit, const ControlState& controls, const Edges& edges) {
    // Pressed where no slot is aimed, the button keeps its plain use and starts no repeat.
    if (edges.primaryDown && unit.AimsAtSlot()) {
        mousePlacing_ = true;
        unit.CheckForPlaceItem();
    } else if (edges.primaryUp && mousePlacing_) {
        mousePlacing_ = false;
        unit.StopPlaceItem();
    }
    if (edges.secondaryDown && unit.CurrentDisplaySlot() != nullptr) {
        mouseTaking_ = true;
        unit.CheckForTakeItem();
    } else if (edges.secondaryUp && mouseTaking_) {
        mouseTaking_ = false;
        unit.StopTakeItem();
    }
    if (controls.openCarried) {
        unit.IsBoxOpen() ? unit.CloseBox() : unit.OpenBox();
    }
    // The flags are cleared before the box goes, so that letting a button up afterwards does not
    // end a repeat that is no longer this mouse's.
    if (controls.throwCarried) {
        mousePlacing_ = false;
        mouseTaking_ = false;
        unit.ThrowBox();
    }
}

void ControlKeys::MovePiece(FurnitureInteraction& unit, const ControlState& controls,
                            const Edges& edges) const {
    // A throw ends the frame's work on the piece. Otherwise turning comes before setting down, so
    // a frame with both puts the piece down already turned.
    if (controls.throwCarried) {
        unit.ThrowFurniture();
        return;
    }
    if (edges.secondaryDown || controls.rotateCarried) {
        unit.RotateFurniture();
    }
    if (edges.primaryDown) {
        unit.PlaceFurniture();
    }
}

} // namespace qm
