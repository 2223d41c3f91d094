#pragma once

#include "game/furniture/Furniture.hpp"

namespace qm {

class GameObject;
class Scene;
struct Catalog;
struct FurnitureSO;

inline constexpr int kCheckoutQueueLength = 5;
inline constexpr float kCheckoutQueueSpacing = 0.8f;

// The counter on a checkout piece: queue points in front of it, the counter top with its grid,
// the screen facing the one who works it, the drawer, the view and the leave point. The
// customers' side is the piece's front (-z).
Furniture& AddCheckoutParts(GameObject& piece, const Furniture::Settings& settings, const FurnitureSO& so);

// Gives every kind of checkout furniture in the catalog the counter's class. Runs before the
// first piece of furniture is made.
void RegisterCheckoutParts(Scene& scene, const Catalog& catalog);

} // namespace qm
