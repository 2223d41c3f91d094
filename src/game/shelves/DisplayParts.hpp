#pragma once

namespace qm {

class GameObject;
struct FurnitureSO;

// The display role of one piece: slots on levels (as many levels as the piece's height holds,
// as many slots to a level as its width holds), each with an aiming volume on the display-slot
// layer, its product area, a price tag and a price-camera pose, hidden until the piece starts;
// the point in front where customers and restockers stand; the Display itself.
void AddDisplayParts(GameObject& piece, const FurnitureSO& so);

} // namespace qm
