#include "render/FigureMotion.hpp"

#include "game/customers/CustomerTemplates.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/RenderList.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "render/FigureBatches.hpp"
#include "render/ShapeMeshes.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>

namespace qm {
namespace {

constexpr float kHip = 0.88f;
constexpr float kKnee = 0.47f;

FigureMotion::Input In(std::string_view state, float stateTime, float normalized, float speed = 0.0f) {
    FigureMotion::Input in;
    in.state = state;
    in.stateTime = stateTime;
    in.normalizedTime = normalized;
    in.speed = speed;
    in.seconds = 12.3f;
    in.hipY = kHip;
    in.kneeY = kKnee;
    return in;
}

// Heights of the two soles when the body stands in the pose: the mesh shader's forward swing
// of the thigh about the hip, then of the shin about the knee.
glm::vec2 FeetHeights(const FigurePose& p) {
    auto foot = [&](float hip, float knee) {
        return p.lift + kHip - (kHip - kKnee) * std::cos(hip) - kKnee * std::cos(hip + knee);
    };
    return {foot(p.legs.x, p.legs.z), foot(p.legs.y, p.legs.w)};
}

TEST(FigureMotionTest, WalkingSwingsOppositeLimbsWiderTheFasterItGoes) {
    float previous = -1.0f;
    for (float speed : {0.0f, 0.5f, 1.0f, FigureMotion::kStrideSpeed}) {
        SCOPED_TRACE(speed);
        // A quarter of the cycle: the left leg is furthest forward.
        const FigurePose p = FigureMotion::Pose(In("Walk", 3.25f, 0.25f, speed));
        EXPECT_GT(p.legs.x, previous);
        EXPECT_NEAR(p.legs.y, -p.legs.x, 1e-5f);
        if (speed > 0.0f) {
            EXPECT_GT(p.legs.x, 0.05f);
            EXPECT_LT(p.arms.x, 0.0f); // the left arm swings back against the left leg
            EXPECT_GT(p.arms.y, 0.0f);
        }
        previous = p.legs.x;
    }
    // Half a cycle on, the stride has changed sides.
    const FigurePose later = FigureMotion::Pose(In("Walk", 3.75f, 0.75f, 1.3f));
    EXPECT_LT(later.legs.x, -0.05f);
}

TEST(FigureMotionTest, TheStandingFootStaysOnTheFloor) {
    const FigureMotion::Input cases[] = {In("Walk", 0.1f, 0.1f, 1.3f), In("Walk", 0.4f, 0.4f, 1.3f),
                                         In("Walk", 0.8f, 0.8f, 0.7f), In("Sit", 1.0f, 0.5f),
                                         In("EnterLow", 1.25f, 1.0f),  In("Idle", 0.5f, 0.25f)};
    for (const FigureMotion::Input& in : cases) {
        SCOPED_TRACE(std::string(in.state) + " at " + std::to_string(in.stateTime));
        const glm::vec2 feet = FeetHeights(FigureMotion::Pose(in));
        EXPECT_NEAR(std::min(feet.x, feet.y), 0.0f, 0.01f);
        EXPECT_GT(std::max(feet.x, feet.y), -0.01f);
    }
}

TEST(FigureMotionTest, AReachRaisesTheRightArmToTheSlotsHeightAndTheExitLowersIt) {
    const float low = FigureMotion::Pose(In("EnterLow", 2.0f, 1.0f)).arms.y;
    const float mid = FigureMotion::Pose(In("EnterMid", 2.0f, 1.0f)).arms.y;
    const float high = FigureMotion::Pose(In("EnterHigh", 2.0f, 1.0f)).arms.y;
    EXPECT_GT(low, 0.4f);
    EXPECT_GT(mid, low + 0.3f);
    EXPECT_GT(high, 2.0f); // above the shoulder
    EXPECT_LT(FigureMotion::Pose(In("EnterHigh", 0.0f, 0.0f)).arms.y, 0.1f);
    for (const char* exit : {"ExitLow", "ExitMid", "ExitHigh"}) {
        SCOPED_TRACE(exit);
        EXPECT_LT(FigureMotion::Pose(In(exit, 1.0f, 1.0f)).arms.y, 0.1f);
    }
}

TEST(FigureMotionTest, GesturesMoveTheirOwnParts) {
    const FigurePose idle = FigureMotion::Pose(In("Idle", 0.5f, 0.25f));
    const FigurePose cheer = FigureMotion::Pose(In("Cheer", 1.2f, 0.5f));
    EXPECT_GT(cheer.arms.x, 2.0f);
    EXPECT_GT(cheer.arms.y, 2.0f);
    const FigurePose give = FigureMotion::Pose(In("Give", 0.6f, 0.6f));
    EXPECT_GT(give.arms.y, 0.9f);
    EXPECT_LT(give.arms.x, 0.2f);
    // The head shakes: it turns both ways within the clip.
    float left = 0.0f;
    float right = 0.0f;
    for (int i = 1; i < 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        const float turn = FigureMotion::Pose(In("Angry", 2.04f * t, t)).arms.w;
        left = std::max(left, turn);
        right = std::min(right, turn);
    }
    EXPECT_GT(left, 0.3f);
    EXPECT_LT(right, -0.3f);
    EXPECT_LT(std::abs(idle.arms.y), 0.1f);
    // Sitting bends hips and knees and brings the seat down to stool height.
    const FigurePose sit = FigureMotion::Pose(In("Sit", 1.0f, 0.5f));
    EXPECT_GT(sit.legs.x, 1.2f);
    EXPECT_LT(sit.legs.z, -1.2f);
    EXPECT_NEAR(kHip + sit.lift, kKnee, 0.05f);
}

TEST(FigureMotionTest, ATransitionBlendsFromTheStateLeft) {
    FigureMotion::Input in = In("EnterHigh", 0.5f, 1.0f);
    in.previous = "Walk";
    in.blend = 0.0f;
    const float start = FigureMotion::Pose(in).arms.y;
    in.blend = 0.5f;
    const float middle = FigureMotion::Pose(in).arms.y;
    in.blend = 1.0f;
    const float end = FigureMotion::Pose(in).arms.y;
    EXPECT_LT(start, 0.5f);
    EXPECT_GT(middle, start + 0.5f);
    EXPECT_LT(middle, end - 0.5f);
}

TEST(FigureMotionTest, FiguresOutOfTheViewAreLeftOut) {
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f, 1.6f, 0.0f), glm::vec3(0.0f, 1.6f, -1.0f), {0, 1, 0});
    const glm::mat4 viewProj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 100.0f) * view;
    EXPECT_TRUE(FigureBatches::InView(viewProj, {0.0f, 0.0f, -5.0f}, 1.75f));
    EXPECT_TRUE(FigureBatches::InView(viewProj, {0.3f, 0.0f, 0.4f}, 1.75f)); // brushing past the player
    EXPECT_FALSE(FigureBatches::InView(viewProj, {0.0f, 0.0f, 5.0f}, 1.75f));
    EXPECT_FALSE(FigureBatches::InView(viewProj, {-20.0f, 0.0f, -3.0f}, 1.75f));
}

