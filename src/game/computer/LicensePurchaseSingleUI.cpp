/*
 * Lays out one license row and keeps it in step with the store level, the owned licenses and the
 * money. The constructor builds the widgets, subscribes to whichever controllers exist and
 * refreshes once. After that, each event leads to UpdateUI, which works the whole state out afresh
 * and keeps none of it between calls. A purchase goes through the license controller, and the row
 * changes when that controller reports it.
 */
#include "game/computer/LicensePurchaseSingleUI.hpp"

#include "game/computer/PortalWidgets.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/store/LicenseSO.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kRowBack{0.16f, 0.24f, 0.36f, 0.9f};
constexpr glm::vec4 kOwned{0.55f, 0.85f, 0.6f, 1.0f};
constexpr float kHintSize = 24.0f;

std::string ProductNames(const LicenseSO& license) {
    std::string names;
    for (const ProductSO* product : license.products) {
        // The separator goes in front of each entry but the first: types Milk and Bread with names
        // Whole and Rye give "Milk Whole, Bread Rye". A license without products gives an empty
        // text.
        names += (names.empty() ? "" : ", ") + product->productType + " " + product->productName;
    }
    return names;
}
} // namespace

LicensePurchaseSingleUI::LicensePurchaseSingleUI(std::string name, Scene& scene, const LicenseSO& license)
    : Image(std::move(name)), scene_(scene), license_(license) {
    SetColor(kRowBack);
    SetCornerRadius(ScreenStyle::CornerRadius);
    SetRaycastTarget(true);
    PortalWidgets::AddText(*this, "Title", FormatText("License {0}", {license.ID}),
                           {{0.0f, 0.5f}, {24.0f, 26.0f}, {760.0f, 50.0f}}, ScreenStyle::ButtonSize, true);
    productsText_ = &PortalWidgets::AddText(*this, "Products", ProductNames(license),
                                            {{0.0f, 0.5f}, {24.0f, -26.0f}, {760.0f, 44.0f}}, 26.0f);
    requiredStoreLevelText_ = &PortalWidgets::AddText(
        *this, "RequiredStoreLevel", FormatText("Required Store Level: {0}", {license.requiredStoreLevel}),
        {{1.0f, 0.5f}, {-520.0f, 20.0f}, {420.0f, 44.0f}}, ScreenStyle::BodySize);
    costText_ = &PortalWidgets::AddText(*this, "Cost", FormatText("${0}", {license.cost}),
                                        {{1.0f, 0.5f}, {-520.0f, -28.0f}, {420.0f, 44.0f}},
                                        ScreenStyle::BodySize, true);
    purchaseButton_ =
        &PortalWidgets::AddButton(*this, "Purchase", "Buy", {{1.0f, 0.5f}, {-24.0f, 0.0f}, {220.0f, 84.0f}});
    // Takes the same rectangle as the buy button; UpdateUI shows one or the other.
    ownedMark_ =
        &PortalWidgets::AddText(*this, "Owned", kOwnedText, {{1.0f, 0.5f}, {-24.0f, 0.0f}, {220.0f, 84.0f}},
                                ScreenStyle::ButtonSize, true);
    ownedMark_->SetColor(kOwned);
    ownedMark_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    // Between the requirement and cost column and the button.
    hintText_ = &PortalWidgets::AddText(*this, "Hint", "", {{1.0f, 0.5f}, {-256.0f, 0.0f}, {250.0f, 90.0f}},
                                        kHintSize);
    hintText_->SetWordWrap(true);
    hintText_->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    hintText_->SetColor(MessageColors::Red);

    clicked_ = purchaseButton_->OnClick.Subscribe([this] { PurchaseLicense(); });
    if (StoreLevelController* level = StoreLevelController::Instance()) {
        levelUpdated_ = level->OnStoreLevelUpdated.Subscribe([this] { UpdateUI(); });
    }
    if (LicenseController* licenses = LicenseController::Instance()) {
        licensePurchased_ = licenses->OnLicensePurchased.Subscribe([this] { UpdateUI(); });
    }
    if (MoneyController* money = MoneyController::Instance()) {
        moneyUpdated_ = money->OnMoneyUpdated.Subscribe([this](float) { UpdateUI(); });
    }
    // The events only report changes, so the first state has to be set here, once all the labels
    // exist.
    UpdateUI();
}

// The outcome of the purchase is not looked at here, and the click sounds either way.
void LicensePurchaseSingleUI::PurchaseLicense() {
    if (LicenseController* licenses = LicenseController::Instance()) {
        licenses->PurchaseLicense(license_.ID);
    }
    Cue(scene_, AudioName::ButtonClick);
}

void LicensePurchaseSingleUI::UpdateUI() {
    const StoreLevelController* level = StoreLevelController::Instance();
    const LicenseController* licenses = LicenseController::Instance();
    // Without a level controller the level counts as not reached, so the button cannot be pressed.
    const bool reached = level != nullptr && level->StoreLevel() >= license_.requiredStoreLevel;
    const bool owned = licenses != nullptr && licenses->IsLicenseOwned(license_.ID);
    requiredStoreLevelText_->SetColor(reached ? MessageColors::Green : MessageColors::Red);
    purchaseButton_->SetActive(!owned);
    // Money plays no part in this: with the level reached but too little cash the button still
    // takes a press, and the hint tells the player about the shortage.
    purchaseButton_->SetInteractable(reached && !owned);
    ownedMark_->SetActive(owned);
    const MoneyController* money = MoneyController::Instance();
    // Without a money controller the price counts as affordable, so no cash hint appears.
    const bool affordable = money == nullptr || money->HasMoney(license_.cost);
    std::string hint;
    // The level comes before the cash. At store level 3, a license that needs level 5 shows
    // "Required Store Level: 5" even when money is short too; an owned license shows no hint.
    if (!owned && !reached) {
        hint = requiredStoreLevelText_->Text();
    } else if (!owned && !affordable) {
        hint = kNotEnoughCashText;
    }
    hintText_->SetText(hint);
    hintText_->SetActive(!hint.empty());
}

} // namespace qm
