#pragma once

namespace qm {

class Scene;
struct Catalog;
struct StoreLayout;

// Puts furniture into a store scene: the templates, the generator and the trash-bin list, the
// pieces a new game starts with (standing where the layout puts them), the furniture manager
// (which brings the saved plain furniture back as it is created), the walkable-area builder and
// the move mode with its buttons. The move mode joins the other interaction units on the
// interaction controller's object when there is one.
//
// Build it after the save state, the catalog registry, the store's shell and the interaction
// controller, and after every system that registers a kind of furniture (FurnitureKinds): the
// starting pieces are made here.
void BuildFurnitureSystem(Scene& scene, const Catalog& catalog, const StoreLayout& layout);

} // namespace qm