// Customers of one build share one mesh, so one draw; each copy carries its own pose, and a
// hidden figure is not drawn.
TEST(FigureMotionTest, FiguresOfOneSizeAreOneBatchEachInItsOwnPose) {
    Scene scene;
    const glm::vec3 size{0.46f, 1.78f, 0.3f};
    auto add = [&](glm::vec3 at) -> GameObject& {
        GameObject& o = scene.CreateObject("Customer");
        o.GetTransform().SetPosition(at);
        o.AddComponent<MeshRenderer>(MeshShape::Figure, size, glm::vec4(0.8f, 0.3f, 0.2f, 1.0f));
        o.AddComponent<Animator>(CustomerAnimatorController());
        return o;
    };
    add({0.0f, 0.0f, -4.0f});
    GameObject& reaching = add({1.0f, 0.0f, -3.0f});
    add({-1.0f, 0.0f, -5.0f}).GetComponent<MeshRenderer>()->SetVisible(false);
    scene.Tick(0.02f);
    reaching.GetComponent<Animator>()->SetTrigger("EnterHigh");
    for (int i = 0; i < 100; ++i) {
        scene.Tick(0.02f);
    }
    ASSERT_EQ(reaching.GetComponent<Animator>()->CurrentState(), "EnterHigh");
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f, 1.6f, 0.0f), glm::vec3(0.0f, 1.6f, -1.0f), {0, 1, 0});
    const glm::mat4 viewProj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 100.0f) * view;
    const glm::vec3 eye(0.0f, 1.6f, 0.0f);
    FigureBatches batches;
    batches.Build(VisualRegistry::Of(scene), scene.GetTime().time, viewProj, eye, 100.0f);
    ASSERT_EQ(batches.Batches().size(), 1u);
    const FigureBatches::Batch& batch = batches.Batches()[0];
    EXPECT_FALSE(batch.far);
    ASSERT_EQ(batch.instances.size(), 2u);
    ASSERT_EQ(batch.joints.size(), 4u);
    // Nearest first: the reaching customer, right arm up; the idle one's arms down.
    EXPECT_NEAR(batch.instances[0].model[3].x, 1.0f, 0.05f);
    EXPECT_GT(batch.joints[1].y, 2.0f);
    EXPECT_LT(std::abs(batch.joints[3].y), 0.2f);

    // The idle one (4.3 m away) beyond the far distance: its own batch, its pose kept with it.
    batches.Build(VisualRegistry::Of(scene), scene.GetTime().time, viewProj, eye, 4.0f);
    ASSERT_EQ(batches.Batches().size(), 2u);
    for (const FigureBatches::Batch& b : batches.Batches()) {
        ASSERT_EQ(b.instances.size(), 1u);
        ASSERT_EQ(b.joints.size(), 2u);
        EXPECT_EQ(b.far, b.instances[0].model[3].x < 0.5f);
        EXPECT_EQ(b.far, std::abs(b.joints[1].y) < 0.2f);
    }
}

