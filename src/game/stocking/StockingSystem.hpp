#pragma once

namespace qm {

class Canvas;
class Scene;

// Carrying boxes to the shelves: the box unit on the interaction controller's object (made there
// when the scene has none yet), its control panel, the panel describing a looked-at box, and the
// price camera of the price screen. Build it after the interaction controller, the player, the
// box system and the display system.
void BuildStockingSystem(Scene& scene, Canvas& canvas);

} // namespace qm
