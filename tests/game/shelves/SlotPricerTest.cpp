/*
 * Runs the pricing screen from opening on a target to the confirmed price. Tests open it with
 * SetPrice, change the price directly, by cent steps or on the keypad, then read the screen back
 * or confirm and look the price up in the price controller and the saved list. The first fixture
 * feeds hand-made targets into a bare scene; the second prices a filled slot on a placed display
 * and follows the price to its tag. SetPrice has to succeed before there is anything to change or
 * confirm, which is why it is asserted first.
 */
#include "game/shelves/SlotPricer.hpp"

#include "game/core/AudioName.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/PriceSet.hpp"
#include "game/shelves/DisplayTesting.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Format.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/visual/WorldText.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// Type, name and icon are the same for each product, so a test can compare the screen with "Ember"
// and "ember_icon"; only the ID and the four prices vary.
ProductSO MakeProduct(int id, float basePrice, float minPrice, float maxPrice, float marketPrice) {
    ProductSO product;
    product.ID = id;
    product.productType = "Booster";
    product.productName = "Ember";
    product.basePrice = basePrice;
    product.minPrice = minPrice;
    product.maxPrice = maxPrice;
    product.marketPrice = marketPrice;
    product.gridLayoutInDisplay.productIcon = "ember_icon";
    return product;
}

// The scene is declared first because members are built in declaration order and the two
// components are created inside it. Each test gets a new fixture, so prices, toasts and cue counts
// from one test do not reach the next.
class SlotPricerTest : public ::testing::Test {
protected:
    test::TestScene game;
    PriceController& book = game.GetScene().CreateObject("PriceController").AddComponent<PriceController>();
    SlotPricer& prices = game.GetScene().CreateObject("SlotPricer").AddComponent<SlotPricer>();
    // Base 2, minimum 1, maximum 8 and market 3 all differ, so a figure taken from the wrong field
    // shows up in the checks.
    ProductSO boosters = MakeProduct(7, 2.0f, 1.0f, 8.0f, 3.0f);
    ProductSO cards = MakeProduct(40, 0.5f, 0.1f, 100.0f, 1.0f);

    // The target holds only a pointer to the product, which is a member of the fixture and so
    // outlives any target made here.
    SlotPricer::PricingTarget Boosters(int count = 3) {
        SlotPricer::PricingTarget target;
        target.product = &boosters;
        target.itemCount = count;
        return target;
    }
    // For a card, the value given here decides the range, the colour band and the market figure.
    // The maximum of 100 and market price of 1 on the product are there to be overruled.
    SlotPricer::PricingTarget Card(CardRarity rarity, float value) {
        SlotPricer::PricingTarget target;
        target.product = &cards;
        target.isCard = true;
        target.rarity = rarity;
        target.rarityName = "Gold Edition";
        target.cardValue = value;
        target.cardArt = "card_art";
        target.itemCount = 1;
        return target;
    }
    // The cue's enum value is the index of its clip name in the catalog, and the backend counts
    // plays by that name. The cast relies on the scene running with the silent backend. Counts add
    // up over the whole test, so a loop has to compare before and after.
    int CuePlays(AudioName cue) {
        auto* audio = dynamic_cast<SilentAudioBackend*>(game.GetScene().GetService<AudioBackend>());
        const auto& names = game.GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
        return audio->PlayCount(names.at(static_cast<std::size_t>(cue)));
    }
    // Returns the list inside the save data itself, not a copy, so its size reflects each
    // confirmation at once.
    std::vector<std::shared_ptr<ProductPrice>>& SavedList() {
        return *SaveController::Instance()->Price.PlayerProductPriceList;
    }
};

TEST_F(SlotPricerTest, FirstPricingStartsAtBasePriceWithZeroProfitInGreen) {
    ASSERT_TRUE(prices.SetPrice(Boosters(3)));
    EXPECT_TRUE(prices.ScreenShown());
    EXPECT_FALSE(prices.TerminalShown());
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), 2.0f);
    EXPECT_FLOAT_EQ(prices.SliderValue(), 2.0f);
    EXPECT_FLOAT_EQ(prices.SliderMin(), 1.0f);
    EXPECT_FLOAT_EQ(prices.SliderMax(), 8.0f);
    // Profit is the price less the base price, 2.00 - 2.00 here, and zero already takes the profit
    // colour rather than the loss colour.
    EXPECT_EQ(prices.ProfitText(), "<color=white>Profit:</color>   $0.00");
    EXPECT_EQ(prices.ProfitColor(), SlotPricer::kProfitColor);
    EXPECT_EQ(prices.PriceText(), "$2.00");
    EXPECT_EQ(prices.CountText(), "x3");
    EXPECT_EQ(prices.NameText(), "Ember");
    EXPECT_EQ(prices.Picture(), "ember_icon");
    // Whole amounts in the base and market labels carry no cents, unlike the price text above.
    EXPECT_EQ(prices.BasePriceText(), "$2");
    EXPECT_EQ(prices.MarketPriceText(), "$3");
}

