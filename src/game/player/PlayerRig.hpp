#pragma once

namespace qm {

class Canvas;
class Scene;
struct StoreLayout;

// The player as the store starts it: the body standing at the spawn point (a capsule on a layer
// the game's rays skip, tagged "Player", kept upright), the camera rig at eye height facing the
// spawn heading, the hand anchor in front of it with its animator, the held-item controller and
// the movement layer of the screen (stick on the left half, look area on the right half).
// Works on a scene being built and on one already playing (what it makes starts next frame).
void BuildPlayer(Scene& scene, const StoreLayout& layout, Canvas& canvas);

} // namespace qm
