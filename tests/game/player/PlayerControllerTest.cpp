/*
 * Drives the player in a complete store scene through simulated touches and mouse movement, and
 * checks where the body goes and how the view turns. PlayerTest owns the scene; a test feeds its
 * input, advances it with Frame or RunFor, then reads the result back through the singletons and
 * the small helper functions. Touches and mouse movement are followed by a frame before their
 * effect is read. The parameterised suites share PlayerCases and keep their numbers in small case
 * structs. Angles are in degrees, with yaw growing to the left and pitch growing upwards.
 */
#include "game/player/PlayerController.hpp"

#include "game/feedback/SoundController.hpp"
#include "game/player/FirstPersonLook.hpp"
#include "game/core/Layers.hpp"
#include "game/player/MovementUI.hpp"
#include "game/core/StoreLayout.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/ui/Joystick.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

using test::TestScene;

// The two halves meet at x = 960, as the screen-half cases further down show, so 400 is well on
// the walking side and 1400 well on the looking side.
constexpr glm::vec2 kStickPress{400.0f, 600.0f}; // left half, window pixels
constexpr glm::vec2 kLookPress{1400.0f, 500.0f}; // right half
constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;

// Asks for the instance at each call, because Begin can replace the scene and the player with it.
// A reference kept across Begin would point into the destroyed scene.
PlayerController& ThePlayer() {
    return *PlayerController::Instance();
}
// Goes by object name, so it relies on the scene holding a PlayerCamera object with a
// FirstPersonLook on it.
FirstPersonLook& Look(TestScene& game) {
    return *game.GetScene().Find("PlayerCamera")->GetComponent<FirstPersonLook>();
}
glm::vec3 BodyPosition() {
    return ThePlayer().GetTransform().Position();
}
// Drops the height, so that falling, landing and resting on the floor don't count in distances,
// headings and speeds.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}
float FlatSpeed() {
    return glm::length(Flat(ThePlayer().GetRigidbody()->Velocity()));
}
glm::vec3 Spawn() {
    return test::RealLayout().points.playerSpawn;
}

// Runs frames until the physics has stepped at least once more.
void UntilNextPhysicsStep(TestScene& game) {
    // A frame doesn't have to contain a physics step, so the counter is watched instead of running
    // a fixed number of frames. It is read before the first frame, or a step taken in that frame
    // would be missed.
    const long long steps = game.GetScene().GetTime().fixedStepCount;
    while (game.GetScene().GetTime().fixedStepCount == steps) {
        game.Frame();
    }
}

// In the rotation, x is the pitch and y the yaw. The wait afterwards matters to callers that
// record a start position or measure speed: without it the landing would still be going on.
void Face(TestScene& game, float yaw) {
    ThePlayer().SetPositionAndRotation(Spawn(), {0.0f, yaw, 0.0f});
    game.RunFor(0.3f); // lands and comes to rest
}

// A new game in the real store, which builds the player.
class PlayerTest : public ::testing::Test {
protected:
    // Gives a test a new game to start from. Cases that need saved data call Begin again, which
    // throws this scene away.
    void SetUp() override { Begin({}); }
    void Begin(TestScene::Options options) {
        // Assigning alone would not do: make_unique builds the new scene before the pointer lets
        // go of the old one, so both would exist for a while.
        game.reset(); // one store at a time
        game = std::make_unique<TestScene>(std::move(options));
        // A fatal assertion returns only from Begin. Tests that call Begin themselves wrap it in
        // ASSERT_NO_FATAL_FAILURE so that they stop as well; when it fails inside SetUp,
        // GoogleTest skips the test body.
        ASSERT_NE(PlayerController::Instance(), nullptr) << "the store scene builds the player";
    }

    std::unique_ptr<TestScene> game;
};

// Joins the PlayerTest scene to a case type. TEST_P and INSTANTIATE_TEST_SUITE_P find each other
// by the alias name, so a new group of cases needs its own alias used in both.
template <typename Case>
class PlayerCases : public PlayerTest, public ::testing::WithParamInterface<Case> {};

