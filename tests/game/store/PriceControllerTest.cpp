/*
 * Checks that prices set by the player are kept in the saved price list, one entry for each
 * product and rarity, and that a product without a matching entry sells at its minimum price. The
 * tests either seed the saved list directly or go through the controller, then read back from the
 * other side. Both work because the controller uses the list object of SaveController instead of a
 * copy.
 */
#include "game/store/PriceController.hpp"

#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace qm {
namespace {

class PriceControllerTest : public ::testing::Test {
protected:
    test::TestScene game;
    PriceController& book = game.GetScene().CreateObject("PriceController").AddComponent<PriceController>();
    // The four price fields all differ, so a result of 1.25 can only have come from minPrice.
    ProductSO boosters = [] {
        ProductSO product;
        product.ID = 7;
        product.basePrice = 2.0f;
        product.minPrice = 1.25f;
        product.maxPrice = 8.0f;
        product.marketPrice = 3.0f;
        return product;
    }();

    // Returns the live list, so whatever a test adds is seen by the controller at once.
    std::vector<std::shared_ptr<ProductPrice>>& SavedList() {
        return *SaveController::Instance()->Price.PlayerProductPriceList;
    }
};

TEST_F(PriceControllerTest, TheShelfPriceIsThePlayersOrElseTheMinimum) {
    struct Case {
        const char* what;
        std::optional<ProductPrice> entry;
        CardRarity asked;
        float expected;
    };
    // A saved price counts only if both product ID and rarity match; any other entry leaves the
    // minimum of 1.25 in force.
    const std::vector<Case> cases{
        {"never priced", std::nullopt, CardRarity::Basic, 1.25f},
        {"priced", ProductPrice(7, 4.5f, CardRarity::Basic), CardRarity::Basic, 4.5f},
        {"another product priced", ProductPrice(8, 4.5f, CardRarity::Basic), CardRarity::Basic, 1.25f},
        {"only another rarity priced", ProductPrice(7, 9.0f, CardRarity::GoldEdition), CardRarity::Basic,
         1.25f},
        {"that rarity priced", ProductPrice(7, 9.0f, CardRarity::GoldEdition), CardRarity::GoldEdition, 9.0f},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the entry of the previous case has to go first.
        SavedList().clear();
        if (c.entry) {
            SavedList().push_back(std::make_shared<ProductPrice>(*c.entry));
        }
        EXPECT_FLOAT_EQ(PriceController::ShelfPrice(boosters, c.asked), c.expected) << c.what;
    }
}

TEST_F(PriceControllerTest, SettingAPriceKeepsOneEntryPerProductAndRarity) {
    book.SetPriceByPlayer(boosters.ID, CardRarity::Basic, 3.0f);
    book.SetPriceByPlayer(boosters.ID, CardRarity::Basic, 3.5f);
    book.SetPriceByPlayer(boosters.ID, CardRarity::GoldEdition, 6.0f);
    // Three calls leave two entries: the second overwrites the Basic price of 3.0 with 3.5, while
    // the other rarity gets its own.
    ASSERT_EQ(SavedList().size(), 2u);
    EXPECT_FLOAT_EQ(book.GetPriceSetByPlayer(boosters.ID, CardRarity::Basic)->price, 3.5f);
    EXPECT_FLOAT_EQ(book.GetPriceSetByPlayer(boosters.ID, CardRarity::GoldEdition)->price, 6.0f);
    EXPECT_EQ(book.GetPriceSetByPlayer(boosters.ID, CardRarity::FirstEdition), nullptr);
    // Without a rarity argument the Basic price applies, not the 6.0 of the gold edition.
    EXPECT_FLOAT_EQ(PriceController::ShelfPrice(boosters), 3.5f);
}

TEST_F(PriceControllerTest, PricesAreReadFromTheSavedListItself) {
    // Compares the shared pointers, so an equal copy of the list would fail.
    EXPECT_EQ(book.PriceList(), SaveController::Instance()->Price.PlayerProductPriceList);
    SavedList().push_back(std::make_shared<ProductPrice>(boosters.ID, 5.25f, CardRarity::Basic));
    const ProductPrice* set = book.GetPriceSetByPlayer(boosters.ID, CardRarity::Basic);
    ASSERT_NE(set, nullptr);
    // The result points at the saved record itself and is therefore only usable while that entry
    // exists.
    EXPECT_EQ(set, SavedList().back().get());
}

} // namespace
} // namespace qm
