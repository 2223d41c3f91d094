#pragma once

#include "game/sections/SectionToggle.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

// The back room's twin of SectionController. A new store owns no storage section, and the rent
// worked out here is not part of the daily charge.
class StorageSectionController : public Component, public SceneInstance<StorageSectionController> {
public:
    static constexpr float kBaseDailyRentCost = 10.0f;
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";
    static constexpr const char* kSectionOpenedText = "Section opened";

    explicit StorageSectionController(std::vector<SectionToggle> sectionToggleList);

    float BASE_DAILY_RENT_COST = kBaseDailyRentCost;

    // As SectionController::PurchaseSection, for the back room.
    void PurchaseStorageSection(int storageID);
    bool IsStorageSectionOwned(int storageID) const;
    int StorageSectionsUnlocked() const { return static_cast<int>(unlockedStorageSectionList_->size()); }
    float GetCurrentRent() const;
    void UpdateStructure();

    const std::vector<int>& UnlockedStorageSectionList() const { return *unlockedStorageSectionList_; }
    const std::vector<SectionToggle>& SectionToggleList() const { return sectionToggleList_; }

    Event<> OnStorageSectionPurchased;

protected:
    void Awake() override;

private:
    std::vector<SectionToggle> sectionToggleList_;
    SharedList<int> unlockedStorageSectionList_ = MakeSharedList<int>();
};

} // namespace qm
