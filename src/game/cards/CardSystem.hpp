#pragma once

namespace qm {

class Canvas;
class Scene;

// The cards' screens: the pack reveal, which opens a pack the hand lets go of and shows its
// cards. Build it after the other screens, so the reveal lies over all of them.
void BuildCardSystem(Scene& scene, Canvas& canvas);

} // namespace qm
