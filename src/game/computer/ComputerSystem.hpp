#pragma once

namespace qm {

class Canvas;
class Scene;
struct Catalog;

// Puts the store computer into a store scene: the Computer class for the "Computer" kind of
// furniture, the computer registry, the PC mode (on the interaction controller's object when
// there is one) and the screens of the order portal.
//
// Build it after the interaction controller and the player, and before the furniture system,
// which makes the store's computer from its template: the class must be registered by then.
void BuildComputerSystem(Scene& scene, const Catalog& catalog, Canvas& canvas);

} // namespace qm
