/*
 * Drives a whole test store through its days and checks the clock from outside: ticks, marks, day
 * ends and the number of the day. Open time is what moves the clock, so the tests open the store
 * with a tap on the sign or directly through its status, then run frames until an hour or an event
 * is reached. Counters fed by subscriptions record how often things happened and in what order. An
 * ended day goes on in one of two ways, through StartNewDay to a closed morning or through
 * ContinueNight from 00:00, and both are followed here.
 */
#include "DayCycleFixture.hpp"
#include "game/core/signals/DayEnded.hpp"

#include <string>
#include <vector>

namespace qm::test {
namespace {

TEST_F(DayCycleTest, TheClockRunsOnlyWhileTheStoreIsOpenAndKeepsItsPartialTick) {
    Start();
    ASSERT_EQ(Clock().CurrentTime(), DayNightManager::STARTING_TIME);
    ASSERT_FALSE(Status().IsOpen());
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentTime(), 480) << "a closed store freezes the clock";

    int ticks = 0;
    Subscription counted = Clock().OnTick.Subscribe([&] { ++ticks; });
    Status().SetIsOpen(true);
    game->RunFor(0.6f);
    EXPECT_EQ(ticks, 0);
    // Kept to compare after the closed spell. The later steps add 0.3 s and 0.15 s: on top of the
    // kept 0.6 s that makes 1.05 s and one tick, while a counter cleared on closing would reach
    // only 0.45 s and give none.
    const float partial = Clock().TickCounter();
    EXPECT_NEAR(partial, 0.6f, 0.02f);
    Status().SetIsOpen(false);
    game->RunFor(2.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(Clock().TickCounter(), partial) << "closing keeps the partial tick";

    Status().SetIsOpen(true);
    game->RunFor(0.3f);
    EXPECT_EQ(ticks, 0) << "0.9 s of open time is not a tick yet";
    game->RunFor(0.15f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Clock().CurrentTime(), 485) << "five game minutes a tick";
    EXPECT_EQ(Clock().GetDisplayTime(), "08:05");
    // The smooth light clock moves five minutes per second of open time.
    EXPECT_NEAR(Clock().DayLightTime(), 480.0f + 5.0f * 1.05f, 0.2f);
}

// From 08:00 (480) to 21:00 (1260) there are 780 minutes, and 780 / 5 gives the 156 ticks.
TEST_F(DayCycleTest, AnOpenDayTakes156TicksMeetsEveryMarkOnceAndEndsAtNine) {
    Start();
    const int day = Clock().CurrentDay();
    int ticks = 0, mornings = 0, evenings = 0, ended = 0, lastTickTime = -1;
    bool closedBeforeEnd = false;
    Subscription a = Clock().OnTick.Subscribe([&] {
        ++ticks;
        lastTickTime = Clock().CurrentTime();
    });
    Subscription b = Clock().OnMorning.Subscribe([&] { ++mornings; });
    Subscription c = Clock().OnEvening.Subscribe([&] { ++evenings; });
    Subscription d = Clock().OnCurrentDayEnded.Subscribe([&] {
        ++ended;
        // Read inside the handler, because the state after the run could not tell whether the
        // store closed before or after the event.
        closedBeforeEnd = !Status().IsOpen();
    });
    const glm::vec3 daySky = Light().SkyColor();
    ASSERT_FALSE(Lamps().LampsOn()) << "the morning switched the lamps off";

    TapSign();
    ASSERT_TRUE(Status().IsOpen());
    // 845 is 14:05, 73 ticks after opening, so 80 s leave a little room; the remaining 83 ticks
    // fit into the 100 s below.
    ASSERT_TRUE(game->RunUntil([&] { return Clock().CurrentTime() == 845; }, 80.0f));
    EXPECT_EQ(evenings, 1);
    EXPECT_TRUE(Lamps().LampsOn());
    EXPECT_TRUE(Light().LampsOn());
    ASSERT_TRUE(game->RunUntil([&] { return ended > 0; }, 100.0f));

    EXPECT_EQ(ticks, 156);
    EXPECT_EQ(lastTickTime, 0) << "the tick of the day end reports 00:00";
    EXPECT_TRUE(closedBeforeEnd) << "the sign closes the store before the day end is told";
    EXPECT_EQ(Cue(AudioName::CheckoutBell), 2) << "the player's open and the day end's close";
    EXPECT_EQ(Clock().CurrentDay(), day + 1);
    EXPECT_TRUE(Clock().DayEnded());
    EXPECT_EQ(Clock().GetDisplayTime(), "00:00");
    EXPECT_EQ(mornings, 0);
    // After 17:00 the sky has blended to night.
    EXPECT_LT(Light().SkyColor().b + Light().SkyColor().g, daySky.b + daySky.g - 0.5f);

    // Would be five more ticks if the ended day still ran.
    game->RunFor(5.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Clock().CurrentTime(), 0) << "an ended day does not run";
    EXPECT_EQ(Clock().CurrentDay(), day + 1);
}

TEST_F(DayCycleTest, ANewDayStartsAtEightClosedWithTheLampsOff) {
    Start();
    Status().SetIsOpen(true);
    // 480 + 13 x 60 is exactly 1260, so the larger step still lands on the day end.
    Clock().timeMultiplier = 60; // every mark still met, a day in 13 ticks
    ASSERT_TRUE(game->RunUntil([&] { return Clock().DayEnded(); }, 20.0f));
    ASSERT_TRUE(Lamps().LampsOn());
    int mornings = 0;
    Subscription m = Clock().OnMorning.Subscribe([&] { ++mornings; });

    // StartNewDay only schedules the morning; the two runs below stop at 0.9 s and 1.1 s, on
    // either side of the moment it is set.
    Clock().StartNewDay();
    game->RunFor(0.9f);
    EXPECT_TRUE(Clock().DayEnded()) << "the morning is set while the screen is black";
    game->RunFor(0.2f);
    EXPECT_FALSE(Clock().DayEnded());
    EXPECT_EQ(Clock().CurrentTime(), 480);
    EXPECT_EQ(mornings, 1);
    EXPECT_FALSE(Lamps().LampsOn());
    EXPECT_FALSE(Status().IsOpen());
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentTime(), 480) << "the clock waits for the player to open";
}

TEST_F(DayCycleTest, EndingTheDayEarlyCountsItOnceAndTheNightRunsOnToTheNextEnd) {
    Start();
    Clock().timeMultiplier = 60;
    TapSign();
    // 1200 is the twelfth tick of 60 minutes, the last one before the clock would end the day by
    // itself.
    ASSERT_TRUE(game->RunUntil([&] { return Clock().CurrentTime() == 1200; }, 30.0f));
    const int day = Clock().CurrentDay();
    int ended = 0;
    Subscription e = Clock().OnCurrentDayEnded.Subscribe([&] { ++ended; });
    // What the music hears: the same ends, each with the day that follows.
    std::vector<int> signalled;
    Subscription s = game->GetScene().Signals().On<DayEnded>(
        [&](const DayEnded& end) { signalled.push_back(end.nextDay); });

    // The day summary opened at 20:00, before the clock reached the day end.
    EXPECT_TRUE(Clock().EndDay());
    EXPECT_EQ(Clock().CurrentDay(), day + 1);
    EXPECT_FALSE(Status().IsOpen());
    EXPECT_TRUE(Clock().DayEnded());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Clock().EndDay()) << "an ended day is not ended again";
    // Long enough for a tick to reach 21:00 if the clock still ran, which would count the same day
    // twice.
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentDay(), day + 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(signalled, std::vector<int>{day + 1});

