/*
 * Checks the outlines a display slot puts on its items, or on its own board when it is empty,
 * while an interaction is running. Each test gets a placed display from the fixture, starts a box
 * or price interaction on its first slot and reads the outline back from the MeshRenderer. The
 * table-driven cases vary the size and product of the held box, and the last test covers what
 * stopping clears.
 */
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/DisplayTesting.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <optional>

namespace qm {
namespace {

using test::DisplayFixture;
using test::kFizzy;
using test::kSnack;

struct BoxAimCase {
    const char* name;
    BoxSize heldSize;
    // -1 is a box holding no product, so its size alone decides.
    int heldProductID;
    glm::vec4 color;
};

class DisplayBoxHighlightTest : public DisplayFixture, public ::testing::WithParamInterface<BoxAimCase> {};

glm::vec4 OutlineOf(const Product& item) {
    // The check that the outline is on keeps a leftover colour on an unlit item from passing.
    const MeshRenderer* look = item.Object().GetComponent<MeshRenderer>();
    EXPECT_TRUE(look->Outlined());
    return look->OutlineColor();
}

TEST_P(DisplayBoxHighlightTest, ItemsShowWhetherTheHeldBoxCouldTakeThem) {
    const BoxAimCase& c = GetParam();
    DisplaySlot& slot = *PlacedDisplay().DisplaySlotArray().front();
    Fill(slot, kSnack, 2);
    slot.StartBoxInteraction(c.heldSize, c.heldProductID);
    for (const Product* item : slot.ProductArray()) {
        // Free places are null: 2 snacks in 32 places leave 30 to skip.
        if (item != nullptr) {
            EXPECT_EQ(OutlineOf(*item), c.color);
        }
    }
}

// The snack packs into 15x15x15 and 20x10x7 boxes.
INSTANTIATE_TEST_SUITE_P(
    Display, DisplayBoxHighlightTest,
    ::testing::Values(BoxAimCase{"EmptyBoxOfAPackingSize", BoxSize::_15x15x15, -1, DisplaySlot::kFitsColor},
                      BoxAimCase{"SameProduct", BoxSize::_20x10x7, kSnack, DisplaySlot::kFitsColor},
                      BoxAimCase{"OtherProduct", BoxSize::_15x15x15, kFizzy, DisplaySlot::kRefusedColor},
                      BoxAimCase{"SizeThatDoesNotPack", BoxSize::_30x20x20, -1, DisplaySlot::kRefusedColor}),
    [](const auto& info) { return std::string(info.param.name); });

class DisplayHighlightTest : public DisplayFixture {};

TEST_F(DisplayHighlightTest, AnEmptySlotLightsItselfAndStoppingSparesTheAimedItem) {
    DisplaySlot& slot = *PlacedDisplay().DisplaySlotArray().front();
    const MeshRenderer& board = *slot.Object().GetComponent<MeshRenderer>();
    slot.StartBoxInteraction(BoxSize::_15x15x15, -1);
    EXPECT_TRUE(board.Outlined());
    slot.StopInteraction();
    EXPECT_FALSE(board.Outlined());

    Fill(slot, kSnack, 2);
    slot.StartPriceInteraction();
    EXPECT_EQ(OutlineOf(*slot.ProductArray()[0]), DisplaySlot::kPriceColor);
    // Given an item, stopping clears the others but leaves that one lit.
    slot.StopInteraction(slot.ProductArray()[1]);
    EXPECT_FALSE(slot.ProductArray()[0]->Outlined());
    EXPECT_TRUE(slot.ProductArray()[1]->Outlined());
}

} // namespace
} // namespace qm
