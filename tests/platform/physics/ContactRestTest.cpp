#include "PhysicsTestWorld.hpp"
#include "platform/physics/ContactTracker.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace qm::test {
namespace {

using Entries = std::vector<std::string>;
using Phase = ContactTracker::Phase;

// One step of a pair of colliders: whether it was seen touching, whether both sat the step out,
// and whether one of them was woken before the step.
struct PairStep {
    bool seen;
    bool satOut;
    bool wokenBefore = false;
};

struct RestCase {
    const char* name;
    bool trigger;
    std::vector<PairStep> steps;
    Entries events; // "step:phase"
    bool heldAtTheEnd;
};

const char* PhaseName(Phase p) {
    return p == Phase::Enter ? "enter" : p == Phase::Stay ? "stay" : "exit";
}

class ContactRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ContactRestTest, APairAtRestKeepsTouchingSilentlyAndEndsOnlyOnceLookedAtAgain) {
    PhysicsTestWorld t;
    auto& a = *t.StaticBox("a", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f)).GetComponent<BoxCollider>();
    auto& b = *t.StaticBox("b", {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f)).GetComponent<BoxCollider>();
    ContactTracker tracker;
    Entries events;
    const RestCase& c = GetParam();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const PairStep& step = c.steps[i];
        if (step.wokenBefore) {
            tracker.Wake(2);
        }
        tracker.BeginStep();
        if (step.seen) {
            tracker.Observe(1, a, 2, b, c.trigger, glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, 0.0f));
        }
        const bool satOut = step.satOut;
        for (const ContactTracker::Event& e :
             tracker.FinishStep([satOut](const Collider&, const Collider&) { return satOut; })) {
            events.push_back(std::to_string(i) + ":" + PhaseName(e.phase));
        }
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(tracker.Has({1, 2, c.trigger}), c.heldAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactRestTest,
    ::testing::Values(
        RestCase{
            "rests_without_an_exit", false, {{true, false}, {false, true}, {false, true}}, {"0:enter"}, true},
        RestCase{
            "seen_again_carries_on", false, {{true, false}, {false, true}, {true, false}}, {"0:enter"}, true},
        RestCase{"woken_and_not_seen_ends",
                 false,
                 {{true, false}, {false, true}, {false, false, true}},
                 {"0:enter", "2:exit"},
                 false},
        RestCase{"woken_and_seen_carries_on",
                 false,
                 {{true, false}, {false, true}, {true, false, true}, {true, false}},
                 {"0:enter"},
                 true},
        RestCase{
            "unseen_while_awake_ends", false, {{true, false}, {false, false}}, {"0:enter", "1:exit"}, false},
        // Triggers are told every step they touch, so theirs never rest.
        RestCase{"trigger_never_rests",
                 true,
                 {{true, false}, {true, true}, {false, true}},
                 {"0:enter", "1:stay", "2:exit"},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactRestTest, ForgettingAColliderEndsItsResting) {
    PhysicsTestWorld t;
    auto& a = *t.StaticBox("a", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f)).GetComponent<BoxCollider>();
    auto& b = *t.StaticBox("b", {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f)).GetComponent<BoxCollider>();
    ContactTracker tracker;
    tracker.BeginStep();
    tracker.Observe(1, a, 2, b, false, glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, 0.0f));
    tracker.FinishStep();
    tracker.BeginStep();
    EXPECT_TRUE(tracker.FinishStep([](const Collider&, const Collider&) { return true; }).empty());
    ASSERT_EQ(tracker.RestingCount(), 1u);
    const std::vector<ContactTracker::Event> exits = tracker.Forget(1);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].phase, Phase::Exit);
    EXPECT_EQ(tracker.PairCount(), 0u);
    // The other collider's list of resting pairs went with it.
    tracker.Wake(2);
    EXPECT_EQ(tracker.PairCount(), 0u);
}

// In the world: a pile asleep on the floor is told nothing more, and a box whose floor is moved
// from under it while it sleeps is told it left and falls.
TEST(ContactRestTest, ASleepingPileStaysQuietUntilItsFloorMovesAway) {
    PhysicsTestWorld t;
    GameObject& floor = t.Floor();
    auto& bottomLog = t.DynamicBox("bottom", {0.0f, 0.3f, 0.0f}).AddComponent<ContactLog>();
    GameObject& top = t.DynamicBox("top", {0.0f, 0.85f, 0.0f});
    auto& topLog = top.AddComponent<ContactLog>();
    t.Run(200);
    ASSERT_TRUE(top.GetComponent<Rigidbody>()->IsSleeping());
    const Entries bottomBefore = bottomLog.entries;
    EXPECT_EQ(topLog.entries, (Entries{"collision-enter:bottom"}));
    t.Run(100);
    EXPECT_EQ(bottomLog.entries, bottomBefore);
    EXPECT_EQ(topLog.entries, (Entries{"collision-enter:bottom"}));

    floor.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
    t.Run(40);
    EXPECT_NE(std::find(bottomLog.entries.begin(), bottomLog.entries.end(), "collision-exit:Floor"),
              bottomLog.entries.end());
    EXPECT_LT(top.GetTransform().Position().y, -1.0f);
}

// Asleep for long, a body is still moved by what wakes it, and its place is written back again.
TEST(ContactRestTest, ABodyLongAsleepMovesAgainWhenWoken) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& box = t.DynamicBox("box", {0.0f, 0.3f, 0.0f});
    auto& body = *box.GetComponent<Rigidbody>();
    t.Run(300);
    ASSERT_TRUE(body.IsSleeping());
    const glm::vec3 rest = box.GetTransform().Position();
    body.SetVelocity({2.0f, 3.0f, 0.0f});
    t.Run(10);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(box.GetTransform().Position().x, rest.x + 0.2f);
    t.Run(300);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(box.GetTransform().Position().y, 0.25f, 0.02f);
    // At rest the drawn pose is the resting one, whatever the blend between steps.
    EXPECT_EQ(body.InterpolatedPose(0.3f).position, box.GetTransform().Position());
}

} // namespace
} // namespace qm::test
