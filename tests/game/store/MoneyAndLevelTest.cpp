/*
 * Checks the money, energy and store level rules together with the events they raise. The fixture
 * subscribes to both controllers and writes every event into one list, so the order across
 * controllers can be compared as well as the values. The balances themselves live in the
 * progression record of SaveController, which some tests read or set directly.
 */
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

class MoneyAndLevelTest : public ::testing::Test {
protected:
    // Must come first: the initialisers below dereference controller instances that have to exist
    // by then.
    test::TestScene game;
    MoneyController& money = *MoneyController::Instance();
    StoreLevelController& level = *StoreLevelController::Instance();
    // Declared ahead of the subscriptions whose callbacks append to it, so it is constructed
    // before them and destroyed after them.
    std::vector<std::string> events;
    Subscription m =
        money.OnMoneyUpdated.Subscribe([this](float v) { events.push_back("money " + std::to_string(v)); });
    Subscription e =
        money.OnEnergyUpdated.Subscribe([this](int v) { events.push_back("energy " + std::to_string(v)); });
    Subscription l = level.OnStoreLevelUpdated.Subscribe([this] { events.push_back("level"); });
    Subscription x = level.OnStoreExperienceUpdated.Subscribe(
        [this](int v) { events.push_back("xp " + std::to_string(v)); });
};

TEST_F(MoneyAndLevelTest, BalancesLiveInTheSaveRecordAndZeroChangesRaiseNothing) {
    EXPECT_FLOAT_EQ(money.Money(), 250.0f);
    EXPECT_EQ(money.Energy(), 50);
    money.UpdateMoney(0.0f);
    money.UpdateEnergy(0);
    level.UpdateStoreExperience(0);
    EXPECT_TRUE(events.empty());
    money.UpdateMoney(-12.5f);
    money.UpdateEnergy(5);
    EXPECT_FLOAT_EQ(SaveController::Instance()->Progression.Money, 237.5f);
    EXPECT_EQ(SaveController::Instance()->Progression.Energy, 55);
    // Events carry the change, not the new balance; std::to_string prints a float with six
    // decimals.
    EXPECT_EQ(events, (std::vector<std::string>{"money -12.500000", "energy 5"}));
}

TEST_F(MoneyAndLevelTest, AffordabilityIncludesTheExactBalanceAndMoneyMayGoNegative) {
    EXPECT_TRUE(money.HasMoney(250.0f));
    EXPECT_FALSE(money.HasMoney(250.01f));
    EXPECT_TRUE(money.HasEnergy(50));
    EXPECT_FALSE(money.HasEnergy(51));
    money.UpdateMoney(-270.0f);
    EXPECT_FLOAT_EQ(money.Money(), -20.0f);
    // At -20 even a price of zero is refused, because the balance is compared with the amount.
    EXPECT_FALSE(money.HasMoney(0.0f));
}

TEST_F(MoneyAndLevelTest, LevelUpDropsTheSurplusPaysTheRewardAndRaisesInOrder) {
    // 950 stays short of level 2; its event is cleared so that only the level-up is recorded.
    level.UpdateStoreExperience(950);
    events.clear();
    level.UpdateStoreExperience(100);
    EXPECT_EQ(level.StoreLevel(), 2);
    EXPECT_EQ(level.StoreExperience(), 0);
    EXPECT_FLOAT_EQ(money.Money(), 350.0f);
    // The reward is paid before the level event, and the experience event comes last. It reports
    // the full gain of 100 although the stored experience is back at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"money 100.000000", "level", "xp 100"}));
    EXPECT_EQ(level.StoreLevelExperienceThreshold(), 2000);
}

TEST_F(MoneyAndLevelTest, AHugeGainRaisesOneLevelOnly) {
    // 5000 would also cover the threshold of 2000 at level 2, but one call climbs one level and
    // drops the rest.
    level.UpdateStoreExperience(5000);
    EXPECT_EQ(level.StoreLevel(), 2);
    EXPECT_EQ(level.StoreExperience(), 0);
    level.UpdateStoreExperience(1000);
    EXPECT_EQ(level.StoreLevel(), 2);
    EXPECT_FLOAT_EQ(level.GetStoreExperienceNormalized(), 0.5f);
}

TEST_F(MoneyAndLevelTest, ProgressSurvivesARestart) {
    money.UpdateMoney(-50.0f);
    level.UpdateStoreExperience(1200);
    game.Restart();
    // 250 - 50 + 100 for reaching level 2 gives 300. The instances are fetched again because the
    // fixture's references were bound before the restart.
    EXPECT_FLOAT_EQ(MoneyController::Instance()->Money(), 300.0f);
    EXPECT_EQ(StoreLevelController::Instance()->StoreLevel(), 2);
}

TEST_F(MoneyAndLevelTest, ClearingADebtLiftsTheBalanceToTheGivenAmountInOneChange) {
    struct Case {
        const char* what;
        float before;
        float balanceAfter;
        float expected;
        std::vector<std::string> raised;
    };
    // A negative balance rises to the larger of zero and balanceAfter, and the event holds the
    // whole difference: from -6.75 to 500 is 506.75.
    const std::vector<Case> cases{
        {"a fresh start", -6.75f, 0.0f, 0.0f, {"money 6.750000"}},
        {"a loan", -6.75f, 500.0f, 500.0f, {"money 506.750000"}},
        {"a loan that would leave a debt", -6.75f, -3.0f, 0.0f, {"money 6.750000"}},
        {"no debt: left alone", 12.0f, 500.0f, 12.0f, {}},
        {"exactly zero: left alone", 0.0f, 500.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        // Writing to the record directly raises no event, so only ClearDebt can fill the list.
        SaveController::Instance()->Progression.Money = c.before;
        events.clear();
        money.ClearDebt(c.balanceAfter);
        EXPECT_FLOAT_EQ(money.Money(), c.expected) << c.what;
        EXPECT_EQ(events, c.raised) << c.what;
    }
}
} // namespace
} // namespace qm
