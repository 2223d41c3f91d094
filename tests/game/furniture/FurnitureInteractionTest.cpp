/*
 * Throws a lifted radio with the throw button, once into open space and once at a wall, and checks
 * the hands, the buttons and the toast after each. A further test opens a fridge, discards it and
 * spawns it again to see that the reused piece comes back shut. In the throw test the lift comes
 * before the aim, because aiming also waits for the preview to follow the view.
 */
#include "game/furniture/FurnitureInteraction.hpp"

#include "game/core/MessageColors.hpp"
#include "game/furniture/AnimatedFurniture.hpp"
#include "game/furniture/FurnitureTesting.hpp"
#include "platform/ui/Button.hpp"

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

constexpr int kFridge = 3;

class FurnitureInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    TestScene game;
};

struct ThrowCase {
    const char* name;
    glm::vec3 eye;
    glm::vec3 target;
    bool thrown;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class FurnitureInteractionThrowTest : public FurnitureInteractionTest,
                                      public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(FurnitureInteractionThrowTest, AThrowTheHandsRefuseKeepsThePieceInTheMode) {
    const ThrowCase& c = GetParam();
    Furniture& radio = PlacedPiece(kRadio, {6.0f, 0.0f, 7.0f});
    Lift(radio);
    AimAt(game, c.eye, c.target);
    EXPECT_TRUE(game.PressEnabled(Buttons().ThrowButton()));
    game.RunFor(2.0f * kPieceSettle);

    // One set of checks serves both outcomes: a throw empties the hands and hides the buttons, a
    // refusal leaves both as they were.
    EXPECT_EQ(Mode().MovedFurniture() == nullptr, c.thrown);
    EXPECT_EQ(HoldController::Instance()->IsHolding(), !c.thrown);
    EXPECT_EQ(Buttons().IsShown(), !c.thrown);
    if (c.thrown) {
        EXPECT_TRUE(radio.IsThrown());
        EXPECT_FALSE(radio.GetRigidbody()->IsKinematic());
        EXPECT_NEAR(radio.GetTransform().Position().y, 0.0f, 0.05f) << "lies on the floor";
        EXPECT_TRUE(game.Toasts().empty());
    } else {
        ASSERT_FALSE(game.Toasts().empty());
        EXPECT_EQ(game.LastToast(), FurnitureInteraction::kCantThrowMessage);
        EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    }
}

// The open case looks 2.5 m ahead (z 6.5 to 4.0); the wall case has only 0.6 m.
INSTANTIATE_TEST_SUITE_P(
    Furniture, FurnitureInteractionThrowTest,
    ::testing::Values(ThrowCase{"IntoOpenSpace", {6.0f, 1.6f, 6.5f}, {6.0f, 1.6f, 4.0f}, true},
                      ThrowCase{"FacingAWall", {6.0f, 1.6f, 0.6f}, {6.0f, 1.6f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FurnitureInteractionTest, AFridgeLeftOpenWhenThrownAwayComesBackShut) {
    auto& fridge = dynamic_cast<AnimatedFurniture&>(PlacedPiece(kFridge, {6.0f, 0.0f, 4.0f}));
    // The door is taken as the last child, so the name check below guards against a change in the
    // order of the parts.
    Transform& door = *fridge.GetTransform().Children().back();
    ASSERT_EQ(door.Owner().Name(), "Door");
    fridge.OpenAnimation();
    game.RunFor(kPieceSettle);
    EXPECT_TRUE(fridge.IsOpen());
    EXPECT_GT(std::abs(glm::angle(door.LocalRotation())), glm::radians(60.0f));

    // Colliders are on after a throw, so the piece is put in that state before it is discarded.
    fridge.EnableColliders(true);
    fridge.Discard();
    Furniture* again =
        FurnitureGenerator::Instance()->SpawnFurniture(kFridge, {6.0f, 0.0f, 4.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(again, &fridge) << "the pool hands the same piece out again";
    EXPECT_FALSE(fridge.IsOpen());
    EXPECT_LT(std::abs(glm::angle(door.LocalRotation())), glm::radians(1.0f));
}

} // namespace
} // namespace qm
