#pragma once

#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

struct Catalog;
class IDManager;
struct LicenseSO;
class MoneyController;
class SaveController;
class StoreLevelController;

// The licenses the store owns and the products they unlock. The owned list is the save's own
// list object, so a purchase is in the next save; a purchase also saves at once.
class LicenseController : public Component, public SceneInstance<LicenseController> {
public:
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";
    static constexpr const char* kLicenseAcquiredText = "License acquired";

    // The licenses a new game starts with: the catalog's default ones, in catalog order.
    LicenseController(const Catalog& catalog, SaveController& save, const IDManager& ids,
                      MoneyController& money, const StoreLevelController& level);

    // Buys the license when the level and the money allow; a level too low is refused silently.
    void PurchaseLicense(int licenseID);
    bool IsLicenseOwned(int licenseID) const;
    bool IsProductUnlocked(int productID) const;
    void UpdateUnlockedProducts();

    // Owned license IDs in the order they were acquired.
    const std::vector<int>& UnlockedLicenseList() const { return *unlockedLicenseList_; }
    // May hold a product twice when two owned licenses cover it.
    const std::vector<int>& UnlockedProductsList() const { return unlockedProductsList_; }
    const std::vector<const LicenseSO*>& DefaultLicenseSOList() const { return defaultLicenseSOList_; }

    Event<> OnLicensePurchased;

protected:
    // Early, so that the unlocked products exist before the shop's lists sort themselves.
    void Awake() override;

private:
    SaveController& save_;
    const IDManager& ids_;
    MoneyController& money_;
    const StoreLevelController& level_;
    std::vector<const LicenseSO*> defaultLicenseSOList_;
    SharedList<int> unlockedLicenseList_ = MakeSharedList<int>();
    std::vector<int> unlockedProductsList_;
};

} // namespace qm
