/*
 * Drops furniture and a box onto the scene's trash bin and checks what is recycled and what is
 * left alone. DropRadio sets a radio above the bin and lets physics bring it down; the outcome is
 * read from whether the object is still active and from the number of recycled messages. Sinking
 * into the bin takes time, so the tests run the game on before they look at the final state.
 */
#include "game/furniture/TrashBin.hpp"

#include "game/boxes/BoxTesting.hpp"
#include "game/furniture/FurnitureTesting.hpp"

#include <algorithm>

namespace qm {
namespace {

using test::EnsureFurnitureSystem;
using test::kPieceSettle;
using test::kRadio;
using test::kTrashCan;
using test::PlacedPiece;
using test::ScenePiece;
using test::TestScene;

class TrashBinTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    // The cast is unchecked, so the scene's kTrashCan piece has to be a TrashBin.
    TrashBin& Bin() { return static_cast<TrashBin&>(ScenePiece(kTrashCan)); }
    glm::vec3 Above(float height) { return Bin().GetTransform().Position() + glm::vec3(0.0f, height, 0.0f); }

    // A radio let go above the bin, loose as a thrown piece is or marked placed.
    Furniture& DropRadio(float height, bool thrown) {
        // PlacedPiece leaves the radio standing, so it must be made non-kinematic to fall. The
        // flag given to EnableColliders is what separates a thrown piece from one that merely
        // touches the bin.
        Furniture& radio = PlacedPiece(kRadio, Above(height));
        radio.EnableColliders(thrown);
        radio.GetRigidbody()->SetKinematic(false);
        return radio;
    }
    long Recycled() const {
        // Matches text and white colour together, so other messages shown during the test do not
        // count.
        return std::count_if(game.Toasts().begin(), game.Toasts().end(), [](const auto& toast) {
            return toast.message == TrashBin::kRecycledMessage && toast.color == glm::vec4(1.0f);
        });
    }

    TestScene game;
};

struct TouchCase {
    const char* name;
    bool binLoose;
    bool pieceThrown;
    bool recycled;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class TrashBinTouchTest : public TrashBinTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TrashBinTouchTest, OnlyAPlacedBinRecyclesAndOnlyFurnitureThatWasThrown) {
    const TouchCase& c = GetParam();
    if (c.binLoose) {
        // As the bin is while it flies from the player's hands.
        Bin().DisableColliders();
        // Switched off first, then on again as thrown: the same flag DropRadio sets for a thrown
        // radio.
        Bin().EnableColliders(true);
        Bin().GetRigidbody()->SetKinematic(false);
    }
    Furniture& radio = DropRadio(1.2f, c.pieceThrown);
    game.RunFor(kPieceSettle);

    EXPECT_EQ(radio.Object().ActiveSelf(), !c.recycled);
    EXPECT_EQ(Recycled(), c.recycled ? 1 : 0);
    // A loose bin must not recycle itself either.
    EXPECT_TRUE(Bin().Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(TrashBin, TrashBinTouchTest,
                         ::testing::Values(TouchCase{"ThrownPiece", false, true, true},
                                           TouchCase{"PieceMerelyBumping", false, false, false},
                                           TouchCase{"BinItselfThrown", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrashBinTest, TwoThingsThrownInQuickSuccessionAreEachRecycled) {
    test::EnsureBoxSystem(game);
    Box& box = test::DeliverBox(BoxSize::_20x20x10, -1);
    Furniture& radio = DropRadio(1.0f, true);
    auto sinking = [](const Component& thing) { return thing.GetTransform().LocalScale().x < 1.0f; };
    // Sinking shows as a scale below 1. The box is moved over the bin only once the radio has
    // begun to shrink, so the two recyclings overlap.
    ASSERT_TRUE(game.RunUntil([&] { return sinking(radio); }, kPieceSettle));
    box.GetTransform().SetPosition(Above(0.9f));
    ASSERT_TRUE(game.RunUntil([&] { return sinking(box); }, kPieceSettle));
    EXPECT_TRUE(radio.Object().ActiveSelf()) << "the first is still on its way in";
    game.RunFor(kPieceSettle);

    EXPECT_FALSE(radio.Object().ActiveSelf());
    EXPECT_FALSE(box.Object().ActiveSelf());
    EXPECT_EQ(Recycled(), 2);
    // Both shrank on their way in. Without a reset, the next use from the pool would come out
    // undersized.
    EXPECT_EQ(box.GetTransform().LocalScale(), glm::vec3(1.0f)) << "pooled at its own size";
    EXPECT_EQ(radio.GetTransform().LocalScale(), glm::vec3(1.0f));
}

} // namespace
} // namespace qm
