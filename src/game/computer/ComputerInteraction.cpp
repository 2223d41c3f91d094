/*
 * Ends the PC mode through one path, Leave, whether the player asks for it or an OrderPlaced
 * signal arrives.
 */
#include "game/computer/ComputerInteraction.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/signals/OrderPlaced.hpp"
#include "game/player/InteractionController.hpp"
#include "platform/Scene.hpp"

namespace qm {

void ComputerInteraction::Awake() {
    orderPlaced_ = GetScene().Signals().On<OrderPlaced>([this](const OrderPlaced&) { Leave(); });
}

void ComputerInteraction::Received(Computer& /*computer*/) {
    // The tutorial's "order from the PC" step would advance here once the tutorial exists.
    Cue(GetScene(), AudioName::ButtonClick);
}

void ComputerInteraction::Leave() {
    Computer* computer = CurrentComputer();
    if (computer == nullptr) {
        return;
    }
    // The computer moves the player first, while it is still the current object; only then is it
    // released and the mode ended.
    computer->Leave();
    ClearObject();
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->InteractionEnd(*this);
    } else {
        // With no dispatcher to end the mode, it switches itself off.
        SetInteractionEnabled(false);
    }
}

bool ComputerInteraction::TryLeave() {
    // False tells the caller that no computer was in use and nothing was left.
    if (Object() == nullptr) {
        return false;
    }
    Leave();
    return true;
}

} // namespace qm
