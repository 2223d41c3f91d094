/*
 * Checks license purchases against the real catalog inside a running test scene. The tests write
 * the store level and money straight into the saved progression, call PurchaseLicense, and read
 * the outcome back through the controllers, the toasts and the purchase event. The success test
 * also reads the committed save, while the refusal cases snapshot the state before the call and
 * expect it unchanged apart from a possible red toast.
 */
#include "game/ordering/LicenseController.hpp"

#include "game/ordering/OrderingTesting.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/LicenseSO.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "support/TestCatalog.hpp"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

using test::Progression;
using test::TestScene;

class LicenseControllerTest : public ::testing::Test {
protected:
    // The scene runs briefly before the subscription is made, so purchased counts just the events
    // raised after that point.
    void SetUp() override {
        game.RunFor(0.1f);
        purchases = Licenses().OnLicensePurchased.Subscribe([this] { ++purchased; });
    }
    static LicenseController& Licenses() { return *LicenseController::Instance(); }
    // The cheapest license that is not owned from the start, with a level above 1 required.
    static const LicenseSO& LockedLicense() {
        // The strict comparison keeps the first license when two cost the same. The catalog must
        // hold at least one match, because best is dereferenced without a check.
        const LicenseSO* best = nullptr;
        for (const LicenseSO& l : test::RealCatalog().licenseList) {
            if (!l.isDefault && l.requiredStoreLevel > 1 && (best == nullptr || l.cost < best->cost)) {
                best = &l;
            }
        }
        return *best;
    }
    // Sets the inputs of a purchase directly in the progression. MoneyController reports the same
    // amount afterwards, which the tests rely on when they read Money().
    void SetStore(int level, float money) {
        Progression().StoreLevel = level;
        Progression().Money = money;
    }

    TestScene game;
    int purchased = 0;
    // Declared after the scene and the counter, so it is destroyed before both of them.
    Subscription purchases;
};

TEST_F(LicenseControllerTest, NewGameOwnsTheDefaultLicensesAndOnlyTheirProducts) {
    std::vector<int> expected;
    // May hold a product twice if two default licenses share it, which does no harm because it is
    // just searched.
    std::vector<int> covered;
    for (const LicenseSO& l : test::RealCatalog().licenseList) {
        if (l.isDefault) {
            expected.push_back(l.ID);
            for (const ProductSO* p : l.products) {
                covered.push_back(p->ID);
            }
        }
    }
    ASSERT_FALSE(expected.empty());
    // Vector equality also checks the order: the default licenses must appear in catalog order.
    EXPECT_EQ(Licenses().UnlockedLicenseList(), expected);
    // The save holds the controller's own list, so later purchases are in every save.
    EXPECT_EQ(Progression().UnlockedLicenseList.get(), &Licenses().UnlockedLicenseList());
    for (const ProductSO& p : test::RealCatalog().productList) {
        const bool isCovered = std::ranges::find(covered, p.ID) != covered.end();
        EXPECT_EQ(Licenses().IsProductUnlocked(p.ID), isCovered) << "product " << p.ID;
    }
    EXPECT_FALSE(Licenses().IsLicenseOwned(LockedLicense().ID));
}

TEST_F(LicenseControllerTest, ExactMoneyBuysUnlocksAndIsSavedAtOnce) {
    const LicenseSO& license = LockedLicense();
    // The boundary case: both the level and the money are exactly what the license asks for, so
    // the balance must end at zero.
    SetStore(license.requiredStoreLevel, license.cost);
    Licenses().PurchaseLicense(license.ID);

    EXPECT_FLOAT_EQ(MoneyController::Instance()->Money(), 0.0f);
    EXPECT_TRUE(Licenses().IsLicenseOwned(license.ID));
    EXPECT_EQ(Licenses().UnlockedLicenseList().back(), license.ID);
    for (const ProductSO* p : license.products) {
        EXPECT_TRUE(Licenses().IsProductUnlocked(p->ID));
    }
    EXPECT_EQ(game.LastToast(), LicenseController::kLicenseAcquiredText);
    EXPECT_EQ(game.Toasts().back().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(purchased, 1);
    // Committed before any later save: a crash now keeps the license and the payment.
    const auto& saved = game.Store().Committed().at("Progression");
    const auto owned = saved.at("UnlockedLicenseList").get<std::vector<int>>();
    EXPECT_EQ(owned, Licenses().UnlockedLicenseList());
    EXPECT_FLOAT_EQ(saved.at("Money").get<float>(), 0.0f);
}

// Both numbers are subtracted from what the license requires, so zero means exactly enough and a
// negative value means a surplus.
struct RefusalCase {
    const char* name;
    int levelBelowRequired;
    float moneyBelowCost;
    const char* toast; // nullptr: refused without a word
};

class LicenseRefusalTest : public LicenseControllerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LicenseRefusalTest, ChangesNothing) {
    const LicenseSO& license = LockedLicense();
    SetStore(license.requiredStoreLevel - GetParam().levelBelowRequired,
             license.cost - GetParam().moneyBelowCost);
    // Taken after SetStore, so the comparison below is against the state the purchase call found.
    const float money = MoneyController::Instance()->Money();
    const std::vector<int> owned = Licenses().UnlockedLicenseList();
    const std::size_t toasts = game.Toasts().size();

    Licenses().PurchaseLicense(license.ID);

    EXPECT_FLOAT_EQ(MoneyController::Instance()->Money(), money);
    EXPECT_EQ(Licenses().UnlockedLicenseList(), owned);
    EXPECT_FALSE(Licenses().IsProductUnlocked(license.products.front()->ID));
    EXPECT_EQ(purchased, 0);
    if (GetParam().toast == nullptr) {
        EXPECT_EQ(game.Toasts().size(), toasts);
    } else {
        ASSERT_EQ(game.Toasts().size(), toasts + 1);
        EXPECT_EQ(game.LastToast(), GetParam().toast);
        EXPECT_EQ(game.Toasts().back().color, glm::vec4(1, 0, 0, 1));
    }
}

// The first case has 1000 more than the cost, so the level alone can cause the refusal. The second
// has the required level and lacks 0.01, so the money alone decides.
INSTANTIATE_TEST_SUITE_P(Cases, LicenseRefusalTest,
                         ::testing::Values(RefusalCase{"LevelTooLowSilent", 1, -1000.0f, nullptr},
                                           RefusalCase{"ShortByACent", 0, 0.01f, "Not enough cash!"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
