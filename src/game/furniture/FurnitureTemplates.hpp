#pragma once

#include <string>

namespace qm {

class Scene;
struct Catalog;
struct FurnitureSO;

// The pool template of one catalog piece. Pieces that share a model (two shelves) still get a
// template each, since a template knows its own furniture ID and colour.
std::string FurnitureTemplateName(const FurnitureSO& so);

// Whether the template of the piece carries a display or a storage rack.
bool IsDisplayFurnitureKind(const FurnitureSO& so);
bool IsStorageFurnitureKind(const FurnitureSO& so);

// One template per catalog piece, built from its size and colour: the body's look and colliders,
// a kinematic body, the placing preview as a hidden child, the Furniture class of its kind (doors
// for fridges and freezers, the lid and points of a trash bin) and the parts other systems have
// registered for the kind (FurnitureKinds). Parts are looked up when a piece is first made.
void RegisterFurnitureTemplates(Scene& scene, const Catalog& catalog);

} // namespace qm