TEST(FigureMotionTest, AnArmCarriesWhatItsHandHoldsAboutTheShoulder) {
    const ShapeMeshes::Joints j = ShapeMeshes::FigureJoints({0.45f, 1.75f, 0.3f});
    constexpr float kArm = 0.6f;
    const glm::vec4 rightHand(j.shoulderX, j.shoulderY - kArm, 0.0f, 1.0f);
    const glm::vec4 leftHand(-j.shoulderX, j.shoulderY - kArm, 0.0f, 1.0f);
    auto moved = [&](glm::vec4 arms, HeldHand hand, glm::vec4 at) {
        FigurePose pose;
        pose.arms = arms;
        return glm::vec3(FigureBatches::ArmBend(j, pose, hand) * at);
    };
    const float quarter = 0.5f * glm::pi<float>();
    struct Case {
        glm::vec4 arms;
        HeldHand hand;
        glm::vec4 at;
        glm::vec3 expected;
    };
    const Case cases[] = {
        // Swung forward a quarter turn: level with the shoulder, an arm's length in front (-z).
        {{0.0f, quarter, 0.0f, 0.0f}, HeldHand::Right, rightHand, {j.shoulderX, j.shoulderY, -kArm}},
        {{quarter, 0.0f, 0.0f, 0.0f}, HeldHand::Left, leftHand, {-j.shoulderX, j.shoulderY, -kArm}},
        // The other arm's swing leaves this hand where it was.
        {{0.0f, quarter, 0.0f, 0.0f}, HeldHand::Left, leftHand, glm::vec3(leftHand)},
        // Raised out sideways a quarter turn: each hand away from the body, level with its shoulder.
        {{0.0f, 0.0f, quarter, 0.0f}, HeldHand::Right, rightHand, {j.shoulderX + kArm, j.shoulderY, 0.0f}},
        {{0.0f, 0.0f, quarter, 0.0f}, HeldHand::Left, leftHand, {-j.shoulderX - kArm, j.shoulderY, 0.0f}},
        // Not held: nothing moves it.
        {{quarter, quarter, quarter, 0.0f}, HeldHand::None, rightHand, glm::vec3(rightHand)},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = moved(c.arms, c.hand, c.at);
        EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-4f)
            << "hand " << static_cast<int>(c.hand) << " got " << got.x << " " << got.y << " " << got.z;
    }
}

