/*
 * Exercises carrying, swaying, throwing, dropping and stacking in the store scene that TestScene
 * builds. Most tests stand the player at a known spot, pick up a small carton made of two
 * colliders, and compare its transform with the holder transform that carries it. Input is
 * simulated as touches, and time advances by frames, so every check depends on how long the scene
 * has run since the last action. Sounds are counted through the silent audio backend.
 */
#include "game/player/HoldController.hpp"

#include "game/feedback/AnimationUtility.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/Layers.hpp"
#include "game/player/PlayerController.hpp"
#include "game/store/Catalog.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

using test::TestScene;

constexpr glm::vec3 kOpenFloor{6.0f, 0.0f, 5.5f};       // the back wall 5.4 m ahead at yaw 0
constexpr glm::vec3 kCloseToBackWall{6.0f, 0.0f, 0.8f}; // 0.7 m from it
constexpr float kBoxSize = 0.3f;

HoldController& Hold() {
    return *HoldController::Instance();
}
PlayerController& Player() {
    return *PlayerController::Instance();
}
Transform& Anchor() {
    return *Hold().GetSettings().holderTransform;
}
Transform& Eye() {
    return *Hold().GetSettings().mainCamTransform;
}

// Angle in degrees between two rotations. The absolute value is needed because q and -q are the
// same rotation, and the minimum keeps a rounded dot product above 1 out of acos. A dot product of
// 0.966 is a half angle of 15 degrees, so the result is 30.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A carton as a test makes it: a box body with a lid that has a collider of its own.
GameObject& MakeBox(Scene& scene, const glm::vec3& at) {
    GameObject& box = scene.CreateObject("TestBox");
    box.SetLayer(Layers::Box);
    box.GetTransform().SetPosition(at);
    box.AddComponent<BoxCollider>(glm::vec3(kBoxSize));
    GameObject& lid = scene.CreateObject("Lid", &box.GetTransform());
    lid.SetLayer(Layers::Box);
    // Centred on the top face of the body: the face is at 0.15 and the lid is 0.02 thick, so it
    // spans 0.14 to 0.16 and overlaps the body slightly.
    lid.GetTransform().SetLocalPosition({0.0f, kBoxSize * 0.5f, 0.0f});
    lid.AddComponent<BoxCollider>(glm::vec3(kBoxSize, 0.02f, kBoxSize));
    box.AddComponent<Rigidbody>(1.0f);
    return box;
}

std::vector<BoxCollider*> CollidersOf(GameObject& box) {
    std::vector<BoxCollider*> colliders;
    box.GetComponentsInChildren(colliders);
    return colliders;
}

// True when every collider matches the given state. Passing false therefore asks that none of them
// is a trigger, which is stricter than negating a call with true.
bool AllTriggers(GameObject& box, bool trigger) {
    for (BoxCollider* c : CollidersOf(box)) {
        if (c->IsTrigger() != trigger) {
            return false;
        }
    }
    return true;
}

class HoldControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(HoldController::Instance(), nullptr) << "the store scene builds the player";
    }
    // Places the player with yaw in degrees and runs the scene for 0.3 s, so that later reads of
    // the eye and the holder see the new pose.
    void StandAt(const glm::vec3& at, float yaw = 0.0f) {
        Player().SetPositionAndRotation(at, {0.0f, yaw, 0.0f});
        game.RunFor(0.3f);
    }
    // Picks up a box lying on the floor in front of the player and lets it settle in the hand.
    GameObject& PickUpBox(const glm::vec3& offset = glm::vec3(0.0f),
                          const glm::vec3& angles = glm::vec3(0.0f)) {
        // Half a box height above the player's feet puts its underside on the floor. The offset is
        // in world axes, so the box is in front of the player just at yaw 0, where forward is
        // negative z.
        const glm::vec3 at = Player().GetTransform().Position() + glm::vec3(0.5f, kBoxSize * 0.5f, -0.8f);
        GameObject& box = MakeBox(game.GetScene(), at);
        game.RunFor(0.3f);
        Hold().PickUpItem(box, offset, angles, 10.0f);
        game.RunFor(1.5f);
        return box;
    }
    // The cast holds as long as the scene's audio service is the silent backend, since the result
    // is dereferenced unchecked.
    SilentAudioBackend& Audio() {
        return *dynamic_cast<SilentAudioBackend*>(game.GetScene().GetService<AudioBackend>());
    }
    // Uses the cue's numeric value as an index into the catalog's clip names, so the enum and that
    // array must keep the same order. An index past the end throws.
    int CuePlays(AudioName cue) {
        const auto& names = game.GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
        return Audio().PlayCount(names.at(static_cast<std::size_t>(cue)));
    }

    TestScene game;
};

