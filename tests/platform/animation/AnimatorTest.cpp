/*
 * Steps an Animator through its states with Scene::Tick and checks which state it is in, how long
 * it has been there and which entries it announced. Parameters are set between frames and take
 * effect in the next Tick, where transitions are chosen and the clip time moves on. Controllers
 * are built in code, given to an Animator on an object in a Scene, and started with BeginPlay
 * before the first frame. Time left over when a state ends inside a frame is played in the state
 * that follows, so many expected times are remainders.
 */
#include "platform/animation/Animator.hpp"

#include "platform/Log.hpp"
#include "platform/Scene.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// A shopper: idles, walks while "Walking" is set, cheers and bows on triggers, waves only
// while walking.
AnimatorControllerData Shopper() {
    AnimatorControllerData data;
    data.AddBool("Walking").AddTrigger("Wave").AddFloat("Speed").AddInt("Stance");
    data.AddState({"Idle", 2.0f, true});
    data.AddState({"Walk", 1.0f, true});
    // The values are name, length, loop, speed and next state. The next state is where a clip that
    // does not loop goes when it ends, without a transition being declared.
    data.AddState({"Wave", 1.0f, false, 1.0f, "Walk"});
    // AddTriggerState declares a trigger with the state's name as well as the state, and lets that
    // trigger enter it from any state. That is why the tests can call SetTrigger("Cheer") though
    // no AddTrigger names it.
    data.AddTriggerState("Cheer", 2.43f, false, "Idle");
    data.AddTriggerState("Pace", 1.0f, true);
    data.AddTransition("Idle", "Walk").When(AnimatorCondition::Bool("Walking", true)).Duration(0.25f);
    data.AddTransition("Walk", "Idle").When(AnimatorCondition::Bool("Walking", false));
    data.AddTransition("Walk", "Wave").When(AnimatorCondition::Trigger("Wave"));
    return data;
}

// The members are built in the order they are declared, and the constructor relies on it: scene
// must exist before animator is made from it. They are destroyed in reverse, so token goes before
// the list its callback writes to.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(scene.CreateObject("Shopper").AddComponent<Animator>(Shopper())) {
        // Subscribed before BeginPlay, so an entry announced during the start would be recorded
        // too. The first test relies on this to show that the default state is not announced.
        token = animator.OnStateEntered.Subscribe([this](const std::string& s) { entered.push_back(s); });
        scene.BeginPlay();
    }

    void RunFor(float seconds, float frame = 0.125f) {
        // Rounds to the nearest count of frames, because a quotient such as 2.4 / 0.1 may come out
        // just under 24 and cutting it off would lose a frame.
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            scene.Tick(frame);
        }
    }

    Scene scene;
    Animator& animator;
    std::vector<std::string> entered;
    Subscription token;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndKnowsClipLengths) {
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(animator.ClipLength("Cheer"), 2.43f);
    EXPECT_FLOAT_EQ(animator.ClipLength("Walk"), 1.0f);
    // A name without a state gives length 0 and is not an error.
    EXPECT_FLOAT_EQ(animator.ClipLength("Dance"), 0.0f);
    scene.Tick(0.125f);
    EXPECT_TRUE(entered.empty());
}