TEST(FigureMotionTest, APayingCustomersNoteRisesWithTheArmAndTheBagStaysInTheOtherHand) {
    Scene scene;
    GameObject& customer = scene.CreateObject("Customer");
    customer.GetTransform().SetPosition({2.0f, 0.0f, -3.0f});
    customer.AddComponent<MeshRenderer>(MeshShape::Figure, glm::vec3(0.45f, 1.75f, 0.3f), glm::vec4(1.0f));
    customer.AddComponent<Animator>(CustomerAnimatorController());
    auto held = [&](const char* name, glm::vec3 at, HeldHand hand) -> MeshRenderer& {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetParent(&customer.GetTransform(), false);
        o.GetTransform().SetLocalPosition(at);
        MeshRenderer& mesh = o.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.1f), glm::vec4(1.0f));
        mesh.SetHeldIn(hand);
        return mesh;
    };
    MeshRenderer& note = held("Cash", {0.225f, 0.8f, 0.0f}, HeldHand::Right);
    MeshRenderer& bag = held("Bag", {-0.285f, 0.6f, 0.0f}, HeldHand::Left);
    GameObject& loose = scene.CreateObject("Loose");
    MeshRenderer& unheld = loose.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.1f), glm::vec4(1.0f));
    unheld.SetHeldIn(HeldHand::Right);
    scene.Tick(0.02f);
    customer.GetComponent<Animator>()->SetTrigger("Give");
    for (int i = 0; i < 25; ++i) {
        scene.Tick(0.02f);
    }
    ASSERT_EQ(customer.GetComponent<Animator>()->CurrentState(), "Give");
    const double now = scene.GetTime().time;

    const glm::vec3 noteRest(note.ModelMatrix()[3]);
    const glm::vec3 noteNow(FigureBatches::HeldModel(note, now)[3]);
    EXPECT_GT(noteNow.y - noteRest.y, 0.15f);
    EXPECT_LT(noteNow.z - noteRest.z, -0.3f); // held out in front (the figure faces -z)
    const glm::vec3 bagRest(bag.ModelMatrix()[3]);
    EXPECT_LT(glm::distance(glm::vec3(FigureBatches::HeldModel(bag, now)[3]), bagRest), 0.05f);
    // Under no figure it stays where its transform puts it.
    EXPECT_EQ(FigureBatches::HeldModel(unheld, now), unheld.ModelMatrix());

    // The window's list draws the held note where its arm carries it.
    RenderList list;
    list.Build(VisualRegistry::Of(scene), glm::vec3(0.0f, 1.6f, 0.0f),
               [now](const MeshRenderer& mesh) { return FigureBatches::HeldModel(mesh, now); });
    bool drawn = false;
    for (const MeshBatch& batch : list.Opaque()) {
        for (const MeshInstance& instance : batch.instances) {
            drawn = drawn || glm::distance(glm::vec3(instance.model[3]), noteNow) < 1e-4f;
        }
    }
    EXPECT_TRUE(drawn);
}

// Every vertex of a figure mesh names the part it bends with, on the right side of its joint.
void ExpectPartsBend(const MeshData& mesh, glm::vec3 size) {
    const ShapeMeshes::Joints j = ShapeMeshes::FigureJoints(size);
    int counts[8] = {};
    for (const MeshVertex& v : mesh.vertices) {
        const auto part = static_cast<FigurePart>(static_cast<int>(v.part));
        ++counts[static_cast<int>(part)];
        switch (part) {
        case FigurePart::Head:
            EXPECT_GT(v.position.y, j.neckY - 0.01f);
            break;
        case FigurePart::LeftArm:
        case FigurePart::RightArm:
            EXPECT_EQ(v.position.x > 0.0f, part == FigurePart::RightArm);
            EXPECT_LT(v.position.y, j.shoulderY + 0.06f);
            break;
        case FigurePart::LeftThigh:
        case FigurePart::RightThigh:
            EXPECT_EQ(v.position.x > 0.0f, part == FigurePart::RightThigh);
            EXPECT_GT(v.position.y, j.kneeY - 0.08f);
            break;
        case FigurePart::LeftShin:
        case FigurePart::RightShin:
            EXPECT_EQ(v.position.x > 0.0f, part == FigurePart::RightShin);
            EXPECT_LT(v.position.y, j.kneeY + 0.08f);
            break;
        case FigurePart::None:
            EXPECT_GT(v.position.y, j.hipY - 0.1f); // the torso and neck
            break;
        }
    }
    for (int part = 0; part < 8; ++part) {
        EXPECT_GT(counts[part], 0) << "part " << part;
    }
    // Fifty figures on screen must stay cheap for a software rasteriser.
    EXPECT_LT(mesh.indices.size() / 3, 1500u);
}

TEST(FigureMotionTest, EveryVertexOfAFigureMovesWithThePartItBelongsTo) {
    const glm::vec3 size{0.45f, 1.75f, 0.3f};
    const MeshData near = ShapeMeshes::Build(MeshShape::Figure, size);
    const MeshData far = ShapeMeshes::FarFigure(size);
    // The far one is only worth having if it is cheaper.
    EXPECT_LT(far.indices.size(), near.indices.size() * 2 / 3);
    for (const MeshData* figure : {&near, &far}) {
        ExpectPartsBend(*figure, size);
    }
}

} // namespace
} // namespace qm
