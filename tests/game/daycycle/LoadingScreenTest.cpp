/*
 * Follows the game from the first frame of its loading screen into the first morning, with checks
 * placed just before and just after each change. Loading takes 3 s, a second of fading to black
 * follows, and then the morning is set and the fader clears. The rating request and the consent
 * screen are callbacks on the loading screen, which the tests replace with counters.
 */
#include "DayCycleFixture.hpp"
#include "game/feedback/FaderUI.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"

namespace qm::test {
namespace {

TEST_F(DayCycleTest, TheLoadingScreenFillsInSilenceThenStartsTheDayBehindTheFader) {
    // Built directly, since Start would already run past the loading screen.
    game = std::make_unique<TestScene>();
    ASSERT_FLOAT_EQ(Loading().loadingTimer, 3.0f);
    int mornings = 0;
    Subscription m = Clock().OnMorning.Subscribe([&] { ++mornings; });
    game->RunFor(1.5f);
    EXPECT_EQ(Loading().LoadingText().Text(), "LOADING...50%");
    EXPECT_EQ(Loading().VersionText().Text(), "Prod. Ver. 0.1.0");
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.0f);
    game->RunFor(1.45f);
    EXPECT_TRUE(Loading().IsLoading());

    game->RunFor(0.1f); // just after 3 s
    EXPECT_FALSE(Loading().IsLoading());
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 1.0f);
    FadeGroup& fader = game->GetScene().FindComponent<FaderUI>()->FaderCG();
    EXPECT_TRUE(fader.ActiveSelf());
    game->RunFor(0.8f);
    EXPECT_GT(fader.Alpha(), 0.9f) << "nearly black just before the morning is set";
    EXPECT_EQ(mornings, 0);
    // Now 4.15 s from the start: 3 s of loading and the second of black are over.
    game->RunFor(0.3f);
    EXPECT_EQ(mornings, 1);
    EXPECT_FALSE(Loading().Screen().ActiveSelf());
    game->RunFor(0.9f);
    EXPECT_FALSE(fader.ActiveSelf());
}

TEST_F(DayCycleTest, OnlyAReturningStoreIsAskedForARating) {
    // The new store has to come first, because Restart works on the game which that pass leaves
    // behind.
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning store" : "new store");
        if (returning) {
            game->Restart();
        } else {
            game = std::make_unique<TestScene>();
        }
        int asked = 0;
        Loading().showRatingRequest = [&] { ++asked; };
        game->RunFor(Loading().loadingTimer + 1.9f);
        EXPECT_EQ(asked, 0);
        game->RunFor(0.3f);
        EXPECT_EQ(asked, returning ? 1 : 0);
    }
}

TEST_F(DayCycleTest, WithoutConsentTheConsentScreenComesFirstAndItsClosingStartsTheDayOnce) {
    game = std::make_unique<TestScene>();
    int shown = 0, mornings = 0;
    Loading().showPrivacyScreen = [&] { ++shown; };
    Subscription m = Clock().OnMorning.Subscribe([&] { ++mornings; });
    // This is 5 s in all, a second past the point where the morning would otherwise be set.
    game->RunFor(Loading().loadingTimer + 2.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(mornings, 0) << "the day waits for the consent screen";
    Loading().Hide();
    // A second closing must not start the day again; the count of one morning below would catch
    // it.
    Loading().Hide();
    game->RunFor(1.5f);
    EXPECT_EQ(mornings, 1);
}

} // namespace
} // namespace qm::test