TEST_F(AnimatorTest, TriggerEntersItsStateOnceAndIsConsumed) {
    animator.SetTrigger("Cheer");
    EXPECT_TRUE(animator.IsTriggerSet("Cheer"));
    scene.Tick(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Cheer");
    EXPECT_FALSE(animator.IsTriggerSet("Cheer"));
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.125f) << "entered at the start of the frame";
    // Long enough to pass the 2.43 s end of "Cheer" and go on in "Idle". A trigger that was not
    // used up would enter "Cheer" again and lengthen the list.
    RunFor(4.0f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Cheer", "Idle"}));
}

struct FrameCase {
    float frame;
};

// The end of the clip must not be rounded to a frame boundary. Whatever the frame length, 2.4 s
// falls short of 2.43 s, and after 2.5 s the 0.07 s beyond the end belongs to "Idle". Play starts
// "Cheer" from zero for every case, so the cases do not affect one another.
TEST_F(AnimatorTest, StateThatDoesNotLoopHandsOverAfterItsLengthWhateverTheFrames) {
    for (const FrameCase& c : {FrameCase{0.1f}, FrameCase{0.05f}, FrameCase{0.02f}}) {
        SCOPED_TRACE(c.frame);
        animator.Play("Cheer");
        RunFor(2.4f, c.frame);
        EXPECT_EQ(animator.CurrentState(), "Cheer");
        // The tolerance allows for the rounding that builds up over as many as 120 added frames.
        EXPECT_NEAR(animator.NormalizedTime(), 2.4f / 2.43f, 1e-4f);
        RunFor(0.1f, c.frame);
        EXPECT_EQ(animator.CurrentState(), "Idle");
        EXPECT_NEAR(animator.StateTime(), 0.07f, 1e-4f) << "the rest of the frame is played in Idle";
    }
}

TEST_F(AnimatorTest, TriggerNoTransitionCouldTakeIsDroppedNotKept) {
    animator.SetTrigger("Wave"); // only a walking shopper waves
    // "Idle" has no transition on this trigger, so the frame clears it. If it were kept, the
    // shopper would wave as soon as it began to walk, and "Wave" would appear in the list below.
    scene.Tick(0.125f);
    EXPECT_FALSE(animator.IsTriggerSet("Wave"));
    animator.SetBool("Walking", true);
    RunFor(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_EQ(entered, std::vector<std::string>{"Walk"});
}

TEST_F(AnimatorTest, BoolTransitionsBlendBetweenStates) {
    animator.SetBool("Walking", true);
    EXPECT_TRUE(animator.GetBool("Walking"));
    scene.Tick(0.125f);
    // The target counts as the current state from the first frame of a blend, while the state
    // being left is available through PreviousState. The blend lasts 0.25 s, so one frame of 0.125
    // s is half of it and the second completes it.
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.PreviousState(), "Idle");
    EXPECT_FLOAT_EQ(animator.TransitionProgress(), 0.5f);
    scene.Tick(0.125f);
    EXPECT_FALSE(animator.IsInTransition());
    RunFor(1.0f);
    EXPECT_EQ(animator.CurrentState(), "Walk") << "a bool keeps holding, it is not consumed";

    animator.SetBool("Walking", false);
    scene.Tick(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.IsInTransition()) << "that transition has no blend";
}

// One condition with the values given to the four parameters before a single frame. The fields
// flag, integer, real and trigger go to "B", "I", "F" and "T", and taken says whether the
// transition should happen.
struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    bool flag;
    int integer;
    float real;
    bool trigger;
    bool taken;
};

