/*
 * Works a lifted radio by the on-screen buttons, the mouse and the keys, and checks that each way
 * has the same effect on turning, placing and throwing. Frame hands a ControlState to ControlKeys
 * and then runs one game frame, so a press is a frame with the input set and a release is a frame
 * with an empty state. Rotate and Place hide the chosen way from the tests, which can then run the
 * same checks in a loop. The last two tests build their ControlState by hand to control exactly
 * how long an input is held.
 */
#include "app/ControlKeys.hpp"
#include "game/furniture/FurnitureTesting.hpp"
#include "platform/ui/Button.hpp"
#include "render/ControlState.hpp"

#include <string>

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

// What a player presses to work a piece being moved.
enum class Way { Button, Mouse, Key };

const char* Name(Way way) {
    return way == Way::Button ? "the screen's button" : way == Way::Mouse ? "the mouse" : "the key";
}

class FurnitureMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    // Asked from the mode on every call, because each piece has its own preview and the loops
    // below lift a new radio each time round.
    Transform& Preview() const { return Mode().FurniturePlacingMode()->GetTransform(); }

    void Frame(const ControlState& c) {
        keys.ApplyInteract(c);
        game.Frame();
    }
    // A click of the captured mouse: down a frame, up a frame.
    void Click(bool ControlState::*button) {
        // The member pointer picks which button to press, so one helper serves both. The closing
        // frame with nothing held is what lets the next click count as a new press.
        ControlState c;
        c.*button = true;
        Frame(c);
        Frame(ControlState{});
    }
    void Rotate(Way way) {
        if (way == Way::Button) {
            EXPECT_TRUE(game.PressEnabled(Buttons().RotateButton()));
        } else if (way == Way::Mouse) {
            Click(&ControlState::secondaryHeld);
        } else {
            ControlState c;
            c.rotateCarried = true;
            Frame(c);
            Frame(ControlState{});
        }
    }
    void Place(Way way) {
        if (way == Way::Button) {
            EXPECT_TRUE(game.PressEnabled(Buttons().PlaceButton()));
        } else {
            // Any way other than Button ends in a left click here; the tests pass only Button and
            // Mouse.
            Click(&ControlState::primaryHeld);
        }
    }

    // Open floor in the middle of the sales floor, and a spot beside the first shelf where a
    // radio would reach into it.
    static constexpr glm::vec3 kOpenFloor{6.0f, 0.0f, 4.0f};
    static constexpr glm::vec3 kOpenFloorEye{6.0f, 1.6f, 6.5f};
    static constexpr glm::vec3 kBesideShelf{2.5f, 0.0f, 3.0f};
    static constexpr glm::vec3 kBesideShelfEye{5.0f, 1.6f, 3.0f};

    TestScene game;
    ControlKeys keys;
};

TEST_F(FurnitureMouseTest, TheRightButtonAndRTurnThePreviewByTheRotateButtonsStep) {
    for (const Way way : {Way::Button, Way::Mouse, Way::Key}) {
        SCOPED_TRACE(Name(way));
        Furniture& radio = PlacedPiece(kRadio, kOpenFloor);
        Lift(radio);
        const glm::quat start = Preview().Rotation();
        Rotate(way);
        Rotate(way);
        game.RunFor(0.3f);
        // Two turns must add up to twice ROTATION_ANGLE about the vertical axis, counted from
        // wherever the preview faced at the start.
        const glm::quat expected =
            start *
            glm::angleAxis(glm::radians(2.0f * FurnitureInteraction::ROTATION_ANGLE), glm::vec3(0, 1, 0));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // when the two agree; abs accepts both.
        EXPECT_NEAR(std::abs(glm::dot(Preview().Rotation(), expected)), 1.0f, 1e-4f);
        EXPECT_EQ(Mode().MovedFurniture(), &radio) << "turning sets nothing down";
        // Ends the move without placing, so the next way starts with empty hands.
        Mode().TryLeave();
        game.RunFor(0.1f);
    }
}

TEST_F(FurnitureMouseTest, ALeftClickPlacesOnlyWhereThePreviewMayStandAsThePlaceButtonDoes) {
    for (const Way way : {Way::Button, Way::Mouse}) {
        SCOPED_TRACE(Name(way));
        Furniture& radio = PlacedPiece(kRadio, {6.0f, 0.0f, 7.0f});
        Lift(radio);
        AimAt(game, kBesideShelfEye, kBesideShelf);
        // The spot must be refused by the preview itself, or the piece staying in hand below would
        // prove nothing about the click.
        ASSERT_FALSE(Mode().FurniturePlacingMode()->CanBePlaced());
        Place(way);
        game.RunFor(kPieceSettle);
        EXPECT_EQ(Mode().MovedFurniture(), &radio) << "refused on red";
        EXPECT_TRUE(Buttons().IsShown());

        // Each way sets its radio on its own spot, clear of the one set down before.
        const glm::vec3 shift = way == Way::Button ? glm::vec3(0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
        AimAt(game, kOpenFloorEye + shift, kOpenFloor + shift);
        ASSERT_TRUE(Mode().FurniturePlacingMode()->CanBePlaced());
        // Read before placing, while the preview is still in use; the piece and its saved record
        // must both end up at this point.
        const glm::vec3 target = Preview().Position();
        Place(way);
        game.RunFor(kPieceSettle);
        EXPECT_EQ(Mode().MovedFurniture(), nullptr);
        EXPECT_FALSE(Buttons().IsShown());
        EXPECT_FALSE(HoldController::Instance()->IsHolding());
        EXPECT_TRUE(radio.IsPlaced());
        EXPECT_LT(glm::length(radio.GetTransform().Position() - target), 1e-3f);
        EXPECT_LT(glm::length(radio.GetFurnitureData()->pos - target), 1e-3f);
    }
}

TEST_F(FurnitureMouseTest, TheButtonHeldForTheLiftDoesNotSetThePieceStraightDown) {
    Furniture& radio = PlacedPiece(kRadio, kOpenFloor);
    ControlState held;
    held.primaryHeld = true;
    Frame(held); // the press that holds the piece up
    Lift(radio);
    AimAt(game, kOpenFloorEye, {6.0f, 0.0f, 3.5f});
    // A preview that may not stand here would refuse the click anyway, so this has to hold for the
    // ten held frames to show that holding alone places nothing.
    ASSERT_TRUE(Mode().FurniturePlacingMode()->CanBePlaced());
    for (int k = 0; k < 10; ++k) {
        Frame(held);
    }
    // The release must not place the piece either; only the press after it does.
    Frame(ControlState{});
    EXPECT_EQ(Mode().MovedFurniture(), &radio) << "only a new click sets it down";
    Click(&ControlState::primaryHeld);
    EXPECT_EQ(Mode().MovedFurniture(), nullptr);
}

TEST_F(FurnitureMouseTest, TheThrowKeyThrowsThePieceAsTheThrowButtonDoes) {
    Furniture& radio = PlacedPiece(kRadio, kOpenFloor);
    Lift(radio);
    AimAt(game, kOpenFloorEye, {6.0f, 0.0f, 3.5f});
    ControlState c;
    c.throwCarried = true;
    Frame(c);
    // Checked straight after the single frame with the key down: the throw waits for no release.
    EXPECT_EQ(Mode().MovedFurniture(), nullptr);
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    game.RunFor(kPieceSettle);
    EXPECT_TRUE(radio.IsThrown());
}

} // namespace
} // namespace qm
