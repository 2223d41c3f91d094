/*
 * Lifts real pieces in a test scene and checks the preview that stands for them while the player
 * picks a spot: its starting heading, its turning, its tint and what the place button does with
 * it. A test puts a piece down with PlacedPiece, calls Lift to start the placing mode, and may
 * then aim the view with AimAt. From there it reads the preview through
 * Mode().FurniturePlacingMode(), so nothing about the preview is read before Lift.
 */
#include "game/furniture/PlacingMode.hpp"

#include "game/furniture/FurnitureTesting.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <cmath>

namespace qm {
namespace {

using test::AimAt;
using test::Buttons;
using test::EnsureFurnitureSystem;
using test::kPieceSettle;
using test::kRadio;
using test::Lift;
using test::Mode;
using test::PlacedPiece;
using test::TestScene;

// The heading of a rotation about the vertical, in degrees (0 looks along -z).
float YawOf(const glm::quat& q) {
    const glm::vec3 forward = q * glm::vec3(0.0f, 0.0f, -1.0f);
    // Both components are negated so that the untouched forward (0, 0, -1) gives atan2(0, 1) = 0.
    // A quarter turn about +y takes forward to (-1, 0, 0), which gives atan2(1, 0) = 90. The
    // result lies between -180 and 180.
    return glm::degrees(std::atan2(-forward.x, -forward.z));
}

float TurnBetween(float a, float b) {
    // The remainder takes off the nearest whole number of turns, so headings either side of the
    // wrap compare as close: 180 and -180 differ by 360, which becomes 0. The result is between 0
    // and 180.
    return std::abs(std::remainder(a - b, 360.0f));
}

class PlacingModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    Transform& Preview() const { return Mode().FurniturePlacingMode()->GetTransform(); }

    // Open floor in the middle of the sales floor, looked at from behind.
    static constexpr glm::vec3 kOpenFloor{6.0f, 0.0f, 4.0f};
    static constexpr glm::vec3 kOpenFloorEye{6.0f, 1.6f, 6.5f};
    // Just beside the scene's first shelf (its side at x = 2.425): the ray meets the floor,
    // but a radio standing there reaches into the shelf.
    static constexpr glm::vec3 kBesideShelf{2.5f, 0.0f, 3.0f};
    static constexpr glm::vec3 kBesideShelfEye{5.0f, 1.6f, 3.0f};

