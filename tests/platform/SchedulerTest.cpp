/*
 * Drives a Scheduler by hand, frame by frame, and checks when delayed calls and tweens fire, which
 * values they apply and how handles, targets and cancelling behave. Time moves only when a test
 * calls Advance, directly or through Step, so expectations rest on exact sums of frame deltas.
 * Callbacks capture test locals by reference and record into counters, vectors or the shared log,
 * which the test reads after stepping. The last group uses a second fixture that tweens the
 * Transform of a child object in a small Scene, so local and world space can be told apart.
 */
#include "platform/Scheduler.hpp"

#include "platform/Scene.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qm {
namespace {

// Deltas are powers of two so that sums land exactly on the times under test.
class SchedulerTest : public ::testing::Test {
protected:
    // Passes one delta as both game time and real time, in that order, so tests that use it run at
    // normal speed. The time scale test calls Advance itself to make the two differ.
    void Step(float seconds) { scheduler.Advance(seconds, seconds); }

    // Outlives the locals of a test body, so an item still live at the end refers to variables
    // that are gone. Nothing may advance it or run completions after the body returns.
    Scheduler scheduler;
    // Callbacks append as they run, so one comparison checks both their order and how often they
    // ran.
    std::vector<std::string> log;
};

// --- delayed calls ----------------------------------------------------------------------------

struct CallCase {
    float delay;
    // May go on past the expected firing, so that a call which fired again would show in the
    // count.
    std::vector<float> steps;
    int firesOnStep; // index into steps
};

TEST_F(SchedulerTest, CallFiresOnTheAdvanceThatReachesItsTime) {
    // In the second row the sums are 0.25, 0.375 and 0.625; the third is the first to reach 0.5,
    // hence index 2.
    const CallCase cases[] = {
        {0.5f, {0.25f, 0.25f, 0.25f}, 1},         // lands exactly on it
        {0.5f, {0.25f, 0.125f, 0.25f, 0.25f}, 2}, // crosses it
        {0.5f, {0.75f}, 0},                       // one long frame
        {0.0f, {0.0f}, 0},                        // no delay: the next Advance, even an empty one
        {0.5f, {0.0f, 0.0f, 0.5f}, 2},            // empty frames do not count
    };
    // The cases share one scheduler that keeps its elapsed time, so each delay has to count from
    // the creation of its call and not from time zero.
    for (const CallCase& c : cases) {
        int calls = 0;
        int firedOn = -1;
        scheduler.DelayedCall(c.delay, [&] { ++calls; });
        for (int i = 0; i < static_cast<int>(c.steps.size()); ++i) {
            Step(c.steps[i]);
            // Latches the first step after which the count is one. It stays -1 if the call never
            // fires, or if it fires twice within a single step.
            if (calls == 1 && firedOn < 0) {
                firedOn = i;
            }
        }
        EXPECT_EQ(firedOn, c.firesOnStep) << "delay " << c.delay;
        EXPECT_EQ(calls, 1) << "delay " << c.delay;
    }
}

TEST_F(SchedulerTest, CallsRunInTimeOrderAndSameTimeCallsInCreationOrder) {
    scheduler.DelayedCall(0.5f, [&] { log.push_back("late"); });
    scheduler.DelayedCall(0.25f, [&] { log.push_back("early-1"); });
    scheduler.DelayedCall(0.25f, [&] { log.push_back("early-2"); });
    // The early pair comes due on the second step and the late call on the fourth. The pair
    // therefore shares one Advance, and only creation order can separate it.
    for (int i = 0; i < 4; ++i) {
        Step(0.125f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"early-1", "early-2", "late"}));
}

