/*
 * Checks the sponsor screen and its reward by running scene time past the screen's length and
 * counting callback runs. The reward is held while the screen is up and runs when it closes. A
 * newer request takes its place, and a refused one leaves nothing behind.
 */
#include "game/ads/AdsManager.hpp"

#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::TestScene;

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { game.RunFor(0.1f); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }
    Widget* Screen() { return game.GetCanvas().Find("SponsorScreen"); }

    TestScene game;
};

TEST_F(AdsManagerTest, TheSponsorScreenCountsDownThenRunsOnlyTheLatestRewardOnce) {
    int first = 0;
    int second = 0;
    ASSERT_TRUE(Ads().ShowRewardedAd([&] { ++first; }));
    game.RunFor(1.0f);
    // A new request replaces the pending reward and starts the screen over.
    ASSERT_TRUE(Ads().ShowRewardedAd([&] { ++second; }));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->ActiveSelf());
    EXPECT_EQ(Ads().CountdownText(), "Back to your store in 3");
    EXPECT_EQ(Screen()->FindAs<Label>("Countdown")->Text(), "Back to your store in 3");

    game.RunFor(AdsManager::kSponsorSeconds - 0.2f);
    EXPECT_TRUE(Ads().IsShowingAd());
    EXPECT_EQ(second, 0);
    game.RunFor(0.4f);
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_FALSE(Screen()->ActiveSelf());
    // A whole further screen length is run so that a late call of the replaced reward, or a second
    // call of the latest one, would show in the counts.
    game.RunFor(AdsManager::kSponsorSeconds);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, TheScreenLastsRealSecondsWhateverTheGameSpeed) {
    int rewarded = 0;
    game.GetScene().GetTime().timeScale = 2.0f;
    ASSERT_TRUE(Ads().ShowRewardedAd([&] { ++rewarded; }));
    // At double speed, 0.75 of the length is 1.5 lengths of game time, so a countdown on scaled
    // time would already have paid. The next step brings real time to 1.25 lengths.
    game.RunFor(AdsManager::kSponsorSeconds * 0.75f);
    EXPECT_EQ(rewarded, 0);
    game.RunFor(AdsManager::kSponsorSeconds * 0.5f);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(AdsManagerTest, WithNoAdReadyTheRewardIsDropped) {
    int rewarded = 0;
    Ads().adsAvailable = false;
    EXPECT_FALSE(Ads().ShowRewardedAd([&] { ++rewarded; }));
    game.RunFor(AdsManager::kSponsorSeconds + 1.0f);
    EXPECT_FALSE(Screen()->ActiveSelf());
    EXPECT_EQ(rewarded, 0);
}

} // namespace
} // namespace qm
