#include "game/player/InputScheme.hpp"

#include "game/player/Interaction.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/MovementUI.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/TouchArea.hpp"

namespace qm {

bool InputScheme::ScreenTakesPointer(const InteractionController* dispatcher, const MovementUI* movement,
                                     const Canvas& canvas) {
    if (dispatcher != nullptr && dispatcher->InInteraction() && !CarryingModeOnly(*dispatcher)) {
        return true;
    }
    if (movement != nullptr && !movement->IsShown()) {
        return true;
    }
    return CentreCovered(movement, canvas);
}

bool InputScheme::CarryingModeOnly(const InteractionController& dispatcher) {
    // The price screen runs without a unit; only a running carrying unit keeps the walk.
    const Interaction* unit = dispatcher.RunningUnit();
    if (unit == nullptr || dispatcher.IsSettingPrice()) {
        return false;
    }
    const InteractionType type = unit->HandledType();
    return type == InteractionType::Box || type == InteractionType::Furniture;
}

bool InputScheme::CentreCovered(const MovementUI* movement, const Canvas& canvas) {
    const Widget* hit = canvas.HitTest(canvas.ScreenToCanvas(canvas.ScreenSize() * 0.5f));
    if (hit == nullptr) {
        return false;
    }
    if (movement != nullptr) {
        return !movement->LookArea().IsSelfOrAncestorOf(hit) &&
               !movement->MovementJoystick().IsSelfOrAncestorOf(hit);
    }
    // Without a movement layer only the look area and the stick count as the open view.
    return dynamic_cast<const TouchArea*>(hit) == nullptr && dynamic_cast<const Joystick*>(hit) == nullptr;
}

} // namespace qm
