/*
 * Switches an interaction unit on or off with the matching event, and gathers what lies along the
 * middle of the view.
 */
#include "game/player/Interaction.hpp"

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

void Interaction::SetInteractionEnabled(bool enabled) {
    SetEnabled(enabled);
    if (enabled) {
        OnInteractionStarted.Raise(*this);
    } else {
        OnInteractionEnd.Raise(*this);
    }
}

std::optional<std::vector<RaycastHit>> Interaction::GazeHits(float distance, std::uint32_t layers) const {
    const Camera* camera = Camera::Main(GetScene());
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    // An empty optional means the scene cannot look at all; an empty list means nothing was hit.
    if (camera == nullptr || world == nullptr) {
        return std::nullopt;
    }
    return world->RaycastAll(camera->ViewportCentreRay(), distance, layers, true);
}

} // namespace qm
