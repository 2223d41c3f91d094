/*
 * Checks how sections of the store and of its back room are bought: what a purchase changes, what
 * refuses it and what a restart brings back. Grow() sets the level and the money, a controller is
 * asked to buy, and the result is then read from several sides: the list of owned sections, the
 * balance, the dividing walls, the rent, the toasts and the saved data. The store and the storage
 * controller keep separate lists, rents and purchase events, and the tests make sure that one does
 * not disturb the other.
 */
#include "game/sections/SectionController.hpp"

#include "game/core/MessageColors.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "game/sections/SectionPurchase.hpp"
#include "game/sections/SectionsTesting.hpp"
#include "game/sections/StorageSectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreGeometry.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// On the sales floor a new store has, and in the middle of section 2 behind its dividing wall.
constexpr glm::vec3 kSalesFloor{7.0f, 0.0f, 4.5f};
constexpr glm::vec3 kSectionTwo{13.5f, 0.0f, 4.5f};

class SectionControllerTest : public ::testing::Test {
protected:
    SectionController& Sections() { return *SectionController::Instance(); }
    StorageSectionController& Storage() { return *StorageSectionController::Instance(); }
    ProgressionContainer& Progression() { return SaveController::Instance()->Progression; }
    MoneyController& Money() { return *MoneyController::Instance(); }
    bool Stands(const char* wall) { return StoreGeometry::Instance()->WallStands(wall); }
    int CuePlays(AudioName cue) { return test::CuePlays(game, cue); }
    void Grow(int level, float money) { test::Grow(level, money); }
    // Reads what was last committed to the store, not the progression in memory, so a purchase
    // that was never saved would show here.
    std::vector<int> Committed(const char* list) {
        return game.Store().Committed().at("Progression").at(list).get<std::vector<int>>();
    }
    // The straight way between the two points is barred by Section2Divider, so the status tells
    // whether the navigation data has caught up with the wall.
    NavPathStatus WalkToSectionTwo() {
        return NavigationWorld::Attach(game.GetScene()).CalculatePath(kSalesFloor, kSectionTwo).status;
    }

    // The order of these members matters. The game must exist before Sections() is called for the
    // subscription, and since members are destroyed in reverse, the subscription goes before the
    // counter and the game.
    test::TestScene game;
    int purchases = 0;
    Subscription purchased = Sections().OnSectionPurchased.Subscribe([this] { ++purchases; });
};

TEST_F(SectionControllerTest, ANewStoreOwnsTheDefaultSectionAndPaysTheBaseRentPlusItsRent) {
    EXPECT_EQ(Sections().UnlockedSectionList(), std::vector<int>{1});
    // Addresses are compared, not contents: controller and save share one list, so a purchase is
    // in the progression without being copied there.
    EXPECT_EQ(&Sections().UnlockedSectionList(), Progression().UnlockedSectionList.get())
        << "the save's own list object";
    EXPECT_EQ(Sections().SectionsUnlocked(), 1);
    // The base rent is 10 and the default section adds nothing to it.
    EXPECT_FLOAT_EQ(Sections().GetCurrentRent(), 10.0f);
    EXPECT_TRUE(Storage().UnlockedStorageSectionList().empty());
    EXPECT_EQ(Storage().StorageSectionsUnlocked(), 0);
    EXPECT_FLOAT_EQ(Storage().GetCurrentRent(), 10.0f);
    EXPECT_TRUE(Stands("Section2Divider"));
    EXPECT_TRUE(Stands("StorageSection1Divider"));
}

TEST_F(SectionControllerTest, BuyingASectionTakesItsWallAwayChargesSavesAndLetsCustomersWalkIn) {
    game.RunFor(0.5f);
    ASSERT_NE(WalkToSectionTwo(), NavPathStatus::Complete) << "the divider stands in the way";
    Grow(2, 700.0f);
    // Counted after the first build has had time to run, so a higher count later comes from the
    // purchase.
    const int builds = NavmeshManager::Instance()->BuildCount();

    Sections().PurchaseSection(2);

    EXPECT_EQ(Sections().UnlockedSectionList(), (std::vector<int>{1, 2}));
    // Section 2 costs 600, so 700 leaves 100.
    EXPECT_FLOAT_EQ(Money().Money(), 100.0f);
    EXPECT_FALSE(Stands("Section2Divider"));
    EXPECT_TRUE(Stands("Section3Divider"));
    // The base of 10 plus 10 for section 2.
    EXPECT_FLOAT_EQ(Sections().GetCurrentRent(), 20.0f);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(game.LastToast(), "Section opened");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Green);
    EXPECT_EQ(CuePlays(AudioName::Purchase), 1);
    EXPECT_EQ(Committed("UnlockedSectionList"), (std::vector<int>{1, 2})) << "saved at once";

    // The wall is gone at once, but the navigation data follows after a delay. The shipped layout
    // sets rebuildDelay to 0.3, which half a second outlasts.
    game.RunFor(0.5f);
    EXPECT_GT(NavmeshManager::Instance()->BuildCount(), builds);
    EXPECT_EQ(WalkToSectionTwo(), NavPathStatus::Complete);
}

