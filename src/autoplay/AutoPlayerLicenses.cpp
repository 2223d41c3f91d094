#include "autoplay/AutoPlayer.hpp"
#include "game/computer/LicensePurchaseSingleUI.hpp"
#include "game/computer/ManageTabUI.hpp"
#include "game/computer/OrderPortalUI.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/store/LicenseSO.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/ui/Button.hpp"

#include <algorithm>

namespace qm {

namespace {
constexpr float kCashAtHand = 40.0f; // beyond the rent and the stock, for change and the unexpected
constexpr float kDayStock = 120.0f;  // the least a morning's order is reckoned at
} // namespace

float AutoPlayer::Reserve() const {
    return DailyStatisticsManager::CurrentRent() + kCashAtHand + std::max(kDayStock, lastOrderCost_);
}

bool AutoPlayer::LicenseUseful(const LicenseSO& license) const {
    return std::any_of(license.products.begin(), license.products.end(),
                       [this](const ProductSO* product) { return HasDisplayFor(*product); });
}

bool AutoPlayer::BuyLicenses() {
    OrderPortalUI& portal = *OrderPortalUI::Instance();
    ManageTabUI& manage = *ManageTabUI::Instance();
    hands_.Click(portal.ManageButton());
    hands_.RunFor(OrderPortalUI::kSeconds + 0.1f);
    if (manage.CurrentTab() != ManageTabUI::Tab::Licenses) {
        hands_.Click(manage.SubTab(ManageTabUI::Tab::Licenses).GetButton());
        hands_.RunFor(OrderPortalUI::kSeconds + 0.1f);
    }
    // The rows offer their button once the level is reached and the license is not owned yet.
    const float money = MoneyController::Instance()->Money();
    bool bought = false;
    for (LicensePurchaseSingleUI* row : manage.LicenseRows()) {
        Button& buy = row->PurchaseButton();
        if (buy.ActiveInHierarchy() && buy.IsInteractable() && LicenseUseful(row->License()) &&
            money - row->License().cost >= Reserve()) {
            bought = hands_.Click(buy) && LicenseController::Instance()->IsLicenseOwned(row->License().ID);
            activity_.licensesBought += bought ? 1 : 0;
            break; // one a morning, so the reserve is reckoned afresh
        }
    }
    hands_.Click(portal.StoreButton());
    hands_.RunFor(OrderPortalUI::kSeconds + 0.1f);
    return bought;
}

} // namespace qm
