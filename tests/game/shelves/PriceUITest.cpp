/*
 * Drives the price screen by simulated touches and checks its figures, its ways of setting a price
 * and its layout. A test opens the screen by handing SlotPricer a target, works the slider, step
 * buttons or keypad, and reads the labels back. Confirming stores the price and closes the screen,
 * and the next opening starts from that price. The fixture's two made-up products give known
 * numbers for a card and for packs.
 */
#include "game/shelves/PriceUI.hpp"

#include "game/daycycle/SpeedUpTimeController.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// Touching edges count as inside, so a button flush with its panel's border passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 and another starting there give false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The store's own price screen, opened on a product as the dispatcher opens it, and worked
// through the pointer.
class PriceUITest : public ::testing::Test {
protected:
    PriceUITest() {
        // The two products differ where the screen does: the card has a wide range of 0.1 to 100,
        // while the packs have a market price and a range of 1 to 9 that makes slider positions
        // easy to work out.
        cards.ID = 40;
        cards.productName = "Ember";
        cards.productType = "Card";
        cards.basePrice = 0.5f;
        cards.minPrice = 0.1f;
        cards.maxPrice = 100.0f;
        cards.color = {0.9f, 0.35f, 0.1f};
        packs.ID = 41;
        packs.productName = "Tidewater";
        packs.productType = "Booster Pack";
        packs.basePrice = 2.0f;
        packs.marketPrice = 3.5f;
        packs.minPrice = 1.0f;
        packs.maxPrice = 9.0f;
        packs.color = {0.1f, 0.4f, 0.9f};
        game.Frame();
    }

    SlotPricer::PricingTarget Card() {
        SlotPricer::PricingTarget target;
        // The target points at the fixture's product, so a test can change packs.color and see it
        // at the next opening.
        target.product = &cards;
        target.isCard = true;
        target.rarityName = "Basic";
        target.cardValue = 4.0f;
        target.itemCount = 2;
        return target;
    }

    SlotPricer::PricingTarget Packs() {
        SlotPricer::PricingTarget target;
        target.product = &packs;
        target.itemCount = 32;
        return target;
    }

    // A finger down on the slider at one place, along it to another, and up.
    void DragSlider(float fromShare, float toShare) {
        // Slider rectangles are in canvas units while touches are in screen pixels, hence the
        // conversion. A share of 0 is the left end and 1 the right.
        const Rect rect = screen.PriceSlider().ScreenRect();
        auto at = [&](float share) {
            const glm::vec2 p{rect.min.x + rect.Size().x * share, rect.Center().y};
            return game.GetCanvas().CanvasToScreen(p);
        };
        // The same finger number must be used for press, move and release, or they would not form
        // one drag. A frame after each lets the screen handle it before the next arrives.
        game.Input().Press(7, at(fromShare));
        game.Frame();
        game.Input().Move(7, at(toShare));
        game.Frame();
        game.Input().Release(7, at(toShare));
        game.Frame();
    }

    // Presses the on-screen keys one by one, so the keypad must be open and at rest, and keys may
    // hold only digits and the point.
    void Type(const std::string& keys) {
        for (const char c : keys) {
            game.Press(screen.KeyButton(c));
        }
    }

    std::vector<const Button*> ActiveButtons() const {
        std::vector<const Button*> buttons{&screen.DecreaseButton(), &screen.IncreaseButton(),
                                           &screen.ConfirmButton(),  &screen.IndicatorButton(),
                                           &screen.UndoButton(),     &screen.OkButton()};
        for (const char c : std::string("0123456789.")) {
            buttons.push_back(&screen.KeyButton(c));
        }
        // Activity in the hierarchy also depends on the parents, so a closed keypad takes its
        // keys, undo and OK out of the list.
        std::erase_if(buttons, [](const Button* b) { return !b->ActiveInHierarchy(); });
        return buttons;
    }

    // Must stay declared before the two references below: members are initialized in order, and
    // both are looked up once the scene exists.
    test::TestScene game;
    SlotPricer& prices = *SlotPricer::Instance();
    PriceUI& screen = *game.GetScene().FindComponent<PriceUI>();
    ProductSO cards;
    ProductSO packs;
};

