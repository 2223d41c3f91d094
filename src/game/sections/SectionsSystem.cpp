/*
 * Assembles the sections part of the store scene from catalog and shell. For each section it works
 * out which walls are gone once that section is open, and hands the resulting toggles to the two
 * controllers. It then adds a row with its driving component for each catalog entry, if the
 * management screen exists. The rows look the controllers up when they start, so both are created
 * before them.
 */
#include "game/sections/SectionsSystem.hpp"

#include "game/computer/ManageTabUI.hpp"
#include "game/computer/ScrollPanel.hpp"
#include "game/sections/SectionController.hpp"
#include "game/sections/SectionPurchaseSingleUI.hpp"
#include "game/sections/SectionToggle.hpp"
#include "game/sections/StorageSectionController.hpp"
#include "game/sections/StorageSectionPurchaseSingleUI.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/StoreGeometry.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Image.hpp"

#include <set>

namespace qm {

namespace {

// The section and every section it builds on; a broken chain in the data stops where it loops.
template <typename Record>
std::set<int> OpenedWith(const std::vector<Record>& records, int id, int Record::*prerequisite) {
    std::set<int> chain;
    // Follows prerequisites until -1, an ID without a record, or an ID already in the set. If 3
    // needs 2 and 2 needs 1, starting at 3 gives {1, 2, 3}; if 1 and 2 need each other, the second
    // visit to 1 fails to insert and ends the loop.
    while (id != -1 && chain.insert(id).second) {
        int next = -1;
        for (const Record& r : records) {
            if (r.ID == id) {
                next = r.*prerequisite;
                break;
            }
        }
        id = next;
    }
    return chain;
}

// The two member pointers choose the prerequisite field and the wall field, so the same code
// serves store and storage sections without mixing their IDs.
template <typename Record>
std::vector<SectionToggle> TogglesOf(const std::vector<Record>& records, int Record::*prerequisite,
                                     const StoreGeometry& geometry, int StoreLayout::Wall::*removedBy) {
    const std::vector<StoreLayout::Wall>& walls = geometry.Layout().walls;
    const std::vector<GameObject*>& built = geometry.Walls();
    std::vector<SectionToggle> toggles;
    for (const Record& record : records) {
        SectionToggle toggle;
        toggle.ID = record.ID;
        const std::set<int> chain = OpenedWith(records, record.ID, prerequisite);
        // The shell builds one block per authored wall, in the authored order.
        for (std::size_t i = 0; i < walls.size() && i < built.size(); ++i) {
            // A wall goes if any section in the chain removes it. That makes each toggle
            // cumulative: a controller can apply the newest one alone after loading and need not
            // replay the earlier ones. A wall marked -1 always stays, since -1 never enters the
            // chain.
            if (chain.count(walls[i].*removedBy) > 0) {
                toggle.disableObjectList.push_back(built[i]);
            }
        }
        toggles.push_back(std::move(toggle));
    }
    return toggles;
}

} // namespace

std::vector<SectionToggle> MakeSectionToggles(const Catalog& catalog, const StoreGeometry* geometry,
                                              bool storage) {
    // With no toggles the controllers still sell sections and keep their lists; UpdateStructure
    // just finds nothing to switch.
    if (geometry == nullptr) {
        return {};
    }
    if (storage) {
        return TogglesOf(catalog.storageList, &StorageSO::requiredStorageID, *geometry,
                         &StoreLayout::Wall::removedByStorageSection);
    }
    return TogglesOf(catalog.sectionList, &SectionSO::requiredSectionID, *geometry,
                     &StoreLayout::Wall::removedBySection);
}

void AddSectionRows(Scene& scene, const Catalog& catalog, ScrollPanel& growthList, ScrollPanel& storageList) {
    GameObject& rows = scene.CreateObject("SectionRows");
    constexpr float height = SectionRowWidgets::kRowHeight;
    for (const SectionSO& section : catalog.sectionList) {
        Image& row = growthList.AddRow<Image>("SectionRow" + std::to_string(section.ID), height);
        // The component keeps references to both the row and the catalog record, so the catalog
        // has to outlive these rows.
        rows.AddComponent<SectionPurchaseSingleUI>(row, section);
    }
    for (const StorageSO& storage : catalog.storageList) {
        Image& row = storageList.AddRow<Image>("StorageSectionRow" + std::to_string(storage.ID), height);
        rows.AddComponent<StorageSectionPurchaseSingleUI>(row, storage);
    }
}

void BuildSectionsSystem(Scene& scene, const Catalog& catalog) {
    // The shell must already stand here: the toggles are worked out once, from the walls it has
    // built by now.
    const StoreGeometry* geometry = StoreGeometry::Instance();
    GameObject& root = scene.CreateObject("SectionController");
    root.AddComponent<SectionController>(catalog, MakeSectionToggles(catalog, geometry, false));
    root.AddComponent<StorageSectionController>(MakeSectionToggles(catalog, geometry, true));
    if (const ManageTabUI* manage = ManageTabUI::Instance()) {
        AddSectionRows(scene, catalog, manage->GrowthContent(), manage->StorageContent());
    }
}

} // namespace qm