TEST_F(PlayerTest, TheBodyStandsOnTheFloorWithTheEyeAboveTheSpawnPoint) {
    // One second gives a slow sink or a drift away from the spawn point time to show before
    // anything is measured.
    game->RunFor(1.0f);
    GameObject& body = ThePlayer().Object();
    EXPECT_TRUE(body.CompareTag(Tags::Player));
    EXPECT_EQ(body.Layer(), Layers::Ignore);
    EXPECT_NEAR(BodyPosition().y, 0.0f, 0.02f) << "neither sinks through the floor nor floats";
    EXPECT_NEAR(glm::distance(Flat(BodyPosition()), Flat(Spawn())), 0.0f, 1e-3f);
    // The eye is compared with the body's actual height and not with the floor, so the 0.02
    // allowed to the body doesn't loosen this check.
    const float eye = test::RealLayout().Tuning("PlayerController", "eyeHeight", 0.0f);
    EXPECT_NEAR(Look(*game).GetTransform().Position().y, BodyPosition().y + eye, 1e-4f);
    EXPECT_NEAR(Look(*game).Yaw(), test::RealLayout().points.playerSpawnYaw, 1e-4f);
}

// heading is the expected unit direction in the world. At yaw 0 forward is -z and right is +x; a
// positive yaw turns left, so at 90 forward is -x.
struct WalkCase {
    const char* name;
    float yaw;
    glm::vec2 drag; // window pixels from the press, y down
    glm::vec3 heading;
};

// GoogleTest finds PrintTo through the argument's namespace and shows the case's name in failure
// messages instead of a dump of its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerWalkCases = PlayerCases<WalkCase>;

TEST_P(PlayerWalkCases, TheStickWalksRelativeToTheCameraAndLettingGoStopsAtOnce) {
    const WalkCase& c = GetParam();
    Face(*game, c.yaw);
    const glm::vec3 start = BodyPosition();
    game->Input().Press(kStickFinger, kStickPress);
    // The press gets a frame of its own, so the move that follows arrives as a drag of a finger
    // already down and not as a press somewhere else.
    game->Frame();
    game->Input().Move(kStickFinger, kStickPress + c.drag);
    game->RunFor(1.0f);

    const glm::vec3 walked = Flat(BodyPosition() - start);
    EXPECT_GT(glm::length(walked), 1.5f);
    // A dot product above 0.99 between unit vectors keeps the path within about 8 degrees of the
    // heading.
    EXPECT_GT(glm::dot(glm::normalize(walked), c.heading), 0.99f);
    EXPECT_TRUE(SoundController::Instance()->WalkSource().IsPlaying()) << "footsteps while walking";

    game->Input().Release(kStickFinger, kStickPress + c.drag);
    game->Frame();
    // The release frame needn't contain a physics step, and the body's speed is judged only once a
    // step has run.
    UntilNextPhysicsStep(*game);
    EXPECT_LT(FlatSpeed(), 1e-3f) << "stopped in the first physics step after the release";
    // Shows that the stop doesn't come from the direction reaching zero: it is still fading here,
    // yet the body already stands.
    EXPECT_GT(glm::length(ThePlayer().MoveDirection()), 0.1f) << "while the direction itself fades out";
    EXPECT_FALSE(SoundController::Instance()->WalkSource().IsPlaying());
    game->RunFor(1.0f);
    EXPECT_LT(glm::length(ThePlayer().MoveDirection()), 1e-3f);
}