TEST_F(PriceUITest, OpeningShowsTheProductItsLabelledFiguresAndThePriceBeingSet) {
    EXPECT_FALSE(screen.Panel().ActiveSelf());
    ASSERT_TRUE(prices.SetPrice(Packs()));
    game.Frame();
    EXPECT_TRUE(screen.Panel().ActiveSelf());
    EXPECT_EQ(screen.NameText().Text(), "Tidewater");
    EXPECT_EQ(screen.TypeText().Text(), "Booster Pack");
    EXPECT_EQ(screen.CountText().Text(), "x32");
    // These figures drop trailing zeros, unlike the price being set, which has two decimals: the
    // cost of 2 reads $2 here and $2.00 there.
    EXPECT_EQ(screen.BasePriceText().Text(), "$2");
    EXPECT_EQ(screen.MarketPriceText().Text(), "$3.5");
    // Each figure has its caption on its row.
    const Label* cost = screen.Panel().FindAs<Label>(PriceUI::kCostCaption);
    const Label* market = screen.Panel().FindAs<Label>(PriceUI::kMarketCaption);
    ASSERT_NE(cost, nullptr);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(cost->Text(), "Cost");
    EXPECT_EQ(market->Text(), "Market");
    EXPECT_FLOAT_EQ(cost->ScreenRect().Center().y, screen.BasePriceText().ScreenRect().Center().y);
    EXPECT_FLOAT_EQ(market->ScreenRect().Center().y, screen.MarketPriceText().ScreenRect().Center().y);
    // The picture is the product's colour with its name, not a blank square.
    EXPECT_EQ(screen.ProductImage().Color(), glm::vec4(packs.color, 1.0f));
    EXPECT_EQ(screen.PictureText().Text(), "Tidewater");
    // A first pricing starts from the cost.
    EXPECT_EQ(screen.PriceText().Text(), "$2.00");
    EXPECT_EQ(screen.ProfitText().Text(), "<color=white>Profit:</color>   $0.00");
    // Red, because the starting price of 2.00 lies below 0.9 of the market price: 0.9 * 3.5 =
    // 3.15.
    EXPECT_EQ(screen.Indicator().Color(), prices.redIndicatorColor);
    EXPECT_FALSE(screen.Keypad().ActiveSelf());
}

TEST_F(PriceUITest, TheNameOnThePictureStandsOutFromTheProductsColour) {
    struct Case {
        glm::vec3 color;
        bool darkWords;
    };
    for (const Case& c : {Case{{0.1f, 0.4f, 0.9f}, false}, Case{{0.95f, 0.85f, 0.2f}, true},
                          Case{{0.9f, 0.9f, 0.9f}, true}, Case{{0.5f, 0.1f, 0.1f}, false}}) {
        packs.color = c.color;
        ASSERT_TRUE(prices.SetPrice(Packs()));
        const glm::vec4 words = screen.PictureText().Color();
        // The three channels sum to 0 for black and 3 for white, so 1.5 is the midpoint between
        // dark and light words.
        const float wordsBrightness = words.r + words.g + words.b;
        EXPECT_EQ(wordsBrightness < 1.5f, c.darkWords) << c.color.r << " " << c.color.g << " " << c.color.b;
        prices.Return();
    }
}

TEST_F(PriceUITest, OpeningAgainStartsFromTheConfirmedPrice) {
    ASSERT_TRUE(prices.SetPrice(Packs()));
    DragSlider(0.5f, 0.75f);
    // Copied as a string, since the label is written anew when the screen opens again.
    const std::string dragged = screen.PriceText().Text();
    game.Press(screen.ConfirmButton());
    EXPECT_FALSE(screen.Panel().ActiveSelf());
    ASSERT_TRUE(prices.SetPrice(Packs()));
    game.Frame();
    EXPECT_EQ(screen.PriceText().Text(), dragged);
    // Without this a drag that did nothing would pass, as both openings would show the starting
    // price.
    EXPECT_NE(dragged, "$2.00");
}

TEST_F(PriceUITest, ThePriceFieldFollowsTheSliderTheStepButtonsAndTheKeypad) {
    ASSERT_TRUE(prices.SetPrice(Packs()));
    // 1 to 9: three quarters along is 7.
    DragSlider(0.5f, 0.75f);
    EXPECT_EQ(screen.PriceText().Text(), "$7.00");
    // Profit is price less cost: 7.00 - 2.00 = 5.00.
    EXPECT_EQ(screen.ProfitText().Text(), "<color=white>Profit:</color>   $5.00");
    // A quarter along the range is 1 + 0.25 * 8 = 3.
    DragSlider(0.75f, 0.25f);
    EXPECT_EQ(screen.PriceText().Text(), "$3.00");
    EXPECT_EQ(screen.Indicator().Color(), prices.redIndicatorColor) << "below 0.9 of the market";
    game.Press(screen.IncreaseButton());
    game.Press(screen.IncreaseButton());
    // Each press moves the price by 0.01, so two of them lead from 3.00 to 3.02.
    EXPECT_EQ(screen.PriceText().Text(), "$3.02");
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 3.0f) << "the step buttons leave the handle";
    game.Press(screen.DecreaseButton());
    EXPECT_EQ(screen.PriceText().Text(), "$3.01");

    game.Press(screen.IndicatorButton());
    ASSERT_TRUE(screen.Keypad().ActiveSelf());
    // The keypad slides into view, and the extra 0.05 s makes sure it has arrived before its keys
    // are pressed.
    game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
    Type("4.25");
    EXPECT_EQ(screen.AmountText().Text(), "$4.25");
    game.Press(screen.OkButton());
    EXPECT_EQ(screen.PriceText().Text(), "$4.25");
    // Unlike the step buttons, a typed price moves the slider's handle too.
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 4.25f);
    // 4.25 is above the 3.15 limit, so the indicator leaves red.
    EXPECT_EQ(screen.Indicator().Color(), prices.greenIndicatorColor);
    EXPECT_FALSE(screen.Keypad().ActiveSelf());
    game.Press(screen.ConfirmButton());
    ASSERT_NE(PriceController::Instance()->GetPriceSetByPlayer(packs.ID, CardRarity::Basic), nullptr);
    EXPECT_FLOAT_EQ(PriceController::Instance()->GetPriceSetByPlayer(packs.ID, CardRarity::Basic)->price,
                    4.25f);
}

