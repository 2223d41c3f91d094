#pragma once

namespace qm {

class Canvas;
class Scene;

// Single items in the hand: the product unit on the interaction controller's object (made there
// when the scene has none yet) and its screen. Build it after the interaction controller and the
// player.
void BuildHandlingSystem(Scene& scene, Canvas& canvas);

} // namespace qm
