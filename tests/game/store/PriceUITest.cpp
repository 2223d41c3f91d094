/*
 * Drives the pricing screen through its buttons and slider and checks texts, colours and
 * positions. PriceController::SetPrice opens the screen for a target, input on the screen changes
 * the price being edited, and the confirm button stores it in the controller. The screen has to
 * have run one frame before the first SetPrice, which the fixture's constructor sees to.
 */
#include "game/store/PriceUI.hpp"

#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

class PriceUITest : public ::testing::Test {
protected:
    // The body runs after all members are constructed, so both components are already in the scene
    // when the frame is run.
    PriceUITest() {
        cards.ID = 40;
        cards.productName = "Ember";
        cards.productType = "Card";
        cards.basePrice = 0.5f;
        cards.minPrice = 0.1f;
        cards.maxPrice = 100.0f;
        game.Frame(); // the screen subscribes in Start
    }

    PriceController::PricingTarget Card() {
        PriceController::PricingTarget target;
        // The target only points at the fixture's product, which therefore has to stay alive while
        // the screen is open.
        target.product = &cards;
        target.isCard = true;
        target.rarityName = "Basic";
        target.cardValue = 4.0f;
        target.itemCount = 2;
        return target;
    }

    test::TestScene game;
    PriceController& prices = game.GetScene().CreateObject("PriceController").AddComponent<PriceController>();
    PriceUI& screen = game.GetScene().CreateObject("PriceUI").AddComponent<PriceUI>(game.GetCanvas());
    ProductSO cards;
};

TEST_F(PriceUITest, OpeningACardShowsItsTextsAndSlidesTheKeypadIn) {
    EXPECT_FALSE(screen.Panel().ActiveSelf());
    ASSERT_TRUE(prices.SetPrice(Card()));
    EXPECT_TRUE(screen.Panel().ActiveSelf());
    EXPECT_EQ(screen.NameText().Text(), "Basic Ember");
    EXPECT_EQ(screen.CountText().Text(), "x2");
    // Editing starts at the base price of 0.50, so the profit is zero.
    EXPECT_EQ(screen.ProfitText().Text(), "<color=white>Profit:</color>   $0.00");
    EXPECT_EQ(screen.PriceText().Text(), "$0.50");
    EXPECT_EQ(screen.Indicator().Color(), prices.redIndicatorColor);
    // The slider ends at 10 even though the product's maxPrice is 100.
    EXPECT_FLOAT_EQ(screen.PriceSlider().MaxValue(), 10.0f);
    EXPECT_TRUE(screen.Keypad().ActiveSelf());
    // The keypad is active at once but still at its hidden position; only passing time moves it.
    EXPECT_FLOAT_EQ(screen.Keypad().AnchoredPosition().y, PriceUI::kKeypadHiddenY);
    // Runs slightly past the slide time so that the last step has landed on 0.
    game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(screen.Keypad().AnchoredPosition().y, 0.0f);
}

TEST_F(PriceUITest, TheKeypadButtonsTypeAndOkMovesTheSliderToTheClampedPrice) {
    ASSERT_TRUE(prices.SetPrice(Card()));
    for (char c : {'1', '2', '.', '5'}) {
        screen.KeyButton(c).Click();
    }
    // While typing, the amount is shown as entered, without padding to two decimals.
    EXPECT_EQ(screen.AmountText().Text(), "$12.5");
    screen.OkButton().Click();
    // 12.5 lies above the slider's end of 10, so OK takes 10 for both the price and the handle.
    EXPECT_EQ(screen.PriceText().Text(), "$10.00");
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 10.0f);
    EXPECT_FALSE(screen.Keypad().ActiveSelf());
}

TEST_F(PriceUITest, TheStepButtonsMoveThePriceButNotTheSliderHandle) {
    ASSERT_TRUE(prices.SetPrice(Card()));
    // Moving the slider sets the price too; at 4.00, the card's value, the indicator is green.
    screen.PriceSlider().SetValue(4.0f);
    EXPECT_EQ(screen.PriceText().Text(), "$4.00");
    EXPECT_EQ(screen.Indicator().Color(), prices.greenIndicatorColor);
    // One step adds 0.01 to the price alone. The handle stays at 4.0, so the price being edited
    // must be kept apart from the slider value.
    screen.IncreaseButton().Click();
    EXPECT_EQ(screen.PriceText().Text(), "$4.01");
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 4.0f);
    screen.ConfirmButton().Click();
    EXPECT_FALSE(screen.Panel().ActiveSelf());
    ASSERT_NE(prices.GetPriceSetByPlayer(cards.ID, CardRarity::Basic), nullptr);
    // The stored price is the stepped 4.01; reading it back from the slider would lose the step.
    EXPECT_FLOAT_EQ(prices.GetPriceSetByPlayer(cards.ID, CardRarity::Basic)->price, 4.01f);
}

} // namespace
} // namespace qm
