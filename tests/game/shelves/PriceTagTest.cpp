/*
 * Checks what a slot's price tag shows: the item count, and the player's price once one is stored
 * for that product and rarity. The parameterized test fills a slot, puts a price straight into the
 * save's list, has the manager refresh the tags and compares text and colour. A separate test
 * empties the slot.
 */
#include "game/shelves/PriceTag.hpp"

#include "game/shelves/DisplayTesting.hpp"
#include "game/store/ProductPrice.hpp"
#include "platform/visual/WorldText.hpp"

#include <optional>

namespace qm {
namespace {

using test::DisplayFixture;
using test::kSnack;

struct TagCase {
    const char* name;
    // With nullopt nothing is stored, so the refresh must leave the tag unpriced.
    std::optional<ProductPrice> price;
    const char* text;
    glm::vec4 color;
};

class PriceTagTest : public DisplayFixture, public ::testing::WithParamInterface<TagCase> {};

TEST_P(PriceTagTest, TheTagShowsThePlayersPriceOnceConfirmed) {
    const TagCase& c = GetParam();
    Display& display = PlacedDisplay();
    DisplayManager& manager = Manager();
    DisplaySlot& slot = *display.DisplaySlotArray().front();
    Fill(slot, kSnack, 3);
    const PriceTag& tag = *slot.GetPriceTag();
    EXPECT_EQ(tag.PriceText().Text(), PriceTag::kNoPriceText);
    EXPECT_EQ(tag.CountText().Text(), "3");
    if (c.price.has_value()) {
        SaveController::Instance()->Price.PlayerProductPriceList->push_back(
            std::make_shared<ProductPrice>(*c.price));
    }
    // The price went into the list directly, so the tag has to be told to read it.
    manager.RefreshPriceTags(kSnack);
    EXPECT_EQ(tag.PriceText().Text(), c.text);
    EXPECT_EQ(tag.PriceText().Color(), c.color);
    EXPECT_TRUE(tag.ProductInfoShown());
}

// A price counts only if product and rarity both match: kSnack + 1 misses on the first,
// FirstEdition on the second.
INSTANTIATE_TEST_SUITE_P(
    PriceTag, PriceTagTest,
    ::testing::Values(TagCase{"Unset", std::nullopt, PriceTag::kNoPriceText, PriceTag::kNoPriceColor},
                      TagCase{"Set", ProductPrice(kSnack, 3.5f, CardRarity::Basic), "$3.50",
                              PriceTag::kPriceColor},
                      TagCase{"OtherProduct", ProductPrice(kSnack + 1, 3.5f, CardRarity::Basic),
                              PriceTag::kNoPriceText, PriceTag::kNoPriceColor},
                      TagCase{"OtherRarity", ProductPrice(kSnack, 3.5f, CardRarity::FirstEdition),
                              PriceTag::kNoPriceText, PriceTag::kNoPriceColor}),
    [](const auto& info) { return std::string(info.param.name); });

class PriceTagCountTest : public DisplayFixture {};

TEST_F(PriceTagCountTest, AnEmptiedSlotKeepsItsPriceAndShowsZero) {
    Display& display = PlacedDisplay();
    DisplaySlot& slot = *display.DisplaySlotArray().front();
    Fill(slot, kSnack, 1);
    // Taking the last item does not clear the slot's product, so the tag keeps its information up
    // with a count of 0.
    slot.RemoveProduct();
    EXPECT_EQ(slot.GetPriceTag()->CountText().Text(), "0");
    EXPECT_TRUE(slot.GetPriceTag()->ProductInfoShown());
}

} // namespace
} // namespace qm