    // EndDay leaves the board turning, and a turning board ignores taps, so the turn finishes
    // before the night reopens the store there.
    SettleSign();
    int mornings = 0;
    std::vector<int> marks;
    Subscription m = Clock().OnMorning.Subscribe([&] { ++mornings; });
    Subscription t = Clock().OnTick.Subscribe([&] { marks.push_back(Clock().CurrentTime()); });
    Clock().ContinueNight();
    EXPECT_TRUE(Status().IsOpen()) << "the night reopens the store at its sign";
    // From 00:00 in steps of 60 the clock passes 08:00 on its eighth tick, which gives the one
    // morning, and reaches 21:00 on the 21st, inside the 30 s.
    ASSERT_TRUE(game->RunUntil([&] { return ended == 2; }, 30.0f));
    EXPECT_EQ(Clock().CurrentDay(), day + 2);
    EXPECT_EQ(signalled, (std::vector<int>{day + 1, day + 2}));
    EXPECT_EQ(mornings, 1);
    EXPECT_EQ(marks.front(), 60) << "the night runs on from 00:00";
    EXPECT_FALSE(Status().IsOpen());
}

TEST_F(DayCycleTest, ANightWithoutACheckoutStaysFrozenAtMidnight) {
    Start(WithoutCheckout());
    // Goes through the status, since the sign refuses to open a store that has no checkout.
    Status().SetIsOpen(true); // opened while a counter still stood
    ASSERT_TRUE(Clock().EndDay());
    SettleSign();
    Clock().ContinueNight();
    EXPECT_FALSE(Status().IsOpen());
    // The night has begun although the store stayed shut, so it is the closed store that holds the
    // clock at 0 and not an ended day.
    EXPECT_FALSE(Clock().DayEnded());
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentTime(), 0);
}

TEST_F(DayCycleTest, TheDayEndClosesTheStoreEvenWhileTheSignIsStillTurning) {
    Start();
    TapSign(); // the player opens just before 21:00
    ASSERT_TRUE(Sign().InAnimation());
    ASSERT_TRUE(Clock().EndDay());
    EXPECT_FALSE(Status().IsOpen());
    SettleSign();
    // Checked again because the end of the turn must not bring back the open state that the tap
    // had set.
    EXPECT_FALSE(Status().IsOpen());
    Clock().StartNewDay();
    // The morning takes about one second; the other two would bring ticks if the store had been
    // left open.
    game->RunFor(3.0f);
    EXPECT_EQ(Clock().CurrentTime(), 480) << "the morning after waits for the player";
}

TEST_F(DayCycleTest, RestartKeepsTheDayButNotTheHour) {
    Start();
    Status().SetIsOpen(true);
    // Ending a day first moves the number off its starting value, so the check after the restart
    // can tell a kept day from a reset one.
    ASSERT_TRUE(Clock().EndDay());
    Clock().StartNewDay();
    game->RunFor(1.1f);
    TapSign();
    // About ten ticks, 480 + 50 = 530, well clear of the 480 expected after the restart.
    game->RunFor(10.0f);
    ASSERT_GT(Clock().CurrentTime(), 500);
    const int day = Clock().CurrentDay();
    ASSERT_EQ(day, 1);

    game->Restart();
    PastLoading();
    EXPECT_EQ(Clock().CurrentDay(), day);
    EXPECT_EQ(Clock().CurrentTime(), 480);
    EXPECT_FALSE(Status().IsOpen());
    EXPECT_FALSE(Clock().DayEnded());
}

} // namespace
} // namespace qm::test