TEST_F(SectionControllerTest, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        int level;
        float money;
        int section;
        const char* toast; // "" for a silent refusal
    };
    // Each row fails on one condition while the others are met. Section 3, for example, costs 1500
    // and can be bought at level 4 once section 2 is open, so with 5000 in hand only the closed
    // section 2 stops it. Lack of money is the one refusal the player is told about.
    const std::vector<Case> cases{
        {"level too low", 1, 5000.0f, 2, ""},
        {"one dollar short", 2, 599.99f, 2, "Not enough cash!"},
        {"prerequisite closed", 4, 5000.0f, 3, ""},
        {"already owned (free, so it would be listed twice)", 20, 5000.0f, 1, ""},
        {"no such section", 20, 5000.0f, 99, ""},
    };
    for (const Case& c : cases) {
        Grow(c.level, c.money);
        // All cases share one game, so toasts and error cues are counted as differences from here,
        // while the owned list must still be the untouched {1}.
        const std::size_t toasts = game.Toasts().size();
        const int errors = CuePlays(AudioName::Error);

        Sections().PurchaseSection(c.section);

        EXPECT_EQ(Sections().UnlockedSectionList(), std::vector<int>{1}) << c.what;
        EXPECT_FLOAT_EQ(Money().Money(), c.money) << c.what;
        EXPECT_TRUE(Stands("Section2Divider")) << c.what;
        EXPECT_TRUE(Stands("Section3Divider")) << c.what;
        EXPECT_EQ(purchases, 0) << c.what;
        const bool told = *c.toast != '\0';
        // Fatal, because the checks below read the newest toast, which would otherwise be one from
        // an earlier case.
        ASSERT_EQ(game.Toasts().size(), toasts + (told ? 1 : 0)) << c.what;
        EXPECT_EQ(CuePlays(AudioName::Error) - errors, told ? 1 : 0) << c.what;
        if (told) {
            EXPECT_EQ(game.LastToast(), c.toast);
            EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
        }
    }
}

TEST_F(SectionControllerTest, AReopenedStoreShowsTheLayoutOfTheLastSectionAndRentsOnlyIt) {
    // Level 4 is enough for all three purchases, and their 600, 1500 and 400 leave 500 of the
    // 3000.
    Grow(4, 3000.0f);
    Sections().PurchaseSection(2);
    Sections().PurchaseSection(3);
    Storage().PurchaseStorageSection(1);

    // The helpers ask Instance() at each call, so the checks below reach the controllers of the
    // restarted game.
    game.Restart();

    EXPECT_EQ(Sections().UnlockedSectionList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Storage().UnlockedStorageSectionList(), std::vector<int>{1});
    EXPECT_FALSE(Stands("Section2Divider")) << "the last section's layout has every earlier one open";
    EXPECT_FALSE(Stands("Section3Divider"));
    EXPECT_TRUE(Stands("Section4Divider"));
    EXPECT_FALSE(Stands("StorageSection1Divider"));
    EXPECT_TRUE(Stands("StorageSection2Divider"));
    // Adding up every section would give 10 + 10 + 20 = 40; only section 3's 20 is added to the
    // base, which makes 30.
    EXPECT_FLOAT_EQ(Sections().GetCurrentRent(), 10.0f + 20.0f) << "the last section's rent, not the sum";
    EXPECT_FLOAT_EQ(Storage().GetCurrentRent(), 10.0f + 5.0f);
    EXPECT_FLOAT_EQ(Money().Money(), 3000.0f - 600.0f - 1500.0f - 400.0f);
}

TEST_F(SectionControllerTest, AStorageSectionOpensTheBackRoomWithoutTouchingTheStoreRent) {
    Grow(3, 500.0f);
    int storagePurchases = 0;
    Subscription s = Storage().OnStorageSectionPurchased.Subscribe([&] { ++storagePurchases; });

    // This refusal must cost nothing: the 100 left at the end is 500 less the 400 of section 1
    // alone.
    Storage().PurchaseStorageSection(2); // its prerequisite is still closed
    EXPECT_TRUE(Storage().UnlockedStorageSectionList().empty());
    Storage().PurchaseStorageSection(1);

    EXPECT_EQ(Storage().UnlockedStorageSectionList(), std::vector<int>{1});
    EXPECT_EQ(&Storage().UnlockedStorageSectionList(), Progression().UnlockedStorageSectionList.get());
    EXPECT_FALSE(Stands("StorageSection1Divider"));
    EXPECT_TRUE(Stands("Section2Divider"));
    EXPECT_FLOAT_EQ(Money().Money(), 100.0f);
    EXPECT_EQ(storagePurchases, 1);
    // The store's own purchase event stays silent when a storage section is bought.
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(game.LastToast(), "Section opened");
    EXPECT_FLOAT_EQ(Sections().GetCurrentRent(), 10.0f);
    EXPECT_EQ(Committed("UnlockedStorageSectionList"), std::vector<int>{1});
}

// A scene without money buys nothing: the section stays closed rather than opening unpaid.
TEST(SectionPurchaseWithoutMoney, IsRefused) {
    Scene scene;
    // The controller is reached through a static, so this makes sure that none is left from an
    // earlier test's game and that the bare scene really has no money.
    ASSERT_EQ(MoneyController::Instance(), nullptr);
    EXPECT_FALSE(PayForSection(scene, 10.0f));
}

} // namespace
} // namespace qm
