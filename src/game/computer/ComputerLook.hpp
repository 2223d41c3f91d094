#pragma once

namespace qm {

class GameObject;
struct FurnitureSO;

// What the shop computer looks like: a wooden desk (the piece's own body becomes its top) with
// a tower under it, and on it a monitor whose screen is lit with the order portal's colours, a
// keyboard, a mouse and a mug. The player uses it from its back (+z), so the screen faces
// that way. Every part is a plain box or cylinder, batched with the rest of the store's.
void AddComputerLook(GameObject& piece, const FurnitureSO& so);

} // namespace qm