TEST_F(HoldControllerTest, APickedUpBoxIsCarriedAtItsPoseAndPushesNothing) {
    StandAt(kOpenFloor);
    const glm::vec3 offset{0.05f, 0.02f, -0.1f};
    const glm::vec3 angles{0.0f, 30.0f, 0.0f};
    GameObject& box = PickUpBox(offset, angles);

    EXPECT_EQ(Hold().HeldObject(), &box);
    EXPECT_EQ(box.GetTransform().Parent(), &Anchor());
    EXPECT_TRUE(AllTriggers(box, true)) << "the box and its lid";
    EXPECT_TRUE(box.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_NEAR(glm::distance(box.GetTransform().LocalPosition(), offset), 0.0f, 1e-3f);
    EXPECT_LT(AngleBetween(box.GetTransform().LocalRotation(), QuatFromEuler(angles)), 0.2f);

    // Walking carries it along, and the hands play their walk while the player moves.
    game.Input().Press(1, {400.0f, 600.0f});
    // The press gets a frame of its own, so the drag that follows is seen as a movement of a touch
    // already down.
    game.Frame();
    game.Input().Move(1, {400.0f, 450.0f});
    game.RunFor(1.0f);
    EXPECT_TRUE(Hold().IsWalking());
    EXPECT_TRUE(Hold().GetSettings().holderAnimator->GetBool(HoldController::kWalkingParameter));
    // The box must still be at its offset in the holder's space after the walk, so the expected
    // world position is computed from where the holder is now.
    EXPECT_NEAR(glm::distance(box.GetTransform().Position(), Anchor().TransformPoint(offset)), 0.0f, 1e-3f);
    EXPECT_LT(Player().GetTransform().Position().z, kOpenFloor.z - 1.5f) << "the carried box held nobody up";

    game.Input().Release(1, {400.0f, 450.0f});
    game.RunFor(0.3f);
    EXPECT_FALSE(Hold().IsWalking());
    EXPECT_FALSE(Hold().GetSettings().holderAnimator->GetBool(HoldController::kWalkingParameter));
}

TEST_F(HoldControllerTest, FastLookSwaysTheBoxWithinTheClampAndItSettlesBack) {
    StandAt(kOpenFloor);
    const glm::vec3 offset{0.0f, 0.0f, -0.1f};
    GameObject& box = PickUpBox(offset);
    const HoldController::Settings& s = Hold().GetSettings();
    // The largest sideways offset the settings allow: the clamp limits the sway and the scale
    // turns it into a distance.
    const float bound = s.swayScale * s.swapClamp;

    // A player on a high sensitivity sweeping the view right and left, and down and up, faster
    // than the clamp lets the sway follow (0.4 degrees per pixel, 100 pixels a frame).
    Player().SetCameraRotateSensitivity(4.0f);
    const glm::vec2 press{1000.0f, 150.0f};
    game.Input().Press(2, press);
    game.Frame();
    float widest = 0.0f;
    for (int frame = 0; frame < 48; ++frame) {
        const int step = frame % 16;
        // A triangle wave of 16 frames: steps 0 to 7 give 1 to 8, steps 8 to 15 give 7 down to 0.
        // Neighbouring frames differ by 1, so the touch moves 100 pixels on each axis per frame,
        // through three full sweeps in 48 frames.
        const float sweep = static_cast<float>(step < 8 ? step + 1 : 15 - step);
        game.Input().Move(2, press + sweep * glm::vec2(100.0f, 100.0f));
        game.Frame();
        const glm::vec3 sway = box.GetTransform().LocalPosition() - offset;
        EXPECT_LE(std::abs(sway.x), bound + 1e-5f) << "frame " << frame;
        EXPECT_LE(std::abs(sway.z), bound + 1e-5f) << "frame " << frame;
        EXPECT_NEAR(sway.y, 0.0f, 1e-5f);
        widest = std::max(widest, std::abs(sway.x));
    }
    // Without this the bounds above would also pass for a box that never swayed.
    EXPECT_GT(widest, 0.5f * bound) << "the box did lag behind the turn";

    game.Input().Release(2, press);
    game.RunFor(1.5f);
    EXPECT_NEAR(glm::distance(box.GetTransform().LocalPosition(), offset), 0.0f, 1e-3f);
    EXPECT_LT(AngleBetween(box.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)), 0.2f);
}

enum class LetGo { Throw, ThrowIntoBin, Drop };