TEST_F(SchedulerTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    // Double speed: each frame is 0.25 s of game time but 0.125 s of real time.
    int gameCalls = 0;
    int realCalls = 0;
    scheduler.DelayedCall(0.5f, [&] { ++gameCalls; });
    // The third argument is the target and the fourth selects real time, so nullptr has to be
    // passed to reach the flag. A tween picks its clock with SetRealTime instead.
    scheduler.DelayedCall(
        0.5f, [&] { ++realCalls; }, nullptr, true);
    float gameValue = -1.0f;
    float realValue = -1.0f;
    scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { gameValue = v; });
    scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { realValue = v; }).SetRealTime();

    scheduler.Advance(0.25f, 0.125f);
    scheduler.Advance(0.25f, 0.125f);
    // Two frames add up to 0.5 s of game time and 0.25 s of real time. Only the game call has
    // reached its 0.5 s, and the one-second linear tweens show the elapsed time of their own clock
    // as their value.
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(realCalls, 0);
    EXPECT_FLOAT_EQ(gameValue, 0.5f);
    EXPECT_FLOAT_EQ(realValue, 0.25f);

    scheduler.Advance(0.25f, 0.125f);
    scheduler.Advance(0.25f, 0.125f);
    EXPECT_EQ(realCalls, 1);
    // Game time has reached the full second, so the value is compared exactly, while the real-time
    // tween is only halfway.
    EXPECT_EQ(gameValue, 1.0f);
    EXPECT_FLOAT_EQ(realValue, 0.5f);
}

// --- handles and cancelling -------------------------------------------------------------------

TEST_F(SchedulerTest, HandlesAreDistinctIncreasingAndLiveUntilTheItemEnds) {
    const TweenId call = scheduler.DelayedCall(0.25f, [] {});
    const TweenId tween = scheduler.Value(0.0f, 1.0f, 0.5f, [](float) {});
    EXPECT_NE(call, kNoTween);
    // Calls and tweens draw their ids from one increasing sequence, so ids can be compared across
    // both kinds.
    EXPECT_GT(tween, call);
    EXPECT_TRUE(scheduler.IsRunning(call));
    EXPECT_TRUE(scheduler.IsRunning(tween));
    EXPECT_EQ(scheduler.LiveCount(), 2u);

    Step(0.25f);
    EXPECT_FALSE(scheduler.IsRunning(call));
    EXPECT_TRUE(scheduler.IsRunning(tween));
    Step(0.25f);
    EXPECT_FALSE(scheduler.IsRunning(tween));
    EXPECT_EQ(scheduler.LiveCount(), 0u);
    EXPECT_FALSE(scheduler.IsRunning(kNoTween));

    // Ended ids are not handed out again.
    const TweenId next = scheduler.DelayedCall(1.0f, [] {});
    EXPECT_GT(next, tween);
}