// Window y points down, so {0, -150} pushes the stick forward. In BackTurnedRight forward is +x at
// yaw -90, so pulling the stick back must walk along -x.
INSTANTIATE_TEST_SUITE_P(Player, PlayerWalkCases,
                         ::testing::Values(WalkCase{"ForwardFacingTheBack", 0.0f, {0, -150}, {0, 0, -1}},
                                           WalkCase{"ForwardTurnedLeft", 90.0f, {0, -150}, {-1, 0, 0}},
                                           WalkCase{"RightFacingTheBack", 0.0f, {150, 0}, {1, 0, 0}},
                                           WalkCase{"BackTurnedRight", -90.0f, {0, 150}, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ADiagonalNeverOutrunsTheSmoothedSpeed) {
    Face(*game, 0.0f);
    // Looking down at the floor walks as fast and as straight as looking ahead.
    ThePlayer().SetPositionAndRotation(BodyPosition(), {-60.0f, 0.0f, 0.0f});
    const glm::vec3 start = BodyPosition();
    game->Input().Press(kStickFinger, kStickPress);
    game->Frame();
    // The drag is equally long on both axes. If full forward and full sideways speed were simply
    // added, the body would move about 1.41 times too fast.
    game->Input().Move(kStickFinger, kStickPress + glm::vec2(400.0f, -400.0f));
    float fastest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        game->Frame();
        // The bound is the smoothed speed of this very frame, so an overshoot while the speed is
        // still building up is caught too.
        EXPECT_LE(FlatSpeed(), ThePlayer().SmoothMoveSpeed() + 1e-4f) << "frame " << frame;
        fastest = std::max(fastest, FlatSpeed());
    }
    EXPECT_LE(fastest, ThePlayer().MoveSpeed() + 1e-4f);
    EXPECT_GT(fastest, 0.8f * ThePlayer().MoveSpeed()) << "full speed, not a crawl";
    // At pitch -60 the camera's forward has a horizontal length of cos 60 = 0.5. Used without
    // levelling, it would give a heading of (1, -0.5) instead of (1, -1); the dot product with the
    // true diagonal would then be about 0.95 and fail the check below.
    const glm::vec3 forwardRight = glm::normalize(glm::vec3(1.0f, 0.0f, -1.0f));
    EXPECT_GT(glm::dot(glm::normalize(Flat(BodyPosition() - start)), forwardRight), 0.99f);
}

// A drag to the right lowers yaw, and a drag upwards, which is negative in window y, raises pitch.
struct LookCase {
    const char* name;
    float savedSensitivity; // the settings' value; < 0 keeps the new-game default
    glm::vec2 drag;
    float yawChange;
    float pitchChange;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerLookCases = PlayerCases<LookCase>;

TEST_P(PlayerLookCases, ADragOnTheRightHalfTurnsTheViewByDragTimesSensitivity) {
    const LookCase& c = GetParam();
    if (c.savedSensitivity >= 0.0f) {
        TestScene::Options options;
        // The setting has to be in the save before the scene is built, so the game started by
        // SetUp is replaced by one that loads it.
        options.save["Settings"] = nlohmann::json{{"Sensitivity", c.savedSensitivity}};
        ASSERT_NO_FATAL_FAILURE(Begin(std::move(options)));
    }
    game->Input().Press(kLookFinger, kLookPress);
    game->Frame();
    const float yaw = Look(*game).Yaw();
    const float pitch = Look(*game).Pitch();
    game->Input().Move(kLookFinger, kLookPress + c.drag);
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw() - yaw, c.yawChange, 1e-4f);
    EXPECT_NEAR(Look(*game).Pitch() - pitch, c.pitchChange, 1e-4f);
    // Without a new move the finger's delta must fall back to zero. If the last delta were applied
    // again, the first case would read -5 here instead of -2.5.
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw() - yaw, c.yawChange, 1e-4f) << "a finger held still turns nothing";
}