// One way of letting go of the box and its expected result. When released is false, the box must
// stay in the hand and the error cue must play.
struct LetGoCase {
    const char* name;
    glm::vec3 standAt;
    int obstacleLayer; // of a crate touching the held box below the line of sight; -1: none
    LetGo how;
    bool released;
};

// Found by GoogleTest through argument lookup, so a failing case is reported by name instead of as
// raw bytes.
void PrintTo(const LetGoCase& c, std::ostream* os) {
    *os << c.name;
}

class HoldLetGoTest : public HoldControllerTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(HoldLetGoTest, ThrowsNeedFreeSpaceAndHandTheBoxBackToPhysics) {
    const LetGoCase& c = GetParam();
    StandAt(c.standAt);
    GameObject& box = PickUpBox();
    if (c.obstacleLayer >= 0) {
        // The crate stands on the floor and its top is 0.1 m below the box centre. With the box
        // held at 1.2 m it is 1.1 m tall, centred at 0.55 m, and a level box whose underside is at
        // 1.05 m overlaps it by 0.05 m.
        const glm::vec3 below = box.GetTransform().Position();
        GameObject& crate = game.GetScene().CreateObject("Crate");
        crate.SetLayer(c.obstacleLayer);
        crate.GetTransform().SetPosition({below.x, (below.y - 0.1f) * 0.5f, below.z});
        crate.AddComponent<BoxCollider>(glm::vec3(0.5f, below.y - 0.1f, 0.4f));
        game.Frame();
    }
    // Forgets the sounds of the pickup, so the counts below cover the letting go alone.
    Audio().ClearLog();
    const glm::vec3 forward = Eye().Forward();

    // Stays true for a drop, whose outcome is judged by the state checks below instead of a return
    // value.
    bool done = true;
    if (c.how == LetGo::Drop) {
        Hold().DropItem();
    } else {
        done = Hold().ThrowItem(c.how == LetGo::ThrowIntoBin);
    }

    EXPECT_EQ(done, c.released);
    EXPECT_EQ(Hold().IsHolding(), !c.released);
    EXPECT_EQ(box.GetTransform().Parent() == &Anchor(), !c.released);
    EXPECT_TRUE(AllTriggers(box, !c.released));
    EXPECT_EQ(CuePlays(AudioName::Error), c.released ? 0 : 1);
    const bool thrown = c.released && c.how != LetGo::Drop;
    EXPECT_EQ(CuePlays(AudioName::Interact), thrown ? 1 : 0);
    auto* body = box.GetComponent<Rigidbody>();
    // A refused throw also leaves the body kinematic, because the box is still held.
    EXPECT_EQ(body->IsKinematic(), !thrown) << "a dropped box waits for its caller to place it";

    const glm::vec3 from = box.GetTransform().Position();
    game.RunFor(0.25f);
    const glm::vec3 moved = box.GetTransform().Position() - from;
    if (thrown) {
        // Height is left out because a thrown box also falls. A dot product above 0.99 keeps the
        // flight within about 8 degrees of the view direction.
        const glm::vec3 flat{moved.x, 0.0f, moved.z};
        EXPECT_GT(glm::length(flat), 0.5f);
        EXPECT_GT(glm::dot(glm::normalize(flat), glm::normalize(glm::vec3(forward.x, 0.0f, forward.z))),
                  0.99f);
    } else {
        EXPECT_LT(glm::length(moved), 0.01f) << "held, or dropped and left kinematic";
    }
}