// With a value of 4 the slider ends at 2.5 * 4 = 10, not at the product's 100, and the band runs
// from 0.9 * 4 = 3.6 to 1.3 * 4 = 5.2. The name gets the rarity in front, and the picture is the
// card's own art instead of the product icon.
TEST_F(SlotPricerTest, ACardOpensTheKeypadAndRangesUpToTwoAndAHalfTimesItsValue) {
    ASSERT_TRUE(prices.SetPrice(Card(CardRarity::GoldEdition, 4.0f)));
    EXPECT_TRUE(prices.TerminalShown());
    EXPECT_FLOAT_EQ(prices.SliderMax(), 10.0f);
    EXPECT_FLOAT_EQ(prices.CurrentMinIndicator(), 3.6f);
    EXPECT_FLOAT_EQ(prices.CurrentMaxIndicator(), 5.2f);
    EXPECT_EQ(prices.NameText(), "Gold Edition Ember");
    EXPECT_EQ(prices.Picture(), "card_art");
    EXPECT_EQ(prices.MarketPriceText(), "$4");
}

TEST_F(SlotPricerTest, TheBandIncludesItsLowerEdgeAndExcludesItsUpperOne) {
    ASSERT_TRUE(prices.SetPrice(Card(CardRarity::Basic, 4.0f)));
    struct Case {
        float price;
        bool green;
    };
    // The prices sit on both edges and a cent below each. The band for a value of 4 is 3.6 up to
    // but not including 5.2, so 5.19 is green and 5.2 is red.
    for (const Case c : {Case{3.59f, false}, Case{3.6f, true}, Case{5.19f, true}, Case{5.2f, false}}) {
        prices.SetCurrentPrice(c.price);
        EXPECT_EQ(prices.IndicatorColor(), c.green ? prices.greenIndicatorColor : prices.redIndicatorColor)
            << c.price;
    }
}

TEST_F(SlotPricerTest, StepsMoveByACentWithinTheRangeAndLeaveTheSliderAlone) {
    ASSERT_TRUE(prices.SetPrice(Boosters()));
    // 1.0 is the boosters' minimum, so the step down has no room and must leave the price as it
    // is.
    prices.SetCurrentPrice(1.0f);
    prices.DecreasePrice();
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), 1.0f);
    EXPECT_EQ(prices.ProfitColor(), SlotPricer::kLossColor);
    // The loss is 1.00 - 2.00 for one item; the three items in the slot do not multiply it. The
    // minus sign comes after the dollar sign.
    EXPECT_EQ(prices.ProfitText(), "<color=white>Profit:</color>   $-1.00");
    prices.IncreasePrice();
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), 1.01f);
    // The slider still stands at the opening price of 2, as neither SetCurrentPrice nor a cent
    // step moves it. An accepted keypad entry does move it.
    EXPECT_FLOAT_EQ(prices.SliderValue(), 2.0f);
    prices.SetCurrentPrice(8.0f);
    prices.IncreasePrice();
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), 8.0f);
    // A step that is stopped at the end of the range clicks as well: one down at 1.00, one up from
    // 1.00 and one up at 8.00 make three.
    EXPECT_EQ(CuePlays(AudioName::ButtonClick), 3);
}

