#pragma once

#include "game/sections/SectionToggle.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

struct Catalog;
struct SectionSO;

// The store sections the shop has opened, in the order they were opened. The list is the save's
// own list object; every purchase also saves at once. The layout always shows the section opened
// last, whose toggle describes the whole store with it open.
class SectionController : public Component, public SceneInstance<SectionController> {
public:
    static constexpr float kBaseDailyRentCost = 10.0f;
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";
    static constexpr const char* kSectionOpenedText = "Section opened";

    SectionController(const Catalog& catalog, std::vector<SectionToggle> sectionToggleList);

    float BASE_DAILY_RENT_COST = kBaseDailyRentCost;

    // Opens the section when the level, the order and the money allow. A level too low, an
    // unknown section, one already open or one whose prerequisite is still closed is ignored
    // without a word (its row offers no button then); too little money is refused aloud.
    void PurchaseSection(int sectionID);
    bool IsSectionOwned(int sectionID) const;
    int SectionsUnlocked() const { return static_cast<int>(unlockedSectionList_->size()); }
    // The base rent plus the daily rent of the section opened last (not the sum of them all).
    float GetCurrentRent() const;
    void UpdateStructure();

    const std::vector<int>& UnlockedSectionList() const { return *unlockedSectionList_; }
    const std::vector<const SectionSO*>& DefaultSectionSOList() const { return defaultSectionSOList_; }
    const std::vector<SectionToggle>& SectionToggleList() const { return sectionToggleList_; }

    Event<> OnSectionPurchased;

protected:
    // Early, so that the customer flow and the rows find the opened list when they start.
    void Awake() override;

private:
    std::vector<const SectionSO*> defaultSectionSOList_;
    std::vector<SectionToggle> sectionToggleList_;
    SharedList<int> unlockedSectionList_ = MakeSharedList<int>();
};

} // namespace qm