// The wall refuses both kinds of throw, so a bin throw still needs a clear line ahead. Touching
// furniture refuses just the ordinary throw, and touching another box refuses neither.
INSTANTIATE_TEST_SUITE_P(
    Hold, HoldLetGoTest,
    ::testing::Values(
        LetGoCase{"ThrowInTheOpenFlies", kOpenFloor, -1, LetGo::Throw, true},
        LetGoCase{"ThrowFacingAWallIsRefused", kCloseToBackWall, -1, LetGo::Throw, false},
        LetGoCase{"BinThrowFacingAWallIsRefused", kCloseToBackWall, -1, LetGo::ThrowIntoBin, false},
        LetGoCase{"ThrowTouchingFurnitureIsRefused", kOpenFloor, Layers::Furniture, LetGo::Throw, false},
        LetGoCase{"BinThrowTouchingFurnitureFlies", kOpenFloor, Layers::Furniture, LetGo::ThrowIntoBin, true},
        LetGoCase{"ThrowTouchingAnotherBoxFlies", kOpenFloor, Layers::Box, LetGo::Throw, true},
        LetGoCase{"DropLetsGoWithoutAPush", kOpenFloor, -1, LetGo::Drop, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldControllerTest, TheThirdStackedProductArcsIntoPlaceOnTopOfTheOthers) {
    StandAt(kOpenFloor);
    const glm::vec3 offset{0.1f, -0.05f, 0.0f};
    const glm::vec3 stackOffset{0.0f, 0.04f, 0.0f};
    const glm::vec3 angles{0.0f, 90.0f, 0.0f};
    std::vector<GameObject*> packs;
    for (int i = 0; i < 3; ++i) {
        GameObject& pack = game.GetScene().CreateObject("Pack");
        pack.GetTransform().SetPosition(kOpenFloor + glm::vec3(0.6f, 0.9f, -0.9f));
        packs.push_back(&pack);
    }
    for (int i = 0; i < 2; ++i) {
        Hold().AddItem(*packs[static_cast<std::size_t>(i)], offset + static_cast<float>(i) * stackOffset,
                       angles);
        game.RunFor(0.35f);
    }

    Transform& third = packs[2]->GetTransform();
    Hold().AddItem(*packs[2], offset + 2.0f * stackOffset, angles);
    // Read after AddItem and before the next frame, so it is the start of the flight in the same
    // local space as the target. The target is (0.1, 0.03, 0), since two steps of 0.04 are added
    // to -0.05.
    const glm::vec3 from = third.LocalPosition();
    const glm::vec3 to = offset + 2.0f * stackOffset;
    float highest = 0.0f;
    const double start = game.GetScene().GetTime().time;
    // Stops 0.02 s before the flight is due to end, so the arc is measured in the air and the
    // landing is checked separately below.
    while (game.GetScene().GetTime().time - start < HoldController::kAddItemSeconds - 0.02) {
        game.Frame();
        const glm::vec3 p = third.LocalPosition();
        // Progress is taken from the sideways position instead of the clock, so the check holds
        // whatever the easing over time. It needs the start and the target to differ in x.
        const float x = (p.x - from.x) / (to.x - from.x); // sideways the flight is straight
        const float lineY = from.y + x * (to.y - from.y);
        EXPECT_NEAR(p.y - lineY, AnimationUtility::EvaluateAnimationCurve(x), 1e-4f);
        highest = std::max(highest, p.y - lineY);
    }
    // Guards against a flat curve, for which the comparison in the loop would prove little.
    EXPECT_GT(highest, 0.5f * AnimationUtility::EvaluateAnimationCurve(0.5f)) << "it arced over the line";

    game.RunFor(0.05f);
    EXPECT_NEAR(glm::distance(third.LocalPosition(), to), 0.0f, 1e-5f);
    EXPECT_LT(AngleBetween(third.LocalRotation(), QuatFromEuler(angles)), 0.01f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(glm::distance(packs[static_cast<std::size_t>(i)]->GetTransform().LocalPosition(),
                                  offset + static_cast<float>(i) * stackOffset),
                    0.0f, 1e-5f);
    }
    EXPECT_FALSE(Hold().IsHolding()) << "a stacked product is not the held object";
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Both throws are made from the same pose with the same bin ahead. The one difference is the bin
// passed as second argument, so that argument alone must turn the refusal into a release.
TEST_F(HoldControllerTest, TheThrowRayLooksThroughTheBinItIsAimedAtButNothingElse) {
    StandAt(kOpenFloor);
    // A bin right in front of the eye, well inside the throw ray's reach.
    auto makeBin = [&](const char* name, float ahead) -> GameObject& {
        GameObject& bin = game.GetScene().CreateObject(name);
        bin.SetLayer(Layers::Furniture);
        // The bin is a 0.3 m cube centred 0.5 m along the view, so its near face is about 0.35 m
        // from the eye.
        bin.GetTransform().SetPosition(Eye().Position() + Eye().Forward() * ahead);
        bin.AddComponent<BoxCollider>(glm::vec3(0.3f));
        return bin;
    };
    GameObject& bin = makeBin("Bin", 0.5f);
    GameObject& box = PickUpBox();
    game.Frame();
    EXPECT_FALSE(Hold().ThrowItem(true)) << "without knowing its bin the throw is blocked by it";
    EXPECT_TRUE(Hold().IsHolding());
    EXPECT_TRUE(Hold().ThrowItem(true, &bin));
    EXPECT_FALSE(Hold().IsHolding());
    EXPECT_EQ(box.GetTransform().Parent(), nullptr);
}

} // namespace
} // namespace qm
