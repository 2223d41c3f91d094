#pragma once

namespace qm {

class GameObject;
class Scene;
struct Catalog;
struct FurnitureSO;

// Gives every storage rack of the catalog its storage role, through the furniture kinds of the
// scene: must run before the first rack is made.
void RegisterStorageRackParts(Scene& scene, const Catalog& catalog);

// The storage role of one rack: slots on shelf boards (two to a board on a 1.6 m rack, three
// boards on a 2 m one; more on bigger racks), each with an aiming volume and its product area,
// hidden until the rack starts; the point in front where restockers stand; the Storage itself.
void AddStorageRackParts(GameObject& piece, const FurnitureSO& so);

} // namespace qm