TEST_F(SlotPricerTest, KeypadEntriesAreParsedClampedOrRefused) {
    struct Case {
        std::string typed;
        bool accepted;
        float price;
    };
    // 12.5 is a valid number above the card's maximum of 2.5 * 4 = 10, so it is accepted and
    // lowered to 10. A lone point, an empty entry and a second point are not numbers and are
    // refused.
    const std::vector<Case> cases{{"12.5", true, 10.0f},
                                  {"4.5", true, 4.5f},
                                  {".", false, 0.0f},
                                  {"", false, 0.0f},
                                  {"1.2.3", false, 0.0f}};
    for (const Case& c : cases) {
        // An accepted entry closes the keypad, so each case opens it again. The check on the
        // amount also needs a fresh opening to start with nothing typed.
        ASSERT_TRUE(prices.SetPrice(Card(CardRarity::Basic, 4.0f)));
        const int errorsBefore = CuePlays(AudioName::Error);
        const std::size_t toastsBefore = game.Toasts().size();
        for (char ch : c.typed) {
            prices.AppendTerminalText(ch);
        }
        EXPECT_EQ(prices.AmountText(), "$" + c.typed);
        // TotalAmount is the typed text without the dollar sign that AmountText puts in front, so
        // it can be parsed as it stands.
        prices.SetTerminalPrice(prices.TotalAmount());
        EXPECT_EQ(prices.TerminalShown(), !c.accepted) << c.typed;
        EXPECT_EQ(CuePlays(AudioName::Error) - errorsBefore, c.accepted ? 0 : 1) << c.typed;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(prices.CurrentPrice(), c.price);
            EXPECT_FLOAT_EQ(prices.SliderValue(), c.price);
            continue;
        }
        ASSERT_EQ(game.Toasts().size(), toastsBefore + 1) << c.typed;
        EXPECT_EQ(game.Toasts().back().message, "Input incorrect");
        EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
        // A refused entry stays on the open keypad, where the player can correct it, so the test
        // has to leave by Return before the next case.
        EXPECT_EQ(prices.TotalAmount(), c.typed);
        prices.Return();
    }
}

TEST_F(SlotPricerTest, UndoDropsTheLastTypedCharacter) {
    ASSERT_TRUE(prices.SetPrice(Card(CardRarity::Basic, 4.0f)));
    prices.AppendTerminalText('3');
    prices.AppendTerminalText('.');
    prices.UndoTerminalText();
    EXPECT_EQ(prices.AmountText(), "$3");
    prices.UndoTerminalText();
    // The entry is already empty at this third undo, which must do nothing. The dollar sign is not
    // part of the typed text and cannot be removed.
    prices.UndoTerminalText();
    EXPECT_EQ(prices.AmountText(), "$");
}

TEST_F(SlotPricerTest, ConfirmRoundsHalfToEvenIntoTheSavedList) {
    struct Case {
        float shown;
        float stored;
    };
    // Both prices are exact in binary, so they are true halves of a cent: 212.5 goes to the even
    // 212 and 237.5 to the even 238. Rounding halves up would give 2.13 for the first. Prices such
    // as 2.005 would not do, as a float cannot hold them exactly.
    for (const Case c : {Case{2.125f, 2.12f}, Case{2.375f, 2.38f}}) {
        ASSERT_TRUE(prices.SetPrice(Boosters()));
        prices.SetCurrentPrice(c.shown);
        prices.ConfirmPrice();
        const ProductPrice* set = book.GetPriceSetByPlayer(boosters.ID, CardRarity::Basic);
        ASSERT_NE(set, nullptr);
        EXPECT_FLOAT_EQ(set->price, c.stored) << c.shown;
    }
    EXPECT_EQ(SavedList().size(), 1u) << "a product keeps a single entry";
    // The price controller must work on the list held by the save data, so that a confirmed price
    // is in the save without a separate copying step.
    EXPECT_EQ(book.PriceList(), SaveController::Instance()->Price.PlayerProductPriceList);
    EXPECT_FALSE(prices.ScreenShown());
}

TEST_F(SlotPricerTest, ARepricedProductStartsAtItsSetPrice) {
    ASSERT_TRUE(prices.SetPrice(Boosters()));
    prices.SetCurrentPrice(3.5f);
    prices.ConfirmPrice();
    // The second opening finds 3.5 for this product in the price controller, and that wins over
    // the base price of 2.
    ASSERT_TRUE(prices.SetPrice(Boosters()));
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), 3.5f);
}

// An entry is found by product ID and rarity together. Both prices here belong to ID 40 and
// neither replaces the other, while a rarity that was never priced gives null instead of falling
// back to Basic.
TEST_F(SlotPricerTest, EachCardRarityKeepsItsOwnEntry) {
    for (const auto& [rarity, price] :
         {std::pair{CardRarity::Basic, 1.5f}, std::pair{CardRarity::GoldEdition, 6.0f}}) {
        ASSERT_TRUE(prices.SetPrice(Card(rarity, 4.0f)));
        prices.SetCurrentPrice(price);
        prices.ConfirmPrice();
    }
    ASSERT_EQ(SavedList().size(), 2u);
    EXPECT_FLOAT_EQ(book.GetPriceSetByPlayer(cards.ID, CardRarity::Basic)->price, 1.5f);
    EXPECT_FLOAT_EQ(book.GetPriceSetByPlayer(cards.ID, CardRarity::GoldEdition)->price, 6.0f);
    EXPECT_EQ(book.GetPriceSetByPlayer(cards.ID, CardRarity::FirstEdition), nullptr);
}

