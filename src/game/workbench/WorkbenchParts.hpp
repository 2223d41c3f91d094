#pragma once

#include "game/furniture/Furniture.hpp"

namespace qm {

class GameObject;
struct FurnitureSO;

// What a workbench looks like: a wooden bench (the piece's own body becomes its top) on four
// legs with a cutting mat, a stack of cards and a tape roll on it. The player works it from its
// front (+z). Every part is a plain box or cylinder, batched with the rest of the store's.
void AddWorkbenchLook(GameObject& piece, const FurnitureSO& so);

// The bench's working parts and its class: the view over the top, the leave point in front, the
// spot on the top where a new bundle box appears, and the carton that is packed there. Made
// after the placing preview has taken the piece's shape, so the carton never shows in it.
Furniture& AddWorkbench(GameObject& piece, const Furniture::Settings& settings, const FurnitureSO& so);

} // namespace qm