TEST_F(PriceUITest, ACardOpensTheKeypadAndATypedPriceIsClampedIntoTheRange) {
    ASSERT_TRUE(prices.SetPrice(Card()));
    EXPECT_EQ(screen.NameText().Text(), "Basic Ember");
    EXPECT_EQ(screen.PriceText().Text(), "$0.50");
    // The slider ends at 10 although the product's maxPrice is 100, so a card's range is not
    // simply taken from its product.
    EXPECT_FLOAT_EQ(screen.PriceSlider().MaxValue(), 10.0f);
    EXPECT_TRUE(screen.Keypad().ActiveSelf());
    // No frame has run since opening, so the keypad is active but still at its hidden position.
    EXPECT_FLOAT_EQ(screen.Keypad().AnchoredPosition().y, PriceUI::kKeypadHiddenY);
    game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(screen.Keypad().AnchoredPosition().y, 0.0f);
    Type("12.56");
    game.Press(screen.UndoButton());
    // Undo removes the last character typed, turning 12.56 into 12.5.
    EXPECT_EQ(screen.AmountText().Text(), "$12.5");
    EXPECT_EQ(screen.PriceText().Text(), "$0.50") << "typing alone does not set the price";
    game.Press(screen.OkButton());
    // 12.5 lies beyond the slider's end, so OK sets 10.00.
    EXPECT_EQ(screen.PriceText().Text(), "$10.00");
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 10.0f);
    EXPECT_FALSE(screen.Keypad().ActiveSelf());
}

TEST_F(PriceUITest, EveryButtonIsReachableAndTheClockAndSpeedButtonStayUncovered) {
    const Widget* clock = game.GetCanvas().Find("DayInfo");
    ASSERT_NE(clock, nullptr);
    const Button& speed = SpeedUpTimeController::Instance()->SpeedUpTimeButton();
    struct Case {
        const char* what;
        bool card;
    };
    for (const Case& c : {Case{"a product", false}, Case{"a card with its keypad", true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(prices.SetPrice(c.card ? Card() : Packs()));
        // Positions are checked only once the card's keypad has stopped moving.
        game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
        EXPECT_EQ(screen.Keypad().ActiveSelf(), c.card);
        const std::vector<const Button*> buttons = ActiveButtons();
        // A product shows decrease, increase, confirm and indicator. A card adds undo, OK and 11
        // keys, which makes 4 + 2 + 11 = 17.
        EXPECT_EQ(buttons.size(), c.card ? 17u : 4u);
        for (const Button* button : buttons) {
            EXPECT_EQ(game.WhyUnreachable(*button), "")
                << button->Name() << " " << button->TextLabel()->Text();
            // Each lies on its own panel, none hangs over an edge.
            const Widget& board = button->Parent() == &screen.Keypad() ? screen.Keypad() : screen.Panel();
            EXPECT_TRUE(Inside(button->ScreenRect(), board.ScreenRect()))
                << button->Name() << " " << button->TextLabel()->Text();
        }
        EXPECT_EQ(game.WhyUnreachable(speed), "");
        for (const Widget* screenPart : {&screen.Panel(), &screen.Keypad()}) {
            EXPECT_FALSE(Overlap(screenPart->ScreenRect(), clock->ScreenRect())) << screenPart->Name();
            EXPECT_FALSE(Overlap(screenPart->ScreenRect(), speed.ScreenRect())) << screenPart->Name();
        }
        // Closes the screen so that the next case opens it afresh.
        game.Press(screen.ConfirmButton());
    }
}

} // namespace
} // namespace qm
