/*
 * Checks the reward for watching an ad: the scene's time scale doubles for a limited span of real
 * seconds, and the store clock, fed by scaled time, ticks twice as fast. The speed-up and stop
 * buttons take turns being visible, and the label on the latter shows the seconds left. The tests
 * leave the doubled state once by waiting and once by the stop button.
 */
#include "DayCycleFixture.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/daycycle/SpeedUpTimeController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

#include <string>

namespace qm::test {
namespace {

class SpeedUpTimeTest : public DayCycleTest {
protected:
    SpeedUpTimeController& SpeedUp() { return *SpeedUpTimeController::Instance(); }
    // Clicks the button and sits through the sponsor screen.
    void WatchAd() {
        // A failed ASSERT leaves only this helper and not the calling test, so callers check the
        // result themselves.
        ASSERT_TRUE(game->PressEnabled(SpeedUp().SpeedUpTimeButton()));
        ASSERT_TRUE(AdsManager::Instance()->IsShowingAd());
        ASSERT_TRUE(game->RunUntil([] { return !AdsManager::Instance()->IsShowingAd(); },
                                   AdsManager::kSponsorSeconds + 1.0f));
    }
};

TEST_F(SpeedUpTimeTest, TheAdDoublesTheClockForRealSecondsThenStops) {
    Start();
    // Shortened before the ad is watched, so that the countdown starts from 3 s.
    SpeedUp().speedUpTimer = 3.0f;
    ASSERT_FALSE(SpeedUp().StopSpedUpTimeButton().ActiveSelf());
    WatchAd();
    ASSERT_TRUE(SpeedUp().IsTimeSpedUp());
    EXPECT_FLOAT_EQ(game->GetScene().GetTime().timeScale, 2.0f);
    EXPECT_FALSE(SpeedUp().SpeedUpTimeButton().ActiveSelf());
    EXPECT_TRUE(SpeedUp().StopSpedUpTimeButton().ActiveSelf());
    EXPECT_EQ(SpeedUp().SpedUpCounterText().Text(), "Stop! (3s)");

    Status().SetIsOpen(true);
    int ticks = 0;
    Subscription t = Clock().OnTick.Subscribe([&] { ++ticks; });
    game->RunFor(1.1f);
    // 3 - 1.1 = 1.9 s are left and shown as 2, so the label rounds up.
    EXPECT_EQ(SpeedUp().SpedUpCounterText().Text(), "Stop! (2s)");
    game->RunFor(1.0f);
    EXPECT_EQ(ticks, 4) << "2.1 real seconds are 4.2 game seconds: four ticks";

    // The label counts whole real seconds down and never shows less than none.
    bool negative = false;
    // The bound on unscaled time ends the loop even if the speed-up never does, and doubling does
    // not shorten it.
    while (SpeedUp().IsTimeSpedUp() && game->GetScene().GetTime().unscaledTime < 60.0) {
        negative = negative || SpeedUp().SpedUpCounterText().Text().find('-') != std::string::npos;
        game->Frame();
    }
    EXPECT_FALSE(negative);
    EXPECT_FALSE(SpeedUp().IsTimeSpedUp());
    EXPECT_FLOAT_EQ(game->GetScene().GetTime().timeScale, 1.0f);
    EXPECT_TRUE(SpeedUp().SpeedUpTimeButton().ActiveSelf());
    EXPECT_FALSE(SpeedUp().StopSpedUpTimeButton().ActiveSelf());
}

TEST_F(SpeedUpTimeTest, TheStopButtonEndsItAndNoAdMeansNoSpeedUp) {
    Start();
    WatchAd();
    ASSERT_TRUE(game->PressEnabled(SpeedUp().StopSpedUpTimeButton()));
    EXPECT_FALSE(SpeedUp().IsTimeSpedUp());
    EXPECT_FLOAT_EQ(game->GetScene().GetTime().timeScale, 1.0f);

    // The button can still be pressed without an ad to show; the wait lasts longer than a sponsor
    // screen, so a late reward would be noticed.
    AdsManager::Instance()->adsAvailable = false;
    ASSERT_TRUE(game->PressEnabled(SpeedUp().SpeedUpTimeButton()));
    game->RunFor(AdsManager::kSponsorSeconds + 1.0f);
    EXPECT_FALSE(SpeedUp().IsTimeSpedUp());
    EXPECT_TRUE(game->Toasts().empty()) << "a refused ad is silent";
}

} // namespace
} // namespace qm::test