TEST(AnimatorConditionTest, EachConditionComparesItsParameter) {
    using C = AnimatorCondition;
    // The float and int cases lie on both sides of the limit and on it. 0.5 has an exact float
    // value, so the "equal" cases really test that Greater and Less are strict.
    const ConditionCase cases[] = {
        {"trigger set", C::Trigger("T"), false, 0, 0, true, true},
        {"trigger unset", C::Trigger("T"), false, 0, 0, false, false},
        {"bool is true", C::Bool("B", true), true, 0, 0, false, true},
        {"bool is not true", C::Bool("B", true), false, 0, 0, false, false},
        {"bool is false", C::Bool("B", false), false, 0, 0, false, true},
        {"float above", C::Greater("F", 0.5f), false, 0, 0.6f, false, true},
        {"float equal is not above", C::Greater("F", 0.5f), false, 0, 0.5f, false, false},
        {"float below", C::Less("F", 0.5f), false, 0, 0.4f, false, true},
        {"float equal is not below", C::Less("F", 0.5f), false, 0, 0.5f, false, false},
        {"int equal", C::IntEquals("I", 2), false, 2, 0, false, true},
        {"int other", C::IntEquals("I", 2), false, 3, 0, false, false},
        {"int not equal", C::IntNotEquals("I", 2), false, 3, 0, false, true},
        {"int not equal but equal", C::IntNotEquals("I", 2), false, 2, 0, false, false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorControllerData data;
        data.AddTrigger("T").AddBool("B").AddInt("I").AddFloat("F");
        data.AddState({"A", 1.0f, true});
        data.AddState({"B", 1.0f, true});
        data.AddTransition("A", "B").When(c.condition);
        // A new scene for every case keeps a trigger or a state from carrying over into the next
        // one.
        Scene scene;
        Animator& animator = scene.CreateObject("x").AddComponent<Animator>(data);
        scene.BeginPlay();
        animator.SetBool("B", c.flag);
        animator.SetInt("I", c.integer);
        animator.SetFloat("F", c.real);
        if (c.trigger) {
            animator.SetTrigger("T");
        }
        scene.Tick(0.125f);
        EXPECT_EQ(animator.CurrentState(), c.taken ? "B" : "A");
    }
}

TEST(AnimatorExitTimeTest, ExitTimeWaitsForItsShareOfTheClipAndForItsConditions) {
    AnimatorControllerData data;
    data.AddBool("Done");
    data.AddState({"Bow", 2.0f, true, 2.0f}); // a 2 s clip played at double speed
    data.AddState({"Stand", 1.0f, true});
    data.AddState({"Idle", 1.0f, true});
    // An exit time is a share of the clip's length, not seconds. For the 2 s "Bow", 0.5 means 1
    // clip second, which double speed reaches after 0.5 s of frames.
    data.AddTransition("Bow", "Stand").ExitTime(0.5f).When(AnimatorCondition::Bool("Done", true));
    // With no condition, reaching the exit time is enough to leave.
    data.AddTransition("Stand", "Idle").ExitTime(0.75f);
    Scene scene;
    Animator& animator = scene.CreateObject("x").AddComponent<Animator>(data);
    scene.BeginPlay();

    scene.Tick(0.25f);
    animator.SetBool("Done", true);
    scene.Tick(0.125f); // 0.75 clip seconds: short of half the clip
    EXPECT_EQ(animator.CurrentState(), "Bow");
    scene.Tick(0.25f); // half the clip is reached 0.125 s into this frame
    EXPECT_EQ(animator.CurrentState(), "Stand");
    EXPECT_NEAR(animator.StateTime(), 0.125f, 1e-5f);
    // "Stand" already has 0.125 s from the frame that entered it, so these two frames bring it to
    // 0.625 s, short of its exit at 0.75 s.
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Stand");
    scene.Tick(0.25f); // 0.75 of Stand is reached 0.125 s into this frame
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_NEAR(animator.StateTime(), 0.125f, 1e-5f);
}

TEST(AnimatorExitTimeTest, ConditionThatComesTrueAfterTheExitTimeIsTakenAtOnce) {
    AnimatorControllerData data;
    data.AddBool("Done");
    data.AddState({"Bow", 1.0f, true});
    data.AddState({"Idle", 1.0f, true});
    data.AddTransition("Bow", "Idle").ExitTime(0.5f).When(AnimatorCondition::Bool("Done", true));
    Scene scene;
    Animator& animator = scene.CreateObject("x").AddComponent<Animator>(data);
    scene.BeginPlay();
    // Six frames make 1.5 s, so the looping clip has passed its exit time once and begun a second
    // round while "Done" is false. A missed exit time does not move the state on by itself.
    for (int i = 0; i < 6; ++i) {
        scene.Tick(0.25f);
    }
    EXPECT_EQ(animator.CurrentState(), "Bow");
    animator.SetBool("Done", true);
    scene.Tick(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

// One animator of the given controller in a scene of its own, started, noting each state it enters.
struct StartedAnimator {
    // The callback keeps the address of this object, so a copy or a moved object would still write
    // to the first one's list. The list is declared before token and therefore exists when the
    // subscription is made.
    explicit StartedAnimator(const AnimatorControllerData& data)
        : animator(scene.CreateObject("x").AddComponent<Animator>(data)),
          token(animator.OnStateEntered.Subscribe([this](const std::string& s) { entered.push_back(s); })) {
        scene.BeginPlay();
    }
    Scene scene;
    Animator& animator;
    std::vector<std::string> entered;
    Subscription token;
};

struct DoneCase {
    const char* done; // "Done" as set before each 0.125 s frame, set every frame as the game does
    const char* entered;
    float stateTime;
};

TEST(AnimatorExitTimeTest, ExitTimeTakesItsConditionAsItStandsOnEachFrame) {
    // Ten frames make 1.25 s, with the exit time at 0.5 s and the clip's end at 1 s. In the third
    // case "Done" is first set after six frames, at 0.75 s, which leaves 0.5 s in "Idle". In the
    // fourth it returns after five, at 0.625 s, which leaves 0.625 s. In the second, "Stand" gets
    // the 0.25 s after the clip's end.
    const DoneCase cases[] = {
        {"0011111111", "Idle", 0.75f},  // set before the exit time: taken when it comes due
        {"0010000000", "Stand", 0.25f}, // set and cleared before it: the clip runs to its end
        {"0000001111", "Idle", 0.5f},   // set after it: taken at once
        {"1110011111", "Idle", 0.625f}, // cleared over the exit time, then set again
    };
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.done);
        AnimatorControllerData data;
        data.AddBool("Done");
        // Not looping and going on to "Stand" makes a missed exit visible: the run ends in a
        // different state from the one the exit leads to.
        data.AddState({"Bow", 1.0f, false, 1.0f, "Stand"});
        data.AddState({"Stand", 1.0f, true});
        data.AddState({"Idle", 1.0f, true});
        data.AddTransition("Bow", "Idle").ExitTime(0.5f).When(AnimatorCondition::Bool("Done", true));
        StartedAnimator run(data);
        for (const char* d = c.done; *d != '\0'; ++d) {
            run.animator.SetBool("Done", *d == '1');
            run.scene.Tick(0.125f);
        }
        EXPECT_EQ(run.entered, std::vector<std::string>{c.entered});
        EXPECT_FLOAT_EQ(run.animator.StateTime(), c.stateTime);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsReplayGesturesButNotLoops) {
    animator.SetBool("Walking", true);
    scene.Tick(0.125f);
    animator.SetTrigger("Cheer"); // from any state, before Walk's own transitions
    // Now both the trigger and the way from "Walk" to "Idle" are open in the same frame. The list
    // at the end holds no "Idle", which shows that the trigger won.
    animator.SetBool("Walking", false);
    scene.Tick(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Cheer");
    RunFor(1.0f);
    animator.SetTrigger("Cheer");
    scene.Tick(0.125f);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.125f) << "a gesture starts over";

    animator.SetTrigger("Pace");
    RunFor(0.5f);
    // "Pace" loops, so asking for it again neither resets its time nor announces a second entry:
    // 0.5 s plus this frame gives 0.625 s. "Cheer" does not loop, and so it is listed twice.
    animator.SetTrigger("Pace");
    scene.Tick(0.125f);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.625f) << "a loop carries on";
    EXPECT_EQ(entered, (std::vector<std::string>{"Walk", "Cheer", "Cheer", "Pace"}));
}

TEST(AnimatorOrderTest, StatesThatEndWithinOneFrameAreEnteredInOrder) {
    AnimatorControllerData data;
    data.AddTrigger("Go");
    data.AddState({"Rest", 1.0f, true});
    data.AddState({"A", 0.05f, false, 1.0f, "B"});
    data.AddState({"B", 0.05f, false, 1.0f, "C"});
    data.AddState({"C", 1.0f, true});
    data.AddAnyStateTransition("A").When(AnimatorCondition::Trigger("Go"));
    StartedAnimator run(data);
    run.animator.SetTrigger("Go");
    // One frame of 0.25 s covers "A" and "B" at 0.05 s apiece and leaves 0.15 s for "C". A state
    // that starts and ends inside the frame is still announced.
    run.scene.Tick(0.25f);
    EXPECT_EQ(run.entered, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NEAR(run.animator.StateTime(), 0.15f, 1e-5f);
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndStartingValues) {
    animator.SetBool("Walking", true);
    animator.SetFloat("Speed", 2.5f);
    scene.Tick(0.125f);
    // The checks follow without a Tick, so Rebind has to take effect at once. "Speed" was declared
    // without a starting value and goes back to 0.
    animator.Rebind();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("Walking"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsReportedAndChangesNothing) {
    std::vector<std::string> lines;
    // SetLogSink returns the sink it replaces. It must be put back before the test ends, because
    // the new one writes to a local list.
    LogSink old = SetLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    animator.SetTrigger("Walking");
    animator.SetBool("Runing", true);
    // Reading with the wrong type is reported just as writing is, and gives false.
    const bool cheer = animator.GetBool("Cheer");
    SetLogSink(old);
    EXPECT_FALSE(cheer);
    EXPECT_FALSE(animator.GetBool("Walking"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Animator on 'Shopper': 'Walking' is a bool, not a trigger",
                                               "Animator on 'Shopper': no parameter 'Runing'",
                                               "Animator on 'Shopper': 'Cheer' is a trigger, not a bool"}));
}

} // namespace
} // namespace qm
