/*
 * Checks how a Rigidbody moves, sleeps and wakes when stepped in a small test world. Each test
 * builds its objects, runs a fixed number of steps and compares transforms, velocities and ray
 * hits with values worked out by hand. Parameterised suites cover resting shapes, force modes,
 * drag, frozen rotation and the ways a support can go away. Changes made through a transform or a
 * body are mostly judged after a further step, since the step is what carries them into the
 * simulation.
 */
#include "PhysicsTestWorld.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qm::test {
namespace {

struct BodyRestCase {
    const char* name;
    ColliderShape::Kind kind;
    // Half the shape's height: a 0.5 box gives 0.25, a sphere of radius 0.3 gives 0.3, and a
    // capsule 1.0 high gives 0.5.
    float restHeight; // of the body's origin above the floor's top
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const BodyRestCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsRestTest : public ::testing::TestWithParam<BodyRestCase> {};

TEST_P(PhysicsRestTest, DroppedBodyComesToRestOnTheFloor) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& body = t.GetScene().CreateObject("body");
    body.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    switch (GetParam().kind) {
    case ColliderShape::Kind::Box:
        body.AddComponent<BoxCollider>(glm::vec3(0.5f));
        break;
    case ColliderShape::Kind::Sphere:
        body.AddComponent<SphereCollider>(0.3f);
        break;
    case ColliderShape::Kind::Capsule:
        body.AddComponent<CapsuleCollider>(0.25f, 1.0f);
        break;
    }
    auto& rb = body.AddComponent<Rigidbody>(2.0f);
    rb.SetFrozenRotation(glm::bvec3(true)); // a capsule stands; the others do not care

    // Four seconds at 0.02 s a step: the fall takes about 0.6 s, and the rest is time to settle
    // and fall asleep.
    t.Run(200);

