/*
 * Keeps the opened storage sections and sells new ones through the same shared steps as the store
 * sections. Awake takes over the save's list object, so a purchase changes the saved data
 * directly. The last entry decides both the layout and the rent. Storage IDs are looked up and
 * listed apart from store section IDs, so equal numbers in the two do not clash.
 */
#include "game/sections/StorageSectionController.hpp"

#include "game/sections/SectionPurchase.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"

#include <algorithm>

namespace qm {

StorageSectionController::StorageSectionController(std::vector<SectionToggle> sectionToggleList)
    : sectionToggleList_(std::move(sectionToggleList)) {}

void StorageSectionController::Awake() {
    // Without a save state no storage section is open and none is remembered.
    if (SaveController* save = SaveController::Instance()) {
        // Adopted even when empty, as there are no default storage sections to seed it with; the
        // list made with the controller serves only when there is no save.
        unlockedStorageSectionList_ = save->Progression.UnlockedStorageSectionList;
    }
    UpdateStructure();
}

void StorageSectionController::PurchaseStorageSection(int storageID) {
    const IDManager* ids = IDManager::Instance();
    const StorageSO* storage = ids != nullptr ? ids->GetStorageFromID(storageID) : nullptr;
    if (storage == nullptr) {
        return;
    }
    const bool prerequisiteMet =
        storage->requiredStorageID == -1 || IsStorageSectionOwned(storage->requiredStorageID);
    // The checks run from left to right and payment comes last, so nothing is charged for a
    // section that is already owned or still locked.
    if (!SectionPurchaseAllowed(storage->requiredStoreLevel, IsStorageSectionOwned(storageID),
                                prerequisiteMet) ||
        !PayForSection(GetScene(), storage->cost)) {
        return;
    }
    unlockedStorageSectionList_->push_back(storageID);
    UpdateStructure();
    // Called after the layout switch, so that the walkable area is rebuilt from the new walls, and
    // after the list has grown, so that the save includes this section.
    AnnounceSectionOpened(GetScene());
    OnStorageSectionPurchased.Raise();
}

bool StorageSectionController::IsStorageSectionOwned(int storageID) const {
    return std::find(unlockedStorageSectionList_->begin(), unlockedStorageSectionList_->end(), storageID) !=
           unlockedStorageSectionList_->end();
}

float StorageSectionController::GetCurrentRent() const {
    if (unlockedStorageSectionList_->empty()) {
        return BASE_DAILY_RENT_COST;
    }
    const IDManager* ids = IDManager::Instance();
    const StorageSO* last =
        ids != nullptr ? ids->GetStorageFromID(unlockedStorageSectionList_->back()) : nullptr;
    // With a base of 10 and a last section at 5 a day this gives 15, whatever the earlier sections
    // cost.
    return BASE_DAILY_RENT_COST + (last != nullptr ? last->dailyRentCost : 0.0f);
}

void StorageSectionController::UpdateStructure() {
    if (!unlockedStorageSectionList_->empty()) {
        // The newest toggle also covers the sections it builds on; with an empty list the shell
        // stays as built.
        ApplySectionToggle(sectionToggleList_, unlockedStorageSectionList_->back());
    }
}

} // namespace qm
