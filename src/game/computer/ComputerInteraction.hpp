#pragma once

#include "game/computer/Computer.hpp"
#include "game/player/Interaction.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

// The PC mode: from a tap on a computer until the player leaves it (the leave button, or a
// completed order). While it runs the order portal fills the screen.
class ComputerInteraction : public InteractionOf<Computer>, public SceneInstance<ComputerInteraction> {
public:
    InteractionType HandledType() const override { return InteractionType::Computer; }

    // Back to walking: the portal closes, the player stands at the computer's leave point and
    // the mode ends. Nothing happens when no computer is in use.
    void Leave();
    bool TryLeave() override;

    Computer* CurrentComputer() const { return InteractionOf<Computer>::Object(); }

protected:
    // A placed order ends the mode from the first frame on, wherever it was placed from.
    void Awake() override;
    void Received(Computer& computer) override;

private:
    Subscription orderPlaced_;
};

} // namespace qm
