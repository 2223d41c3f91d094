#pragma once

#include <vector>

namespace qm {

class Scene;
class StoreGeometry;
class ScrollPanel;
struct Catalog;
struct SectionToggle;

// Puts store and storage sections into a store scene: one toggle per catalog section, taking
// away the dividing walls of that section and of every section it builds on, the two
// controllers (which bring back the saved layout as they are created), and the section rows on
// the computer's management pages when that screen is there.
//
// Build it after the save state, the catalog registry, the store's shell and the computer's
// screens.
void BuildSectionsSystem(Scene& scene, const Catalog& catalog);

// The rows of every store section in the growth list and every storage section in the storage
// list, in catalog order, driven by components on one scene object.
void AddSectionRows(Scene& scene, const Catalog& catalog, ScrollPanel& growthList, ScrollPanel& storageList);

// The toggles of the catalog's store sections (storage false) or storage sections (storage true)
// over the given shell; a store without a shell has none.
std::vector<SectionToggle> MakeSectionToggles(const Catalog& catalog, const StoreGeometry* geometry,
                                              bool storage);

} // namespace qm