// A new game's sensitivity is 0.25 on the settings scale: 0.025 degrees per pixel.
INSTANTIATE_TEST_SUITE_P(Player, PlayerLookCases,
                         ::testing::Values(LookCase{"RightTurnsRight", -1.0f, {100, 0}, -2.5f, 0.0f},
                                           LookCase{"UpLooksUp", -1.0f, {0, -80}, 0.0f, 2.0f},
                                           LookCase{"SavedSensitivity", 0.5f, {100, 0}, -5.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second finger's move of 200 pixels would turn the view by 5 degrees if it counted. The first
// finger's 100 pixels then still turn it by 100 * 0.025 = 2.5, so it kept its hold throughout.
TEST_F(PlayerTest, ASecondFingerOnTheRightHalfDoesNotTakeOver) {
    game->Input().Press(kLookFinger, kLookPress);
    game->Frame();
    game->Input().Press(kLookFinger + 1, kLookPress + glm::vec2(200.0f, 0.0f));
    game->Frame();
    EXPECT_EQ(ThePlayer().TouchFingerId(), kLookFinger);
    const float yaw = Look(*game).Yaw();
    game->Input().Move(kLookFinger + 1, kLookPress + glm::vec2(400.0f, 0.0f));
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw(), yaw, 1e-5f);
    game->Input().Move(kLookFinger, kLookPress + glm::vec2(100.0f, 0.0f));
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw(), yaw - 2.5f, 1e-4f);
}

struct PressCase {
    const char* name;
    glm::vec2 at;
    bool walks; // else it looks
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerScreenHalfCases = PlayerCases<PressCase>;

TEST_P(PlayerScreenHalfCases, TheLeftHalfWalksAndTheRightHalfLooks) {
    const PressCase& c = GetParam();
    game->Input().Press(kLookFinger, c.at);
    game->Frame();
    // The stick, the camera flag and the finger id have to agree, so a press can't start both
    // actions or neither. An id of -1 means that no finger is looking.
    EXPECT_EQ(MovementUI::Instance()->MovementJoystick().IsHeld(), c.walks);
    EXPECT_EQ(ThePlayer().CanRotateCam(), !c.walks);
    EXPECT_EQ(ThePlayer().TouchFingerId(), c.walks ? -1 : kLookFinger);
}

// The neighbours 959 and 960 pin the border: the middle column belongs to the looking half.
INSTANTIATE_TEST_SUITE_P(Player, PlayerScreenHalfCases,
                         ::testing::Values(PressCase{"LeftHalf", {400, 600}, true},
                                           PressCase{"JustLeftOfTheMiddle", {959, 540}, true},
                                           PressCase{"TheMiddle", {960, 540}, false},
                                           PressCase{"TopRight", {1800, 100}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// show has to undo what hide of the same case did. Plain function pointers are enough because the
// lambdas in the table capture nothing.
struct HideCase {
    const char* name;
    void (*hide)(MovementUI&);
    void (*show)(MovementUI&);
};

void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerMovementUICases = PlayerCases<HideCase>;

TEST_P(PlayerMovementUICases, HidingTheStickLetsGoOfItSoThePlayerStops) {
    MovementUI& screen = *MovementUI::Instance();
    game->Input().Press(kStickFinger, kStickPress);
    game->Frame();
    game->Input().Move(kStickFinger, kStickPress + glm::vec2(0.0f, -150.0f));
    game->RunFor(0.5f);
    // Fatal, since a player who never started walking would pass the stop check below without
    // proving anything.
    ASSERT_GT(FlatSpeed(), 1.0f);

    GetParam().hide(screen);
    EXPECT_FALSE(screen.IsMovementShown());
    EXPECT_FALSE(screen.MovementJoystick().IsHeld());
    // Moving a finger that is already down must not take hold of the stick again.
    game->Input().Move(kStickFinger, kStickPress + glm::vec2(0.0f, -200.0f)); // the finger stays down
    game->Frame();
    UntilNextPhysicsStep(*game);
    EXPECT_LT(FlatSpeed(), 1e-3f);

    GetParam().show(screen);
    EXPECT_TRUE(screen.IsMovementShown());
    // Lifts the old finger first, so that what follows is a fresh press on the shown stick.
    game->Input().Release(kStickFinger, kStickPress);
    game->Frame();
    game->Input().Press(kStickFinger, kStickPress);
    game->Frame();
    EXPECT_TRUE(screen.MovementJoystick().IsHeld()) << "usable again once shown";
}

INSTANTIATE_TEST_SUITE_P(Player, PlayerMovementUICases,
                         ::testing::Values(HideCase{"StickOnly", [](MovementUI& m) { m.HideMovement(); },
                                                    [](MovementUI& m) { m.ShowMovement(); }},
                                           HideCase{"WholeLayer", [](MovementUI& m) { m.Hide(); },
                                                    [](MovementUI& m) { m.Show(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InterruptCase {
    const char* name;
    void (*interrupt)(TestScene&);
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerLookInterruptCases = PlayerCases<InterruptCase>;

TEST_P(PlayerLookInterruptCases, AnInterruptedDragStopsTurningAtOnce) {
    game->Input().Press(kLookFinger, kLookPress);
    game->Frame();
    game->Input().Move(kLookFinger, kLookPress + glm::vec2(100.0f, 0.0f));
    game->Frame();
    // Makes sure there is a drag in progress, so that the zero expected below can only come from
    // the interruption.
    ASSERT_NE(ThePlayer().GetTouchDeltaPos(), glm::vec2(0.0f));

    // No frame runs between the interruption and the checks, so the call itself has to clear the
    // state; leaving it to the next update would fail here.
    GetParam().interrupt(*game);
    EXPECT_FALSE(ThePlayer().CanRotateCam());
    EXPECT_EQ(ThePlayer().TouchFingerId(), -1);
    EXPECT_EQ(ThePlayer().GetTouchDeltaPos(), glm::vec2(0.0f));
    EXPECT_EQ(Look(*game).HorizontalInput(), 0.0f);
    EXPECT_EQ(Look(*game).VerticalInput(), 0.0f);

    const float yaw = Look(*game).Yaw();
    // This is 200 pixels further than the last position, worth 5 degrees if the finger still
    // counted.
    game->Input().Move(kLookFinger, kLookPress + glm::vec2(300.0f, 0.0f));
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw(), yaw, 1e-5f) << "the same finger no longer turns the view";
}

INSTANTIATE_TEST_SUITE_P(Player, PlayerLookInterruptCases,
                         ::testing::Values(InterruptCase{"ModeTakesTheCamera",
                                                         [](TestScene&) { ThePlayer().StopRotateCam(); }},
                                           InterruptCase{"FocusRegained",
                                                         [](TestScene& game) {
                                                             // Focus goes and comes back without a frame in
                                                             // between. The scene is focused again when the
                                                             // checks run, so the drag must have been ended by
                                                             // the change itself.
                                                             game.GetScene().SetFocus(false);
                                                             game.GetScene().SetFocus(true);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, SetPositionAndRotationPutsTheBodyAndTheViewThere) {
    // Both angles are read before any frame runs, so the call must turn the view at once. After
    // the run only the horizontal position is compared, as the physics settles the height.
    ThePlayer().SetPositionAndRotation({3.0f, 0.0f, 2.0f}, {-20.0f, 135.0f, 0.0f});
    EXPECT_NEAR(Look(*game).Yaw(), 135.0f, 1e-4f);
    EXPECT_NEAR(Look(*game).Pitch(), -20.0f, 1e-4f);
    game->RunFor(0.3f);
    EXPECT_NEAR(glm::distance(Flat(BodyPosition()), glm::vec3(3.0f, 0.0f, 2.0f)), 0.0f, 1e-3f);
    // Checks the camera's transform and not just the stored angles. The height of a unit forward
    // vector is the sine of the pitch, so -20 degrees gives y = -0.342, a view downwards.
    const glm::vec3 forward = Look(*game).GetTransform().Forward();
    EXPECT_NEAR(glm::degrees(std::asin(forward.y)), -20.0f, 1e-3f);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// The saved mouse value is already in degrees per pixel: 0.3 over 100 pixels gives 30 degrees. The
// finger's setting, by contrast, is ten times its degrees per pixel.
struct MouseLookCase {
    const char* name;
    nlohmann::json savedSettings; // null keeps the new game's settings
    glm::vec2 pixels;             // the captured mouse's movement, x right, y down
    float yawChange;
    float pitchChange;
};

void PrintTo(const MouseLookCase& c, std::ostream* os) {
    *os << c.name;
}

using PlayerMouseLookCases = PlayerCases<MouseLookCase>;

TEST_P(PlayerMouseLookCases, TheMouseTurnsByItsOwnSensitivityAndStopsWhenItStops) {
    const MouseLookCase& c = GetParam();
    if (!c.savedSettings.is_null()) {
        TestScene::Options options;
        options.save["Settings"] = c.savedSettings;
        ASSERT_NO_FATAL_FAILURE(Begin(std::move(options)));
    }
    game->Frame();
    const float yaw = Look(*game).Yaw();
    const float pitch = Look(*game).Pitch();
    // Needs no press: the movement is handed to the player directly and shows in the view after
    // the next frame.
    ThePlayer().MouseLook(c.pixels);
    game->Frame();
    // This is a plain difference, so the half-turn case also relies on Yaw() not wrapping round
    // between the two readings.
    EXPECT_NEAR(Look(*game).Yaw() - yaw, c.yawChange, 1e-3f);
    EXPECT_NEAR(Look(*game).Pitch() - pitch, c.pitchChange, 1e-3f);
    // The movement must be used up by the frame that applied it. If it were kept, 100 pixels would
    // go on turning the view by 15 degrees a frame.
    game->Frame();
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw() - yaw, c.yawChange, 1e-3f) << "a mouse at rest turns nothing";
    EXPECT_EQ(ThePlayer().GetTouchDeltaPos(), glm::vec2(0.0f)) << "the sway settles once the mouse stops";
}

// A new game turns 0.15 degrees per pixel of mouse: a half turn in 1,200 pixels, whatever the
// finger's sensitivity. A saved value out of bounds, or none (an older save), gives the default.
INSTANTIATE_TEST_SUITE_P(
    Player, PlayerMouseLookCases,
    ::testing::Values(
        MouseLookCase{"HalfTurnIn1200Pixels", nullptr, {1200, 0}, -180.0f, 0.0f},
        MouseLookCase{"DownLooksDown", nullptr, {0, 100}, 0.0f, -15.0f},
        MouseLookCase{"FingerSensitivityLeavesTheMouseAlone", {{"Sensitivity", 2.0}}, {100, 0}, -15.0f, 0.0f},
        MouseLookCase{"SavedMouseSensitivity", {{"MouseSensitivity", 0.3}}, {100, 0}, -30.0f, 0.0f},
        MouseLookCase{
            "OlderSaveWithoutIt", {{"Sensitivity", 0.25}, {"Music", false}}, {100, 0}, -15.0f, 0.0f},
        MouseLookCase{"NegativeIsRepaired", {{"MouseSensitivity", -1.0}}, {100, 0}, -15.0f, 0.0f},
        MouseLookCase{"HugeIsRepaired", {{"MouseSensitivity", 1000.0}}, {100, 0}, -15.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Both sources arrive in the same frame and must add up to 2.5 + 1.5 = 4 degrees to the right. If
// one replaced the other, the change would be only 2.5 or 1.5.
TEST_F(PlayerTest, TheMouseTurnsOnTopOfAFingerDrag) {
    game->Input().Press(kLookFinger, kLookPress);
    game->Frame();
    const float yaw = Look(*game).Yaw();
    game->Input().Move(kLookFinger, kLookPress + glm::vec2(100.0f, 0.0f)); // 2.5 degrees
    ThePlayer().MouseLook({10.0f, 0.0f});                                     // 1.5 degrees
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw() - yaw, -4.0f, 1e-3f);
    game->Frame();
    EXPECT_NEAR(Look(*game).Yaw() - yaw, -4.0f, 1e-3f) << "both at rest: the view stays";
}

} // namespace
} // namespace qm
