/*
 * Keeps the list of owned license IDs and derives from it the flat list of product IDs that may be
 * sold. Awake adopts the saved list, seeding it with the defaults when empty; PurchaseLicense
 * appends to that same list. The product list is never saved, so whatever changes the owned list
 * must call UpdateUnlockedProducts before IsProductUnlocked answers correctly.
 */
#include "game/ordering/LicenseController.hpp"

#include "game/core/AudioName.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"

#include <algorithm>

namespace qm {

LicenseController::LicenseController(const Catalog& catalog, SaveController& save, const IDManager& ids,
                                     MoneyController& money, const StoreLevelController& level)
    : save_(save), ids_(ids), money_(money), level_(level) {
    for (const LicenseSO& license : catalog.licenseList) {
        if (license.isDefault) {
            // Points at the catalog's own entry, so the catalog has to outlive this controller.
            defaultLicenseSOList_.push_back(&license);
        }
    }
}

void LicenseController::Awake() {
    ProgressionContainer& progression = save_.Progression;
    unlockedLicenseList_ = progression.UnlockedLicenseList;
    // An empty owned list stands for a new game; a save with even one license gets no defaults
    // added.
    if (unlockedLicenseList_->empty()) {
        for (const LicenseSO* license : defaultLicenseSOList_) {
            unlockedLicenseList_->push_back(license->ID);
        }
        progression.UnlockedLicenseList = unlockedLicenseList_;
    }
    UpdateUnlockedProducts();
}

void LicenseController::UpdateUnlockedProducts() {
    unlockedProductsList_.clear();
    for (const int licenseID : *unlockedLicenseList_) {
        const LicenseSO* license = ids_.GetLicenseFromID(licenseID);
        // An owned ID that has no license behind it unlocks nothing, but stays in the owned list.
        if (license == nullptr) {
            continue;
        }
        for (const ProductSO* product : license->products) {
            unlockedProductsList_.push_back(product->ID);
        }
    }
}

bool LicenseController::IsLicenseOwned(int licenseID) const {
    return std::ranges::find(*unlockedLicenseList_, licenseID) != unlockedLicenseList_->end();
}

bool LicenseController::IsProductUnlocked(int productID) const {
    return std::ranges::find(unlockedProductsList_, productID) != unlockedProductsList_.end();
}

void LicenseController::PurchaseLicense(int licenseID) {
    const LicenseSO* license = ids_.GetLicenseFromID(licenseID);
    if (license == nullptr || level_.StoreLevel() < license->requiredStoreLevel) {
        return;
    }
    // Exactly enough is enough: a cost of 500 passes with 500 in cash and fails with 499.
    if (license->cost > money_.Money()) {
        Toast(GetScene(), kNotEnoughCashText, MessageColors::Red);
        Cue(GetScene(), AudioName::Error);
        return;
    }
    money_.UpdateMoney(-license->cost);
    unlockedLicenseList_->push_back(licenseID);
    // Rebuilt before the event below, so listeners already find the new products unlocked.
    UpdateUnlockedProducts();
    // Paid for: the license must outlive a crash right after the purchase.
    save_.Save();
    Toast(GetScene(), kLicenseAcquiredText, MessageColors::Green);
    Cue(GetScene(), AudioName::Purchase);
    OnLicensePurchased.Raise();
}

} // namespace qm
