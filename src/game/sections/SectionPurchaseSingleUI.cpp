/*
 * Drives the row of one store section. Awake creates the widgets; Start fills in the fixed texts
 * and subscribes to level, money and purchase events, which all lead to UpdateRow. That method
 * works out the row's state afresh from the controllers, so the row stores no owned flag of its
 * own. A click goes to SectionController, whose purchase event then brings the row up to date.
 */
#include "game/sections/SectionPurchaseSingleUI.hpp"

#include "game/core/Feedback.hpp"
#include "game/sections/SectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SectionSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

SectionPurchaseSingleUI::SectionPurchaseSingleUI(Widget& row, const SectionSO& section)
    : rowWidget_(row), section_(section) {}

void SectionPurchaseSingleUI::Awake() {
    widgets_.Build(rowWidget_, FormatText(kTitleText, {section_.ID}));
}

void SectionPurchaseSingleUI::Start() {
    SectionController* sections = SectionController::Instance();
    StoreLevelController* level = StoreLevelController::Instance();
    if (sections == nullptr || level == nullptr) {
        return;
    }
    // Both pointers are set together or not at all, which is why UpdateRow tests only sections_
    // before it uses level_.
    sections_ = sections;
    level_ = level;
    subscriptions_.push_back(level->OnStoreLevelUpdated.Subscribe([this] { UpdateRow(); }));
    if (MoneyController* money = MoneyController::Instance()) {
        subscriptions_.push_back(money->OnMoneyUpdated.Subscribe([this](float) { UpdateRow(); }));
    }
    // Payment comes before the section joins the list, so a redraw on the money change alone would
    // still find it unowned; this event is raised after the list has grown.
    subscriptions_.push_back(sections->OnSectionPurchased.Subscribe([this] { UpdateRow(); }));
    const int id = section_.ID;
    Scene* scene = &GetScene();
    subscriptions_.push_back(widgets_.purchaseButton->OnClick.Subscribe([sections, id, scene] {
        sections->PurchaseSection(id);
        Cue(*scene, AudioName::ButtonClick);
    }));
    widgets_.requiredStoreLevelText->SetText(
        FormatText(kRequiredStoreLevelText, {section_.requiredStoreLevel}));
    widgets_.ShowPrerequisite(FormatText(kRequiredSectionText, {section_.requiredSectionID}),
                              section_.requiredSectionID);
    widgets_.costText->SetText(FormatText(kCostText, {section_.cost}));
    UpdateRow();
}

void SectionPurchaseSingleUI::UpdateRow() {
    if (!widgets_.Alive() || sections_ == nullptr) {
        return;
    }
    const SectionController& sections = *sections_;
    const int prerequisite = section_.requiredSectionID;
    const MoneyController* money = MoneyController::Instance();
    // Without a money controller the row counts as affordable and shows no cash hint, though
    // PayForSection would still refuse the purchase.
    widgets_.Show(level_->StoreLevel() >= section_.requiredStoreLevel,
                  prerequisite < 0 || sections.IsSectionOwned(prerequisite),
                  sections.IsSectionOwned(section_.ID), money == nullptr || money->HasMoney(section_.cost));
}

void SectionPurchaseSingleUI::OnDestroy() {
    // The redraw handlers capture this, so their subscriptions must not outlast the row.
    subscriptions_.clear();
}

} // namespace qm
