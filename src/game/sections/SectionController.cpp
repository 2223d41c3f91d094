/*
 * Keeps the list of opened store sections, sells further ones and switches the layout to match.
 * Awake adopts the saved list or seeds it with the catalog's defaults, and from then on the
 * controller and the save share one list object. A purchase runs as check, payment, list, layout,
 * announcement and event. Layout and rent both read the last entry, so the order of the list
 * matters as much as its contents.
 */
#include "game/sections/SectionController.hpp"

#include "game/sections/SectionPurchase.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"

#include <algorithm>

namespace qm {

SectionController::SectionController(const Catalog& catalog, std::vector<SectionToggle> sectionToggleList)
    : sectionToggleList_(std::move(sectionToggleList)) {
    // Keeps pointers into the catalog's own list, so the catalog must outlive this controller and
    // its section list must not be rebuilt meanwhile.
    for (const SectionSO& section : catalog.sectionList) {
        if (section.isDefault) {
            defaultSectionSOList_.push_back(&section);
        }
    }
}

void SectionController::Awake() {
    // Without a save state the store opens with its default sections and keeps them to itself.
    SaveController* save = SaveController::Instance();
    if (save == nullptr || save->Progression.UnlockedSectionList->empty()) {
        for (const SectionSO* section : defaultSectionSOList_) {
            unlockedSectionList_->push_back(section->ID);
        }
        if (save != nullptr) {
            // Hands over the list object itself, so later purchases reach the save without
            // copying.
            save->Progression.UnlockedSectionList = unlockedSectionList_;
        }
    } else {
        unlockedSectionList_ = save->Progression.UnlockedSectionList;
    }
    UpdateStructure();
}

void SectionController::PurchaseSection(int sectionID) {
    const IDManager* ids = IDManager::Instance();
    const SectionSO* section = ids != nullptr ? ids->GetSectionFromID(sectionID) : nullptr;
    if (section == nullptr) {
        return;
    }
    const bool prerequisiteMet =
        section->requiredSectionID == -1 || IsSectionOwned(section->requiredSectionID);
    // PayForSection takes the money as it answers, so it stands last: the short circuit keeps a
    // purchase that is not allowed from costing anything.
    if (!SectionPurchaseAllowed(section->requiredStoreLevel, IsSectionOwned(sectionID), prerequisiteMet) ||
        !PayForSection(GetScene(), section->cost)) {
        return;
    }
    // The list grows first, because UpdateStructure reads its last entry and the announcement
    // saves the game.
    unlockedSectionList_->push_back(sectionID);
    UpdateStructure();
    AnnounceSectionOpened(GetScene());
    OnSectionPurchased.Raise();
}

bool SectionController::IsSectionOwned(int sectionID) const {
    return std::find(unlockedSectionList_->begin(), unlockedSectionList_->end(), sectionID) !=
           unlockedSectionList_->end();
}

float SectionController::GetCurrentRent() const {
    if (unlockedSectionList_->empty()) {
        return BASE_DAILY_RENT_COST;
    }
    const IDManager* ids = IDManager::Instance();
    const SectionSO* last = ids != nullptr ? ids->GetSectionFromID(unlockedSectionList_->back()) : nullptr;
    // An ID the registry cannot find adds 0, which leaves the base rent alone.
    return BASE_DAILY_RENT_COST + (last != nullptr ? last->dailyRentCost : 0.0f);
}

void SectionController::UpdateStructure() {
    if (!unlockedSectionList_->empty()) {
        ApplySectionToggle(sectionToggleList_, unlockedSectionList_->back());
    }
}

} // namespace qm
