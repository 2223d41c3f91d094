/*
 * Drives the row of one storage section, from creating its widgets to passing on the click. Start
 * looks up the controllers and subscribes to whatever can change the row: store level, money and
 * storage purchases. Each of these leads to UpdateRow, which asks the controllers again and passes
 * the answers to the shared row widgets. The purchase rules themselves are enforced in
 * StorageSectionController, so the row only displays them.
 */
#include "game/sections/StorageSectionPurchaseSingleUI.hpp"

#include "game/core/Feedback.hpp"
#include "game/sections/StorageSectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/StorageSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

// Keeps references only: the row widget belongs to its list and the record to the catalog.
StorageSectionPurchaseSingleUI::StorageSectionPurchaseSingleUI(Widget& row, const StorageSO& section)
    : rowWidget_(row), section_(section) {}

void StorageSectionPurchaseSingleUI::Awake() {
    widgets_.Build(rowWidget_, FormatText(kTitleText, {section_.ID}));
}

void StorageSectionPurchaseSingleUI::Start() {
    StorageSectionController* storage = StorageSectionController::Instance();
    StoreLevelController* level = StoreLevelController::Instance();
    // Leaves before anything is subscribed, so the button of such a row does nothing when clicked.
    if (storage == nullptr || level == nullptr) {
        return;
    }
    storage_ = storage;
    level_ = level;
    subscriptions_.push_back(level->OnStoreLevelUpdated.Subscribe([this] { UpdateRow(); }));
    if (MoneyController* money = MoneyController::Instance()) {
        subscriptions_.push_back(money->OnMoneyUpdated.Subscribe([this](float) { UpdateRow(); }));
    }
    subscriptions_.push_back(storage->OnStorageSectionPurchased.Subscribe([this] { UpdateRow(); }));
    const int id = section_.ID;
    Scene* scene = &GetScene();
    subscriptions_.push_back(widgets_.purchaseButton->OnClick.Subscribe([storage, id, scene] {
        storage->PurchaseStorageSection(id);
        Cue(*scene, AudioName::ButtonClick);
    }));
    widgets_.requiredStoreLevelText->SetText(
        FormatText(kRequiredStoreLevelText, {section_.requiredStoreLevel}));
    // With no prerequisite the formatted text would carry a negative ID; ShowPrerequisite blanks
    // and hides the line in that case.
    widgets_.ShowPrerequisite(FormatText(kRequiredStorageSectionText, {section_.requiredStorageID}),
                              section_.requiredStorageID);
    widgets_.costText->SetText(FormatText(kCostText, {section_.cost}));
    // The events report later changes only, so the first state is drawn here, once the texts that
    // the hint borrows are in place.
    UpdateRow();
}

void StorageSectionPurchaseSingleUI::UpdateRow() {
    // An event can still arrive after the list and its widgets have gone, and the widget pointers
    // would then dangle.
    if (!widgets_.Alive() || storage_ == nullptr) {
        return;
    }
    const StorageSectionController& storage = *storage_;
    const int prerequisite = section_.requiredStorageID;
    const MoneyController* money = MoneyController::Instance();
    // At store level 3 with level 5 required, the first answer is false: the button is greyed out
    // and an unowned row shows the level line as its hint, however much money there is.
    widgets_.Show(level_->StoreLevel() >= section_.requiredStoreLevel,
                  prerequisite < 0 || storage.IsStorageSectionOwned(prerequisite),
                  storage.IsStorageSectionOwned(section_.ID),
                  money == nullptr || money->HasMoney(section_.cost));
}

void StorageSectionPurchaseSingleUI::OnDestroy() {
    subscriptions_.clear();
}

} // namespace qm
