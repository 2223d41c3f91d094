// Balances, levels and experience loaded at the very edge of what a save may hold: play on top
// of them never overflows (signed overflow is undefined) and never wraps a figure around.

#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/SaveLimits.hpp"
#include "support/LogCapture.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace qm {
namespace {

namespace limits = save_limits;
using nlohmann::json;

constexpr int kLimitIntMax = std::numeric_limits<int>::max();

// The JSON object becomes the save's "Progression" section before the scene is built, so the
// figures pass through loading as a stored save would.
test::TestScene::Options SavedProgression(json progression) {
    test::TestScene::Options options;
    options.save["Progression"] = std::move(progression);
    return options;
}

TEST(SavedLimitsArithmeticTest, TheHighestLevelGathersExperienceWithoutLevellingOrOverflowing) {
    test::LogCapture log;
    test::TestScene game(SavedProgression({{"StoreLevel", kLimitIntMax}, {"StoreExperience", kLimitIntMax}}));
    StoreLevelController& level = *StoreLevelController::Instance();
    // Loading has already cut the saved level down to the highest allowed, so the rest of the test
    // starts from that clamped level.
    ASSERT_EQ(level.StoreLevel(), limits::kMaxStoreLevel);
    const int threshold = level.StoreLevelExperienceThreshold();
    EXPECT_GT(threshold, 0) << "level x multiplier fits";
    level.UpdateStoreExperience(kLimitIntMax);
    EXPECT_EQ(level.StoreLevel(), limits::kMaxStoreLevel) << "no level past the highest";
    // With no further level to reach, experience parks one point short of the threshold, which
    // keeps the normalized bar below 1.
    EXPECT_EQ(level.StoreExperience(), threshold - 1);
    EXPECT_LT(level.GetStoreExperienceNormalized(), 1.0f);

    level.StoreLevelExperienceThresholdMultiplier = kLimitIntMax; // a tuning value far past any use
    EXPECT_EQ(level.StoreLevelExperienceThreshold(), kLimitIntMax) << "the product saturates";
}

TEST(SavedLimitsArithmeticTest, ExperienceAndEnergySumsSaturate) {
    test::LogCapture log;
    test::TestScene game(SavedProgression({{"StoreExperience", kLimitIntMax}, {"Energy", kLimitIntMax}}));
    MoneyController& money = *MoneyController::Instance();
    ASSERT_EQ(money.Energy(), limits::kMaxEnergy);
    // Loading caps energy at kMaxEnergy, but gains in play may pass that cap: the sum stops at the
    // largest int. Taking the same amount away then lands exactly on 0.
    money.UpdateEnergy(kLimitIntMax);
    EXPECT_EQ(money.Energy(), kLimitIntMax);
    money.UpdateEnergy(-kLimitIntMax);
    EXPECT_EQ(money.Energy(), 0);

    StoreLevelController& level = *StoreLevelController::Instance();
    // Written straight into the live save, past the clamping done on load. Adding the smallest int
    // to -5 would fall 5 below what an int holds.
    SaveController::Instance()->Progression.StoreExperience = -5;
    level.UpdateStoreExperience(std::numeric_limits<int>::min());
    EXPECT_EQ(level.StoreExperience(), std::numeric_limits<int>::min()) << "saturates below, never wraps";
}

TEST(SavedLimitsArithmeticTest, TheBalanceStaysFiniteWhateverIsAdded) {
    test::LogCapture log;
    // 3e38 still fits a float, whose largest value is about 3.4e38, so the save holds a finite
    // figure that loading cuts to kMaxMoney.
    test::TestScene game(SavedProgression({{"Money", 3e38}}));
    MoneyController& money = *MoneyController::Instance();
    ASSERT_EQ(money.Money(), limits::kMaxMoney);
    money.UpdateMoney(std::numeric_limits<float>::max());
    EXPECT_EQ(money.Money(), limits::kMaxMoney);
    // The range is symmetric: a loss this large takes the balance from the top limit to the
    // negative one, not to zero.
    money.UpdateMoney(-std::numeric_limits<float>::max());
    EXPECT_EQ(money.Money(), -limits::kMaxMoney);
}

} // namespace
} // namespace qm