    TestScene game;
};

// A heading the piece was placed at and the one its preview should start from, in degrees.
struct SnapCase {
    float placedYaw;
    float previewYaw;
};

class PlacingModeSnapTest : public PlacingModeTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(PlacingModeSnapTest, ThePreviewStartsAtTheNearestQuarterTurn) {
    Furniture& radio = PlacedPiece(kRadio, kOpenFloor, GetParam().placedYaw);
    Lift(radio);
    EXPECT_LT(TurnBetween(YawOf(Preview().Rotation()), GetParam().previewYaw), 0.01f);
    EXPECT_EQ(Preview().Parent(), nullptr); // it moves on its own now
    EXPECT_TRUE(Preview().Owner().ActiveSelf());
}

// The cases sit around the rounding edge. 134 / 90 is 1.49 and goes down to 90, while 135 / 90 is
// exactly 1.5 and goes up to 180. 315 rounds up to 360, the same heading as 0, and 300 rounds to
// 270, written here as -90.
INSTANTIATE_TEST_SUITE_P(Placing, PlacingModeSnapTest,
                         ::testing::Values(SnapCase{134.0f, 90.0f}, SnapCase{135.0f, 180.0f},
                                           SnapCase{315.0f, 0.0f}, SnapCase{300.0f, -90.0f}));

class PlacingModeRotateTest : public PlacingModeTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlacingModeRotateTest, EachPressTurnsThePreviewAnEighthEvenWhenPressedQuickly) {
    Furniture& radio = PlacedPiece(kRadio, kOpenFloor);
    Lift(radio);
    const glm::quat start = Preview().Rotation();
    for (int press = 0; press < GetParam(); ++press) {
        EXPECT_TRUE(game.PressEnabled(Buttons().RotateButton()));
        // The frame comes after presses 1, 3, 5 and so on, so a press arrives while an earlier
        // turn is unfinished. A turn measured from the half-turned pose instead of the last goal
        // would end short of the expected angle.
        if (press % 2 == 1) {
            game.Frame(); // two presses within one turn's time
        }
    }
    // Lets the last turn finish before the heading is compared.
    game.RunFor(0.3f);
    const glm::quat expected =
        start * glm::angleAxis(glm::radians(45.0f * static_cast<float>(GetParam())), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts. Eight presses make 360 degrees, whose quaternion has w = -1, and the plain dot
    // product would be -1 for a perfect match.
    EXPECT_NEAR(std::abs(glm::dot(Preview().Rotation(), expected)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Placing, PlacingModeRotateTest, ::testing::Values(4, 8));

// Where the player looks from and at, whether a body stands on that spot, and whether the piece
// should be allowed there.
struct TintCase {
    const char* name;
    glm::vec3 eye;
    glm::vec3 target;
    bool playerStandsThere;
    bool fits;
};

void PrintTo(const TintCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacingModeTintTest : public PlacingModeTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(PlacingModeTintTest, ThePreviewIsGreenOnlyWhereNothingButFloorAndPlayerIsInTheWay) {
    const TintCase& c = GetParam();
    if (c.playerStandsThere) {
        GameObject& body = game.GetScene().CreateObject("PlayerBody");
        body.SetTag(Tags::Player);
        body.SetLayer(Layers::Ignore);
        body.GetTransform().SetPosition(c.target);
        // The capsule's centre is at 0.9, half of its 1.8 height, so its foot rests on the target
        // point and it overlaps the previewed radio.
        body.AddComponent<CapsuleCollider>(0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
    }
    Furniture& radio = PlacedPiece(kRadio, {6.0f, 0.0f, 7.0f});
    Lift(radio);
    AimAt(game, c.eye, c.target);

    const PlacingMode& preview = *Mode().FurniturePlacingMode();
    // Holds in the red case too: there the surface is right and the overlap alone forbids the
    // spot.
    EXPECT_TRUE(preview.PlacedOnCorrectSurface());
    EXPECT_EQ(preview.CanBePlaced(), c.fits);
    // With no renderers the loop below would check nothing and still pass.
    ASSERT_FALSE(preview.Renderers().empty());
    for (const MeshRenderer* look : preview.Renderers()) {
        EXPECT_EQ(look->Color(), c.fits ? PlacingMode::GREEN_COLOR : PlacingMode::RED_COLOR);
        EXPECT_EQ(look->Preview(), c.fits ? PreviewTint::Valid : PreviewTint::Invalid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placing, PlacingModeTintTest,
    ::testing::Values(TintCase{"OpenFloor", {6.0f, 1.6f, 6.5f}, {6.0f, 0.0f, 4.0f}, false, true},
                      TintCase{"WhereThePlayerStands", {6.0f, 1.6f, 6.5f}, {6.0f, 0.0f, 4.0f}, true, true},
                      TintCase{"AgainstAnotherPiece", {5.0f, 1.6f, 3.0f}, {2.5f, 0.0f, 3.0f}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacingModeTest, PlacingOnRedDoesNothingAndOnGreenSetsThePieceDown) {
    Furniture& radio = PlacedPiece(kRadio, {6.0f, 0.0f, 7.0f});
    Lift(radio);
    AimAt(game, kBesideShelfEye, kBesideShelf);
    ASSERT_FALSE(Mode().FurniturePlacingMode()->CanBePlaced());
    // The button can be pressed even on red; the refusal shows in the state that follows, not in a
    // disabled button.
    EXPECT_TRUE(game.PressEnabled(Buttons().PlaceButton()));
    // Waits as long as a real placing takes, so a piece that had been let go by mistake would have
    // landed by now.
    game.RunFor(kPieceSettle);
    EXPECT_EQ(Mode().MovedFurniture(), &radio);
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &radio.Object());
    EXPECT_TRUE(radio.IsThrown());
    EXPECT_TRUE(Buttons().IsShown());

    AimAt(game, kOpenFloorEye, kOpenFloor);
    ASSERT_TRUE(Mode().FurniturePlacingMode()->CanBePlaced());
    // Read before the press, because placing hands the preview back to the radio as its child and
    // its position no longer marks the chosen spot independently.
    const glm::vec3 target = Mode().FurniturePlacingMode()->GetTransform().Position();
    EXPECT_TRUE(game.PressEnabled(Buttons().PlaceButton()));
    game.RunFor(kPieceSettle);

    EXPECT_EQ(Mode().MovedFurniture(), nullptr);
    EXPECT_FALSE(Mode().InteractionEnabled());
    EXPECT_FALSE(Buttons().IsShown());
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_TRUE(radio.IsPlaced());
    EXPECT_TRUE(radio.GetRigidbody()->IsKinematic());
    EXPECT_LT(glm::length(radio.GetTransform().Position() - target), 1e-3f);
    EXPECT_LT(glm::length(radio.GetFurnitureData()->pos - target), 1e-3f) << "the saved pose follows";
    for (const Collider* c : radio.Colliders()) {
        EXPECT_TRUE(c->InWorld());
    }
    // The reverse of what lifting did: the preview is a child of its piece again and switched off
    // until the next lift.
    PlacingMode& preview = *radio.GetPlacingMode();
    EXPECT_EQ(preview.GetTransform().Parent(), &radio.GetTransform());
    EXPECT_FALSE(preview.Object().ActiveSelf());
}

} // namespace
} // namespace qm
