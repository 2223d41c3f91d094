#pragma once

namespace qm {

class Canvas;
class CardManager;
class Scene;

// Puts the workbench into a store scene: the Workbench class and look for the "Workbench" kind
// of furniture, the workbench mode (on the interaction controller's object when there is one)
// and its screen.
//
// Build it after the interaction controller and the player, and before the furniture system,
// which makes the store's pieces from their templates: the class must be registered by then.
void BuildWorkbenchSystem(Scene& scene, Canvas& canvas, CardManager& cards);

} // namespace qm