TEST_F(SchedulerTest, CancelStopsAnItemAndRunsItsCompletionOnlyWhenAsked) {
    int plain = 0;
    int completed = 0;
    int tweenDone = 0;
    float value = -1.0f;
    const TweenId a = scheduler.DelayedCall(0.5f, [&] { ++plain; });
    // Declared before the call is made because the callback captures it by reference and reads it
    // when it runs, by which time it holds the id.
    TweenId b = kNoTween;
    b = scheduler.DelayedCall(0.5f, [&] {
        ++completed;
        // The item has to end before its completion runs; otherwise the nested Cancel below would
        // run the same completion again, without end.
        EXPECT_FALSE(scheduler.IsRunning(b)) << "already ended when its completion runs";
        scheduler.Cancel(b, true); // cannot complete twice
    });
    const TweenId c =
        scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++tweenDone; });
    Step(0.25f);
    scheduler.Cancel(a);
    // With true, a delayed call runs its own function as its completion, and a tween runs its
    // OnComplete callback.
    scheduler.Cancel(b, true);
    scheduler.Cancel(c, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweenDone, 1);
    EXPECT_FLOAT_EQ(value, 0.25f) << "cancelling does not move the value";

    // Runs past both due times and the end of the tween, so anything the cancels had left behind
    // would show up in the counters.
    Step(1.0f);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweenDone, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(SchedulerTest, CancelOfUnknownOrEndedIdsChangesNothing) {
    int calls = 0;
    const TweenId ended = scheduler.DelayedCall(0.0f, [&] { ++calls; });
    Step(0.0f);
    const TweenId live = scheduler.DelayedCall(0.5f, [&] { ++calls; });
    scheduler.Cancel(ended, true);
    scheduler.Cancel(kNoTween, true);
    // An id that has not been handed out yet.
    scheduler.Cancel(live + 100, true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scheduler.IsRunning(live));
    Step(0.5f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, CancelTargetEndsOnlyThatTargetsItems) {
    int a = 0;
    int b = 0;
    int none = 0;
    int aDone = 0;
    // The address of the counter doubles as the target, which serves purely as an identity to
    // match on.
    scheduler.DelayedCall(
        0.5f, [&] { ++a; }, &a);
    scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&a).OnComplete([&] { ++aDone; });
    scheduler.DelayedCall(
        0.5f, [&] { ++b; }, &b);
    scheduler.DelayedCall(0.5f, [&] { ++none; });

    scheduler.CancelTarget(&a, true);
    EXPECT_EQ(a, 1) << "completion of the call ran now";
    EXPECT_EQ(aDone, 1);
    scheduler.CancelTarget(nullptr); // untargeted items are not a group
    // What is left is the call aimed at b and the call without a target.
    EXPECT_EQ(scheduler.LiveCount(), 2u);
    scheduler.CancelTarget(&b);
    Step(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(none, 1);
}

TEST_F(SchedulerTest, CancelTargetsEndsItemsInCreationOrderWhileCompletionsAimOthers) {
    int a = 0;
    int b = 0;
    int elsewhere = 0;
    std::vector<int> order;
    // The number is captured by value because the parameter is gone once the helper returns. The
    // result can be aimed with SetTarget or stored as a TweenId.
    auto tween = [&](int n) {
        return scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&order, n] {
            order.push_back(n);
        });
    };
    tween(1).SetTarget(&b);
    // Left without a target here and aimed at a further down, so that creation order and aiming
    // order differ.
    const TweenId second = tween(2);
    tween(3).SetTarget(&a);
    TweenId sixth = kNoTween;
    TweenId madeDuringCancel = kNoTween;
    // This completion runs in the middle of the cancel and changes what matches: it makes a new
    // item aimed at a and moves the sixth tween onto b. It reads the sixth id only then, after
    // that has been assigned.
    scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&a).OnComplete([&] {
        order.push_back(4);
        madeDuringCancel = scheduler.DelayedCall(
            1.0f, [] {}, &a);
        TweenRef(&scheduler, sixth).SetTarget(&b);
    });
    const TweenId fifth = tween(5).SetTarget(&elsewhere);
    sixth = tween(6).SetTarget(&elsewhere);
    // Aimed after the third was made; it still goes before it.
    TweenRef(&scheduler, second).SetTarget(&a);

    // The first matches b, the second to fourth match a, and the fifth is passed over. The sixth
    // matches only because the fourth's completion has just aimed it at b, so targets are judged
    // as each item's turn comes. The new item also matches a but was made after the cancel began,
    // so it stays.
    scheduler.CancelTargets({&a, &b}, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_TRUE(scheduler.IsRunning(fifth));
    EXPECT_TRUE(scheduler.IsRunning(madeDuringCancel)) << "what the cancel's completions make stays";
    EXPECT_EQ(scheduler.LiveCount(), 2u);
    // A separate, later cancel does reach the item that survived the first one.
    scheduler.CancelTarget(&a);
    EXPECT_FALSE(scheduler.IsRunning(madeDuringCancel));
}

TEST_F(SchedulerTest, CancelAllEndsEverythingWithoutCompletions) {
    int calls = 0;
    scheduler.DelayedCall(0.0f, [&] { ++calls; });
    scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { ++calls; });
    scheduler.CancelAll();
    // Long enough for both the call and the tween to have finished, had they survived.
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(SchedulerTest, CancelledItemsLetGoOfWhatTheirCallbacksHold) {
    auto held = std::make_shared<int>(0);
    const TweenId id = scheduler.Value(0.0f, 1.0f, 1.0f, [held](float) {}).OnComplete([held] {});
    scheduler.DelayedCall(
        1.0f, [held] {}, held.get());
    // One reference is the local and three are the captures. Passing held.get() as the target adds
    // none.
    EXPECT_EQ(held.use_count(), 4);
    scheduler.Cancel(id);
    scheduler.CancelTarget(held.get());
    // No Advance runs between the cancels and this check, so the callbacks must be destroyed by
    // the cancel itself and not at some later frame.
    EXPECT_EQ(held.use_count(), 1);
}