TEST_F(SlotPricerTest, AProductThatIsNotACardAlwaysUsesBasic) {
    SlotPricer::PricingTarget target = Boosters();
    target.rarity = CardRarity::GoldEdition; // ignored for items that are not cards
    ASSERT_TRUE(prices.SetPrice(target));
    // Confirming without touching the price still writes an entry.
    prices.ConfirmPrice();
    EXPECT_NE(book.GetPriceSetByPlayer(boosters.ID, CardRarity::Basic), nullptr);
    EXPECT_EQ(book.GetPriceSetByPlayer(boosters.ID, CardRarity::GoldEdition), nullptr);
}

TEST_F(SlotPricerTest, PriceSetIsRaisedOnceTheBookHoldsThePrice) {
    ASSERT_TRUE(prices.SetPrice(Boosters()));
    // 4.004 rounds to 4.00, so the checks below can tell the rounded price from the one on the
    // screen.
    prices.SetCurrentPrice(4.004f);
    std::vector<PriceSet> heard;
    float inBook = -1.0f;
    // The handler looks the price up while the signal is being raised, so a signal sent before the
    // write would leave -1 in inBook. It captures the locals by reference; the subscription is
    // declared after them and is therefore destroyed first.
    Subscription sub = game.GetScene().Signals().On<PriceSet>([&](const PriceSet& set) {
        heard.push_back(set);
        const ProductPrice* entry = book.GetPriceSetByPlayer(set.productID, CardRarity::Basic);
        inBook = entry != nullptr ? entry->price : -1.0f;
    });
    prices.ConfirmPrice();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].productID, boosters.ID);
    EXPECT_FLOAT_EQ(heard[0].price, 4.0f) << "the rounded price, as written";
    EXPECT_FLOAT_EQ(inBook, 4.0f);
    EXPECT_FALSE(prices.ScreenShown()) << "the screen is closed before anyone hears it";
}

// The refusal comes from SetPrice itself, so the screen never opens and the caller learns of it
// from the false result.
TEST_F(SlotPricerTest, ABundleBoxIsRefusedWithAMessageAndTheErrorCue) {
    SlotPricer::PricingTarget target = Boosters();
    target.isBundleBox = true;
    EXPECT_FALSE(prices.SetPrice(target));
    EXPECT_FALSE(prices.ScreenShown());
    EXPECT_EQ(game.LastToast(), "Bundle box is sold at fixed price (Pick box to check value)");
    EXPECT_EQ(CuePlays(AudioName::Error), 1);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Here the target is built from a real slot instead of by hand, which covers the way from the
// slot's contents to the screen and back to its tag.
class SlotPricerOnASlotTest : public test::DisplayFixture {
protected:
    PriceController& book = game.GetScene().CreateObject("PriceController").AddComponent<PriceController>();
    // The display system builds the pricer along with the displays.
    SlotPricer& prices = *SlotPricer::Instance();
};

TEST_F(SlotPricerOnASlotTest, ConfirmingASlotsPriceShowsItOnItsTag) {
    DisplaySlot& slot = *PlacedDisplay().DisplaySlotArray().front();
    Fill(slot, test::kSnack, 3);
    ASSERT_TRUE(prices.SetPrice(slot));
    // Expected figures come from the product in the slot, so the test holds whatever prices the
    // catalog gives the snack, provided half a dollar above the base price is a price the screen
    // takes.
    const ProductSO& snack = *slot.GetProduct();
    EXPECT_EQ(prices.CountText(), "x3");
    EXPECT_FLOAT_EQ(prices.CurrentPrice(), snack.basePrice);
    EXPECT_FLOAT_EQ(prices.SliderMax(), snack.maxPrice);
    prices.SetCurrentPrice(snack.basePrice + 0.5f);
    prices.ConfirmPrice();
    // Nothing in the test refreshes the tag; confirming alone has to bring the rounded price to
    // it, with two decimals.
    EXPECT_EQ(slot.GetPriceTag()->PriceText().Text(), "$" + FormatFixed2(round2(snack.basePrice + 0.5f)));
}

} // namespace
} // namespace qm