    EXPECT_NEAR(body.GetTransform().Position().y, GetParam().restHeight, 0.02f);
    EXPECT_NEAR(glm::length(rb.Velocity()), 0.0f, 0.05f);
    EXPECT_TRUE(rb.IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsRestTest,
                         ::testing::Values(BodyRestCase{"Box", ColliderShape::Kind::Box, 0.25f},
                                           BodyRestCase{"Sphere", ColliderShape::Kind::Sphere, 0.3f},
                                           BodyRestCase{"Capsule", ColliderShape::Kind::Capsule, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBodyTest, KinematicBodyHoldsStillAndFollowsItsTransform) {
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 2.0f, 0.0f});
    box.GetComponent<Rigidbody>()->SetKinematic(true);
    // One second, in which a falling body would drop nearly 5 m. The position is compared exactly,
    // because a kinematic body must not drift at all.
    t.Run(50);
    EXPECT_EQ(box.GetTransform().Position(), glm::vec3(0.0f, 2.0f, 0.0f));

    box.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    t.Run(1);
    const auto hit = t.World().Raycast({{3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &box);
    // The box's centre is at 1.0 and its half height is 0.25, so a ray from above meets its top at
    // 1.25.
    EXPECT_NEAR(hit->point.y, 1.25f, 1e-3f);
    // There is no floor here, so a hit at the old place could only be a collider left behind.
    EXPECT_FALSE(t.World().Raycast({{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f).has_value());
}

TEST(PhysicsBodyTest, BodyMadeKinematicMidFallStops) {
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 10.0f, 0.0f});
    auto& rb = *box.GetComponent<Rigidbody>();
    t.Run(20);
    // After 0.4 s of falling the speed is about 3.9 m/s, so there is real motion for the switch to
    // stop.
    ASSERT_LT(rb.Velocity().y, -3.0f);

    rb.SetKinematic(true);
    const glm::vec3 stopped = box.GetTransform().Position();
    t.Run(50);
    EXPECT_EQ(box.GetTransform().Position(), stopped);
    EXPECT_EQ(rb.Velocity(), glm::vec3(0.0f));

    rb.SetKinematic(false); // let go: falls again, from rest
    EXPECT_EQ(rb.Velocity(), glm::vec3(0.0f));
    // A fall from rest covers about 0.2 m in these 0.2 s, twice what the next check asks for.
    t.Run(10);
    EXPECT_LT(box.GetTransform().Position().y, stopped.y - 0.1f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    glm::vec3 push;
    glm::vec3 velocityAfterOneStep; // for a 2 kg body without gravity, one 0.02 s step
};

void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsForceTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForceTest, PushChangesVelocityByItsMode) {
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 5.0f, 0.0f}, 0.5f, 2.0f);
    auto& rb = *box.GetComponent<Rigidbody>();
    // Without gravity the push is the only thing that changes the velocity.
    rb.SetUseGravity(false);
    t.Run(1);

    rb.AddForce(GetParam().push, GetParam().mode);
    t.Run(1);

    const glm::vec3 v = rb.Velocity();
    EXPECT_NEAR(v.x, GetParam().velocityAfterOneStep.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().velocityAfterOneStep.y, 1e-4f);
    // The step updates the velocity first and then moves by the new one: at 2 m/s the box is 0.04
    // m further on after a single step.
    EXPECT_NEAR(box.GetTransform().Position().x, v.x * PhysicsTestWorld::kStep, 1e-4f);
}

// With 2 kg and 0.02 s: an impulse of 4 gives 4 / 2 = 2, a velocity change of 4 gives 4 whatever
// the mass, a force of 100 gives 100 * 0.02 / 2 = 1, and an acceleration of 100 gives 100 * 0.02 =
// 2.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsForceTest,
    ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
                      ForceCase{"Force", ForceMode::Force, {100, 0, 0}, {1, 0, 0}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, {100, 0, 0}, {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class PhysicsDragTest : public ::testing::TestWithParam<float> {};

// Each step divides the velocity by 1 + drag * step. With drag 5 the divisor is 1.1, so 10 becomes
// about 9.09 after one step and about 3.86 after ten. Drag 0 must leave it at 10.
TEST_P(PhysicsDragTest, DragSlowsABodyByOnePlusDragTimesTheStep) {
    const float drag = GetParam();
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 5.0f, 0.0f});
    auto& rb = *box.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetDrag(drag);
    rb.SetVelocity({10.0f, 0.0f, 0.0f});
    t.Run(1);
    EXPECT_NEAR(rb.Velocity().x, 10.0f / (1.0f + drag * PhysicsTestWorld::kStep), 1e-3f);
    // Nine more steps make ten in all, which is the exponent below.
    t.Run(9);
    EXPECT_NEAR(rb.Velocity().x, 10.0f / std::pow(1.0f + drag * PhysicsTestWorld::kStep, 10.0f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsDragTest, ::testing::Values(0.0f, 1.0f, 5.0f));

class PhysicsFreezeTest : public ::testing::TestWithParam<bool> {};

TEST_P(PhysicsFreezeTest, FrozenRotationKeepsACapsuleUprightWhenPushed) {
    const bool frozen = GetParam();
    PhysicsTestWorld t;
    t.Floor();
    GameObject& player = t.GetScene().CreateObject("player");
    // Half of the capsule's 1.8 height, so it starts standing on the floor.
    player.GetTransform().SetPosition({0.0f, 0.9f, 0.0f});
    player.AddComponent<CapsuleCollider>(0.3f, 1.8f);
    auto& rb = player.AddComponent<Rigidbody>(1.0f);
    rb.SetFrozenRotation(glm::bvec3(frozen));
    t.Run(5);

    // The push acts 0.8 above the centre, so it turns the capsule as well as moving it. Applied at
    // the centre it would not tell the frozen case from the free one.
    rb.AddForceAtPosition({3.0f, 0.0f, 0.0f}, player.GetTransform().Position() + glm::vec3(0.0f, 0.8f, 0.0f),
                          ForceMode::Impulse);
    t.Run(25);

    EXPECT_GT(player.GetTransform().Position().x, 0.2f);
    // This is the cosine of the tilt: 0.9999 allows under one degree, while 0.95 needs more than
    // about 18 degrees.
    const float upright = player.GetTransform().Up().y;
    if (frozen) {
        EXPECT_GT(upright, 0.9999f);
    } else {
        EXPECT_LT(upright, 0.95f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFreezeTest, ::testing::Bool());

TEST(PhysicsBodyTest, SettingTheTransformTeleportsADynamicBody) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& box = t.DynamicBox("box", {0.0f, 0.25f, 0.0f});
    t.Run(150);
    // The box has to be asleep first, as the point is that setting its transform also wakes it.
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());

    box.GetTransform().SetPosition({5.0f, 3.0f, 0.0f});
    t.Run(1);
    EXPECT_NEAR(box.GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_LT(box.GetTransform().Position().y, 3.0f); // falling from there
    t.Run(100);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.25f, 0.02f);
    // A ray down through the old place must reach the floor, which shows that the collider went
    // along with the transform.
    const auto left = t.World().Raycast({{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->object->Name(), "Floor");
}

TEST(PhysicsBodyTest, KinematicMoveReachesItsTargetAtTheMatchingSpeed) {
    PhysicsTestWorld t;
    GameObject& pusher = t.DynamicBox("pusher", {0.0f, 1.0f, 0.0f});
    auto& rb = *pusher.GetComponent<Rigidbody>();
    rb.SetKinematic(true);
    t.Run(1);

    rb.MovePosition({0.1f, 1.0f, 0.0f});
    EXPECT_EQ(pusher.GetTransform().Position().x, 0.0f); // moves in the step, not before
    t.Run(1);
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.1f, 1e-6f);
    // The body covers 0.1 m in one 0.02 s step, so it reports 5 m/s for that step.
    EXPECT_NEAR(rb.Velocity().x, 0.1f / PhysicsTestWorld::kStep, 1e-3f);
}

TEST(PhysicsBodyTest, MovingKinematicBodyPushesADynamicOne) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& crate = t.DynamicBox("crate", {1.0f, 0.25f, 0.0f});
    GameObject& pusher = t.DynamicBox("pusher", {0.0f, 0.3f, 0.0f}, 0.5f);
    auto& rb = *pusher.GetComponent<Rigidbody>();
    rb.SetKinematic(true);
    t.Run(50);
    for (int i = 1; i <= 50; ++i) {
        // Targets advance 0.04 m a step, or 2 m/s, and end at x = 2. Moving step by step lets the
        // pusher meet the crate and shove it, where one long jump would not follow the path
        // between.
        rb.MovePosition({0.04f * static_cast<float>(i), 0.3f, 0.0f});
        t.Run(1);
    }
    // Both boxes have a half width of 0.25, so a pusher at 2.0 puts the crate's centre at 2.5 or
    // beyond. The bound leaves 0.1 for overlap in the contact.
    EXPECT_GT(crate.GetTransform().Position().x, 2.4f);
}

TEST(PhysicsBodyTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 10.0f, 0.0f});
    auto& rb = *box.GetComponent<Rigidbody>();
    rb.SetInterpolate(true);
    t.Run(10);
    const float before = box.GetTransform().Position().y;
    t.Run(1);
    const float after = box.GetTransform().Position().y;
    ASSERT_LT(after, before);

    // A blend of 0 is the pose before the last step, 1 is the pose after it, and 0.5 is their
    // mean.
    EXPECT_NEAR(rb.InterpolatedPose(0.0f).position.y, before, 1e-5f);
    EXPECT_NEAR(rb.InterpolatedPose(0.5f).position.y, 0.5f * (before + after), 1e-5f);
    EXPECT_NEAR(rb.InterpolatedPose(1.0f).position.y, after, 1e-5f);
    rb.SetInterpolate(false);
    // With interpolation off the blend is ignored, and even 0 gives the latest pose.
    EXPECT_EQ(rb.InterpolatedPose(0.0f).position.y, after);
}

TEST(PhysicsBodyTest, BodyDisabledAndEnabledAgainKeepsItsVelocityAndTakesTheTransformPose) {
    PhysicsTestWorld t;
    GameObject& box = t.DynamicBox("box", {0.0f, 10.0f, 0.0f});
    auto& rb = *box.GetComponent<Rigidbody>();
    t.Run(10);
    const glm::vec3 velocity = rb.Velocity();

    box.SetActive(false);
    EXPECT_FALSE(rb.InWorld());
    box.GetTransform().SetPosition({4.0f, 20.0f, 0.0f});
    // These steps pass while the body is out of the world, so they must change neither its
    // velocity nor the pose just set.
    t.Run(10);
    box.SetActive(true);
    EXPECT_EQ(rb.Velocity(), velocity);
    t.Run(1);
    EXPECT_NEAR(box.GetTransform().Position().x, 4.0f, 1e-4f);
    // One step at the kept speed, about 2 m/s downwards, moves it some 0.04 m. The tolerance takes
    // in the little that gravity adds during that step.
    EXPECT_NEAR(box.GetTransform().Position().y, 20.0f + velocity.y * PhysicsTestWorld::kStep, 0.02f);
}

TEST(PhysicsBodyTest, LayersThatDoNotCollidePassThroughEachOther) {
    for (const bool collide : {true, false}) {
        PhysicsTestWorld t;
        t.World().SetLayerCollision(7, 0, collide);
        t.Floor(0);
        GameObject& box = t.DynamicBox("box", {0.0f, 1.0f, 0.0f});
        box.SetLayer(7);
        // In 1.2 s a box that meets no floor falls about 7 m and ends well below zero, while one
        // that is held rests at 0.25. The sign of its height therefore tells the two apart.
        t.Run(60);
        EXPECT_EQ(box.GetTransform().Position().y > 0.0f, collide) << "collide=" << collide;
    }
}

// Ways the support under a sleeping box goes, on a stand that is a static slab or a plank on a
// kinematic body (as items sit in a shelf), and a box that was kinematic before it was let go.
struct SupportCase {
    const char* name;
    bool plankOnABody;
    bool boxWasKinematic;
    // Called once the box sleeps. It gets the plank itself, never the stand that may carry it.
    std::function<void(GameObject& plank)> take;
};

void PrintTo(const SupportCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsSupportTest : public ::testing::TestWithParam<SupportCase> {};

// The box must be asleep on the plank before the support goes, because a sleeping body is not
// simulated and has to be woken by the change beneath it.
TEST_P(PhysicsSupportTest, SleepingBoxFallsWhenWhatItRestsOnGoes) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject* plank = nullptr;
    if (GetParam().plankOnABody) {
        GameObject& stand = t.GetScene().CreateObject("stand");
        stand.AddComponent<Rigidbody>().SetKinematic(true);
        plank = &t.GetScene().CreateObject("plank");
        plank->GetTransform().SetParent(&stand.GetTransform());
        plank->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        plank->AddComponent<BoxCollider>(glm::vec3(1.0f, 0.1f, 1.0f));
        // A second collider on the same object, inside the plank.
        plank->AddComponent<BoxCollider>(glm::vec3(0.1f)).SetTrigger(true);
    } else {
        plank = &t.StaticBox("plank", {0.0f, 1.0f, 0.0f}, {1.0f, 0.1f, 1.0f});
    }
    GameObject& box = t.DynamicBox("box", {0.0f, 1.4f, 0.0f});
    auto& body = *box.GetComponent<Rigidbody>();
    if (GetParam().boxWasKinematic) {
        body.SetKinematic(true);
        t.Run(5);
        // Let go just above the plank, the box drops onto it as an ordinary body and must still
        // notice later that the plank goes.
        body.SetKinematic(false);
    }
    t.Run(250);
    ASSERT_TRUE(body.IsSleeping());
    // The plank's top is at 1.0 + 0.05 and the box's half height is 0.25, so it rests at 1.3.
    ASSERT_NEAR(box.GetTransform().Position().y, 1.3f, 0.02f);

    GetParam().take(*plank);
    // One second: the fall to the floor takes about 0.46 s, so the box has landed but has not lain
    // still long enough to sleep again.
    t.Run(50);

    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(box.GetTransform().Position().y, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSupportTest,
    ::testing::Values(SupportCase{"SlabSwitchedOff", false, false,
                                  [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); }},
                      SupportCase{"SlabMovedAway", false, false,
                                  [](GameObject& p) {
                                      p.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
                                  }},
                      SupportCase{"SlabSwitchedOffUnderALetGoBox", false, true,
                                  [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); }},
                      SupportCase{"PlankDeactivated", true, false, [](GameObject& p) { p.SetActive(false); }},
                      SupportCase{"PlankTakenOffItsBody", true, false,
                                  [](GameObject& p) {
                                      p.GetTransform().SetParent(nullptr);
                                      p.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
                                  }},
                      // The sensor leaving must not hide the plank's own move off its body.
                      SupportCase{"PlankTakenOffItsBodyAsItsSensorGoes", true, false,
                                  [](GameObject& p) {
                                      std::vector<Collider*> colliders;
                                      p.GetComponentsInChildren(colliders);
                                      // The sensor was added after the plank's solid collider, so
                                      // it is the last one found.
                                      colliders.back()->SetEnabled(false);
                                      p.GetTransform().SetParent(nullptr);
                                      p.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
                                  }},
                      SupportCase{"PlankMovedWithinItsBody", true, true,
                                  [](GameObject& p) {
                                      // The stand stays where it is and only the plank's place on
                                      // it changes. Five metres along z takes a plank 1 m deep
                                      // clear of the box, at the same height.
                                      p.GetTransform().SetLocalPosition({0.0f, 1.0f, 5.0f});
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test