// --- tweens -----------------------------------------------------------------------------------

TEST_F(SchedulerTest, TweenAppliesEasedValueThenStepsThenCompletesOnce) {
    float value = 0.0f;
    std::vector<float> steps;
    int done = 0;
    const TweenId id = scheduler
                           .Value(10.0f, 20.0f, 1.0f,
                                  [&](float v) {
                                      value = v;
                                      log.push_back("apply");
                                  })
                           .SetEase(Ease::OutCubic)
                           .OnStep([&](float e) {
                               // The argument is eased progress, not the tweened value: at half
                               // time it is 0.875, and the value is 10 + 10 * 0.875 = 18.75.
                               steps.push_back(e);
                               log.push_back("step");
                           })
                           .OnComplete([&] {
                               ++done;
                               log.push_back("complete");
                           });
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 18.75f); // OutCubic(0.5) = 0.875
    // Brings the total to 1.25 s, past the end. Progress stops at 1 and the final frame still
    // applies and steps before it completes.
    Step(0.75f);
    EXPECT_EQ(value, 20.0f) << "ends exactly on the target";
    EXPECT_EQ(steps, (std::vector<float>{0.875f, 1.0f}));
    EXPECT_EQ(log, (std::vector<std::string>{"apply", "step", "apply", "step", "complete"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
    Step(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(SchedulerTest, ZeroDurationTweenEndsOnTheFirstAdvanceAtItsEndValue) {
    glm::vec3 value{0.0f};
    int done = 0;
    scheduler.Value(glm::vec3(0.0f), glm::vec3(1.0f, 2.0f, 3.0f), 0.0f, [&](glm::vec3 v) { value = v; })
        .OnComplete([&] { ++done; });
    // No time passes at all, so progress must be taken as 1; elapsed time over duration would be
    // zero divided by zero.
    Step(0.0f);
    EXPECT_EQ(value, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, DelayHoldsTheTweenAndItsOverflowStartsTheFirstPass) {
    float value = -1.0f;
    scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, -1.0f) << "nothing applied during the delay";
    // The total is 0.75 s, of which 0.5 s is delay; the remaining 0.25 s counts towards the tween
    // in the same frame.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(SchedulerTest, VectorAndColourTweensMixEveryComponent) {
    glm::vec3 position{0.0f};
    glm::vec4 colour{0.0f};
    scheduler.Value(glm::vec3(0.0f, 2.0f, -4.0f), glm::vec3(4.0f, 2.0f, 0.0f), 1.0f,
                    [&](glm::vec3 v) { position = v; });
    scheduler.Color(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f,
                    [&](glm::vec4 c) { colour = c; });
    Step(0.25f);
    // A quarter of the way: x is 0 + 4 * 0.25 = 1, y has equal ends and stays 2, and z is -4 + 4 *
    // 0.25 = -3. These values are exact in binary, so exact comparison works.
    EXPECT_EQ(position, glm::vec3(1.0f, 2.0f, -3.0f));
    EXPECT_EQ(colour, glm::vec4(0.75f, 0.0f, 0.25f, 0.75f));
}

TEST_F(SchedulerTest, AlphaStartsFromTheOpacityItFindsWhenItBegins) {
    float alpha = 0.25f;
    int reads = 0;
    scheduler
        .Alpha(
            [&] {
                // Counts the reads, because the start value must be taken once when the delay is
                // over. Reading it every frame would feed the tween's own output back into its
                // start.
                ++reads;
                return alpha;
            },
            [&](float a) { alpha = a; }, 1.0f, 1.0f)
        .SetDelay(0.5f);
    Step(0.25f);
    alpha = 0.5f; // changed by someone else while the tween waits
    Step(0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.625f); // a quarter of the way from 0.5 to 1
    Step(0.5f);
    EXPECT_EQ(reads, 1);
}

// One frame of a looping tween: the delta to step by, then the value and running state expected
// right after it.
struct LoopSample {
    float step;
    float value;
    bool running;
};

TEST_F(SchedulerTest, PingPongGoesThereAndBackForItsPassesThenCompletes) {
    float value = -1.0f;
    int done = 0;
    // The count is of single passes, so three means there, back and there again, and the tween
    // ends on its end value.
    const TweenId id =
        scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetPingPong(3).OnComplete([&] {
            ++done;
        });
    const LoopSample samples[] = {
        {0.5f, 0.5f, true},   {0.5f, 1.0f, true},  // forward
        {0.25f, 0.75f, true}, {0.75f, 0.0f, true}, // backward
        {0.5f, 0.5f, true},   {0.5f, 1.0f, false}, // forward again, the last pass
    };
    for (const LoopSample& s : samples) {
        Step(s.step);
        EXPECT_FLOAT_EQ(value, s.value);
        EXPECT_EQ(scheduler.IsRunning(id), s.running);
    }
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, PingPongPlaysTheCurveBackwardOnTheReturn) {
    float value = -1.0f;
    scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::InCubic).SetPingPong();
    Step(1.0f);
    // A quarter into the return is position 0.75 on the curve, and 0.75 cubed is 0.421875. Easing
    // the return as a pass of its own would give 1 - 0.25 cubed, about 0.984.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.421875f); // InCubic(0.75)
}

TEST_F(SchedulerTest, RepeatRestartsEachPassAndDropsTimePastAPassEnd) {
    float value = -1.0f;
    int done = 0;
    const TweenId id =
        scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetRepeat(2).OnComplete([&] {
            ++done;
        });
    // The second step reaches 1.25 s, so the value stops at 1 and the tween keeps running. The
    // next 0.25 s starts a fresh pass and gives 0.25; carrying the extra time over would give 0.5.
    const LoopSample samples[] = {
        {0.75f, 0.75f, true},
        {0.5f, 1.0f, true}, // the extra 0.25 s is dropped
        {0.25f, 0.25f, true},
        {1.0f, 1.0f, false},
    };
    for (const LoopSample& s : samples) {
        Step(s.step);
        EXPECT_FLOAT_EQ(value, s.value);
        EXPECT_EQ(scheduler.IsRunning(id), s.running);
    }
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, EndlessLoopsRunUntilCancelled) {
    int done = 0;
    const TweenId pingPong =
        scheduler.Value(0.0f, 1.0f, 0.5f, [](float) {}).SetPingPong(-1).OnComplete([&] { ++done; });
    const TweenId repeat =
        scheduler.Value(0.0f, 1.0f, 0.5f, [](float) {}).SetRepeat(-1).OnComplete([&] { ++done; });
    // Each step is one whole pass, so both loops go through 200 pass ends, none of which may count
    // as completion.
    for (int i = 0; i < 200; ++i) {
        Step(0.5f);
    }
    EXPECT_TRUE(scheduler.IsRunning(pingPong));
    EXPECT_TRUE(scheduler.IsRunning(repeat));
    EXPECT_EQ(done, 0);
    scheduler.Cancel(pingPong);
    scheduler.Cancel(repeat);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(SchedulerTest, SettersOnAnEndedTweenAreIgnored) {
    int done = 0;
    TweenRef ref = scheduler.Value(0.0f, 1.0f, 0.0f, [](float) {});
    Step(0.0f);
    // The reference outlives its tween. The setters still chain, but they neither revive the tween
    // nor attach a callback that could run.
    ref.SetDelay(1.0f).SetPingPong().OnComplete([&] { ++done; });
    Step(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

// --- callbacks that change the scheduler ------------------------------------------------------

TEST_F(SchedulerTest, CompletionCancelsAnItemDueLaterInTheSameFrame) {
    TweenId second = kNoTween;
    scheduler.DelayedCall(0.25f, [&] {
        log.push_back("first");
        scheduler.Cancel(second);
    });
    second = scheduler.DelayedCall(0.25f, [&] { log.push_back("second"); });
    // Both calls are due within this one Advance. The first runs earlier because it was created
    // earlier, so the second must be looked up again before it runs.
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(SchedulerTest, StepCallbackCancellingItsOwnTweenStopsIt) {
    int steps = 0;
    int done = 0;
    float value = -1.0f;
    TweenId id = kNoTween;
    id = scheduler
             .Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
             // The callback goes on using what it holds after cancelling itself, which must still
             // be alive (a sanitizer build reports it otherwise).
             .OnStep([&, note = std::string("stepped")](float) {
                 scheduler.Cancel(id);
                 log.push_back(note);
                 ++steps;
             })
             .OnComplete([&] { ++done; });
    // The value 0.25 is applied first, then the step callback cancels without asking for
    // completion. The longer step that follows must find nothing to move.
    Step(0.25f);
    Step(1.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"stepped"}));
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(SchedulerTest, ApplyCancellingItsOwnTweenWithCompletionSkipsTheStep) {
    int steps = 0;
    int done = 0;
    TweenId id = kNoTween;
    // Apply comes before the step callback in a frame. Cancelling here runs the completion at
    // once, and the frame must then leave out the step and not complete a second time.
    id = scheduler.Value(0.0f, 1.0f, 1.0f, [&](float) { scheduler.Cancel(id, true); })
             .OnStep([&](float) { ++steps; })
             .OnComplete([&] { ++done; });
    Step(0.25f);
    Step(1.0f);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, ItemsStartedByACallbackFirstMoveOnTheNextAdvance) {
    float value = -1.0f;
    int nested = 0;
    scheduler.DelayedCall(0.0f, [&] {
        scheduler.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
        scheduler.DelayedCall(0.0f, [&] { ++nested; });
    });
    // Fires the outer call. The items it makes get none of this frame's time, so even the nested
    // call with no delay has to wait.
    Step(0.25f);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(nested, 0);
    // The new tween counts from here, so its value is 0.25 and not 0.5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(nested, 1);
}

TEST_F(SchedulerTest, CompletionsThatCancelEachOtherEachRunOnce) {
    TweenId a = kNoTween;
    TweenId b = kNoTween;
    a = scheduler.DelayedCall(1.0f, [&] {
        log.push_back("a");
        scheduler.Cancel(b, true);
    });
    b = scheduler.DelayedCall(1.0f, [&] {
        log.push_back("b");
        scheduler.Cancel(a, true);
    });
    // Ends a and logs it; a then cancels b, which logs and cancels a in turn. As a has already
    // ended, that last cancel does nothing and the chain stops.
    scheduler.Cancel(a, true);
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, CancelAllInsideACallbackKeepsOnlyItemsMadeAfterIt) {
    int later = 0;
    int replacement = 0;
    scheduler.DelayedCall(0.0f, [&] {
        // Also drops the later call, which is due in this same frame. The replacement is made
        // after this line, so it survives and runs on the second Step.
        scheduler.CancelAll();
        scheduler.DelayedCall(0.0f, [&] { ++replacement; });
    });
    scheduler.DelayedCall(0.0f, [&] { ++later; });
    Step(0.0f);
    Step(0.0f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(replacement, 1);
}

TEST_F(SchedulerTest, CancelTargetFromAStepOfOneOfItsTweens) {
    int target = 0;
    int steps = 0;
    int done = 0;
    scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&target).OnStep([&](float) {
        ++steps;
        scheduler.CancelTarget(&target, true);
    });
    scheduler.Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&target).OnComplete([&] { ++done; });
    // The first tween steps and cancels the whole target, itself included. The second completes
    // through that cancel, so done is 1 long before its second is up.
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scheduler.LiveCount(), 0u);
}

TEST_F(SchedulerTest, AdvanceFromInsideACallbackIsIgnored) {
    int calls = 0;
    // If the nested Advance took effect, its ten seconds would carry the other call past its due
    // time of 1 s.
    scheduler.DelayedCall(0.0f, [&] { scheduler.Advance(10.0f, 10.0f); });
    scheduler.DelayedCall(1.0f, [&] { ++calls; });
    Step(0.5f);
    EXPECT_EQ(calls, 0);
}

// --- transform tweens -------------------------------------------------------------------------

class SchedulerTransformTest : public ::testing::Test {
protected:
    void Step(float seconds) { scheduler.Advance(seconds, seconds); }

    // Members are built in declaration order and destroyed in reverse. The scene must come before
    // the references taken from it, the parent before the child that hangs under it, and the
    // scheduler goes away while the transforms its tweens use still exist.
    Scene scene;
    Scheduler scheduler;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& object = scene.CreateObject("object", &parent.GetTransform());
    Transform& t = object.GetTransform();
};

TEST_F(SchedulerTransformTest, MoveStartsFromThePoseFoundAfterTheDelay) {
    scheduler.MoveLocal(t, glm::vec3(3.0f, 0.0f, 0.0f), 1.0f).SetDelay(0.5f);
    Step(0.25f);
    t.SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    // A quarter of the tween has passed after the delay: 1 + (3 - 1) * 0.25 = 1.5. A start taken
    // at creation, before the object was moved, would give 0.75.
    Step(0.5f);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1.5f, 0.0f, 0.0f));
    Step(1.0f);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
}

TEST_F(SchedulerTransformTest, MoveAndRotateWorkInWorldSpaceUnderAParent) {
    // The child has no offset of its own, so its world pose starts as the parent's: x at 10,
    // turned 90 degrees. Halfway to 20 is 15; tweening local values towards the world target would
    // land elsewhere.
    parent.GetTransform().SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    parent.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const glm::quat target = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    scheduler.Move(t, glm::vec3(20.0f, 0.0f, 0.0f), 1.0f);
    scheduler.Rotate(t, target, 1.0f);
    Step(0.5f);
    EXPECT_NEAR(glm::distance(t.Position(), glm::vec3(15.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    // Halfway along the slerp from the parent's 90 degrees to 180 degrees.
    const glm::quat half = glm::angleAxis(glm::radians(135.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so a dot product of either 1 or -1
    // counts as a match.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), half)), 1.0f, 1e-5f);
    Step(0.5f);
    EXPECT_NEAR(glm::distance(t.Position(), glm::vec3(20.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), target)), 1.0f, 1e-5f);
}

TEST_F(SchedulerTransformTest, LocalRotationAndScaleTweens) {
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    scheduler.RotateLocal(t, quarter, 1.0f);
    scheduler.Scale(t, glm::vec3(3.0f, 1.0f, 5.0f), 1.0f);
    Step(0.5f);
    const glm::quat eighth = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), eighth)), 1.0f, 1e-5f);
    // Scale starts at 1 on every axis, so halfway to 3, 1 and 5 is 2, 1 and 3.
    EXPECT_EQ(t.LocalScale(), glm::vec3(2.0f, 1.0f, 3.0f));
}

TEST_F(SchedulerTransformTest, MoveLocalYLeavesTheOtherAxesToOthers) {
    t.SetLocalPosition(glm::vec3(1.0f, -1000.0f, 2.0f));
    scheduler.MoveLocalY(t, 0.0f, 1.0f).SetEase(Ease::OutSine);
    Step(0.5f);
    // Stands in for other code moving x and z in mid-tween, and writes y back unchanged. The tween
    // must keep these new values and not restore the 1 and 2 it started with.
    t.SetLocalPosition(glm::vec3(5.0f, t.LocalPosition().y, 6.0f));
    Step(0.5f);
    // Coming from -1000, a small rounding error in the easing would leave y visibly off zero, so
    // the last frame has to land on the end value itself.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5.0f, 0.0f, 6.0f));
}

TEST_F(SchedulerTransformTest, TransformTweensTargetTheirObjectUnlessTold) {
    int other = 0;
    const TweenId own = scheduler.MoveLocal(t, glm::vec3(1.0f), 1.0f);
    // SetTarget replaces the default target and does not add a second one, so cancelling the
    // object no longer reaches this tween.
    const TweenId redirected = scheduler.Scale(t, glm::vec3(2.0f), 1.0f).SetTarget(&other);
    // The default target is the address of the GameObject, not that of its Transform.
    scheduler.CancelTarget(&object);
    EXPECT_FALSE(scheduler.IsRunning(own));
    EXPECT_TRUE(scheduler.IsRunning(redirected));
    scheduler.CancelTarget(&other);
    EXPECT_FALSE(scheduler.IsRunning(redirected));
}

} // namespace
} // namespace qm
