/*
 * Drives the store computer's cart from adding lines to paying for them, and checks what each step
 * does to the balance, the delivery queue, the toasts and the cart's three events. A plain
 * purchase settles at once, while a voucher first shows the sponsor screen and settles at three
 * quarters of the price when that closes. Tests set the balance straight in the progression data
 * and read it back through the money controller. Refused purchases must leave the cart, balance
 * and queue as they were.
 */
#include "game/ordering/ComputerStoreController.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/ordering/OrderingTesting.hpp"
#include "game/store/MoneyController.hpp"

namespace qm {
namespace {

using test::EmptyBoxLine;
using test::FurnitureLine;
using test::ProductLine;
using test::Progression;
using test::TestScene;

class CartTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.RunFor(0.1f);
        subscriptions[0] = Cart().OnCartUpdated.Subscribe([this] { ++updated; });
        subscriptions[1] = Cart().OnCartCleared.Subscribe([this] { ++cleared; });
        subscriptions[2] = Cart().OnPurchased.Subscribe([this] { ++purchased; });
    }
    static ComputerStoreController& Cart() { return *ComputerStoreController::Instance(); }
    static float Money() { return MoneyController::Instance()->Money(); }
    // This is the saved list of lines still owed, so a line leaves it as its goods are made, not
    // when it is paid for. Tests that look at it must do so before the delivery has finished.
    static const std::vector<std::shared_ptr<CartProductQuantity>>& Queue() {
        return *Progression().DeliveryOrders;
    }

    TestScene game;
    int updated = 0;
    int cleared = 0;
    int purchased = 0;
    // Declared after game, so the subscriptions are destroyed before the scene they were taken
    // from. Their handlers capture this and write to the counters above.
    Subscription subscriptions[3];
};

TEST_F(CartTest, LinesMatchOnProductKindAndPackaging) {
    Cart().AddItemToCart(ProductLine(1, 1, BoxSize::_15x15x15), true);
    Cart().AddItemToCart(ProductLine(1, 2, BoxSize::_15x15x15), false);
    Cart().AddItemToCart(ProductLine(1, 1, BoxSize::_20x20x10), false);
    // The same number as a box size, ordered as empty boxes, is another line.
    Cart().AddItemToCart(EmptyBoxLine(BoxSize::_20x20x10, 1), false);

    // A reference to the live list, so the checks after each removal below see the new contents
    // without fetching it again.
    const auto& lines = Cart().GetCartItemsList();
    ASSERT_EQ(lines.size(), 3u);
    // The first two adds share product and box size and merge into 1 + 2 = 3. With one of the
    // other size and one empty box, the cart holds 5 items in 3 lines. Each of the four adds
    // raises an update, merged or not, but just the first asked for a toast.
    EXPECT_EQ(lines[0]->quantity, 3);
    EXPECT_EQ(lines[1]->boxSize, BoxSize::_20x20x10);
    EXPECT_EQ(lines[2]->productType, CartProduct::BOX);
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), 5);
    EXPECT_EQ(updated, 4);
    EXPECT_EQ(test::CountToasts(game, ComputerStoreController::kItemAddedText), 1);

    Cart().RemoveItemFromCart(ProductLine(1, 1, BoxSize::_20x20x10));
    EXPECT_EQ(lines.size(), 2u) << "a line of one is removed";
    Cart().RemoveItemFromCart(ProductLine(1, 1, BoxSize::_15x15x15));
    EXPECT_EQ(lines[0]->quantity, 2);
    // Four adds and two removals make 6, so lowering a quantity raises an update just as dropping
    // a line does.
    EXPECT_EQ(updated, 6);

    const float total = Cart().GetCartTotalCost();
    Cart().RemoveItemFromCart(FurnitureLine(1, 1));
    EXPECT_EQ(updated, 6) << "a line not in the cart raises nothing";
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), 3);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), total);
}

struct CostCase {
    const char* name;
    CartProductQuantity line;
    float cost;
};

class CartCostTest : public CartTest, public ::testing::WithParamInterface<CostCase> {};

// The expected totals are 10 x 1 = 10 for empty boxes, 2 x 16 x 2.50 = 80 and 3 x 12 x 0.50 = 18
// for boxes of product, and 2 x 380 = 760 for furniture. Product is priced by the items in the
// box, the other kinds by the piece.
TEST_P(CartCostTest, TotalFollowsTheLineKind) {
    Cart().AddItemToCart(GetParam().line, false);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), GetParam().cost);
}

// Product 11 costs 2.50 with 16 in a 15x15x15 box; product 8 costs 0.50 with 12 in a 20x20x10
// box; furniture 6 costs 380.
INSTANTIATE_TEST_SUITE_P(
    Cases, CartCostTest,
    ::testing::Values(CostCase{"TenEmptyBoxes", EmptyBoxLine(BoxSize::_8x8x8, 10), 10.0f},
                      CostCase{"TwoBoxesOfSixteen", ProductLine(11, 2, BoxSize::_15x15x15), 80.0f},
                      CostCase{"ThreeBoxesOfTwelve", ProductLine(8, 3, BoxSize::_20x20x10), 18.0f},
                      CostCase{"TwoPieces", FurnitureLine(6, 2), 760.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartTest, PurchasePaysQueuesInCartOrderAndClearsWithoutAnUpdate) {
    Cart().AddItemToCart(ProductLine(11, 2, BoxSize::_15x15x15), false);
    Cart().AddItemToCart(EmptyBoxLine(BoxSize::_8x8x8, 10), false);
    Progression().Money = 90.0f; // exactly the total
    // Taken after the adds, which raise updates of their own, so the later comparison covers the
    // purchase alone.
    const int updatesBefore = updated;

    Cart().Purchase();

    EXPECT_FLOAT_EQ(Money(), 0.0f);
    EXPECT_TRUE(Cart().GetCartItemsList().empty());
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), 0.0f);
    EXPECT_EQ(updated, updatesBefore);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(purchased, 1);
    // No frame has run since the purchase, so both lines are still whole in the queue. The size is
    // asserted first because the lines are then read by index.
    ASSERT_EQ(Queue().size(), 2u);
    EXPECT_EQ(Queue()[0]->productID, 11);
    EXPECT_EQ(Queue()[1]->productType, CartProduct::BOX);
    EXPECT_EQ(game.LastToast(), ComputerStoreController::kOrderCompleteText);
}

// One refused attempt. With fillCart the cart holds 100 empty boxes worth 100, and voucher picks
// the ad route instead of a plain purchase.
struct CartRefusalCase {
    const char* name;
    bool fillCart;
    float money;
    bool voucher;
    const char* toast;
};

class CartRefusalTest : public CartTest, public ::testing::WithParamInterface<CartRefusalCase> {};

TEST_P(CartRefusalTest, ChangesNothing) {
    const CartRefusalCase& c = GetParam();
    if (c.fillCart) {
        Cart().AddItemToCart(EmptyBoxLine(BoxSize::_8x8x8, 100), false);
    }
    Progression().Money = c.money;
    const int updatesBefore = updated;

    if (c.voucher) {
        Cart().ApplyVoucher();
    } else {
        Cart().Purchase();
    }
    // Runs past the length of a sponsor screen, so a voucher that was wrongly let through would
    // have completed and changed something by now.
    game.RunFor(AdsManager::kSponsorSeconds + 0.5f);

    EXPECT_FLOAT_EQ(Money(), c.money);
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), c.fillCart ? 100 : 0);
    EXPECT_TRUE(Queue().empty());
    // The cleared and purchased counts start at zero, so the sum equals the earlier update count
    // just when none of the three events fired.
    EXPECT_EQ(updated + cleared + purchased, updatesBefore);
    EXPECT_EQ(game.LastToast(), c.toast);
    EXPECT_EQ(game.Toasts().back().color, glm::vec4(1, 0, 0, 1));
}

// The full price is 100 and the voucher price 75. A balance of 80 would cover the voucher price
// but not a plain purchase, and 74.99 falls just short of the voucher price.
INSTANTIATE_TEST_SUITE_P(
    Cases, CartRefusalTest,
    ::testing::Values(CartRefusalCase{"EmptyCart", false, 500.0f, false, "Cart empty!"},
                      CartRefusalCase{"EmptyCartVoucher", false, 500.0f, true, "Cart empty!"},
                      CartRefusalCase{"ShortOfTheTotal", true, 80.0f, false, "Not enough cash!"},
                      CartRefusalCase{"ShortOfThreeQuarters", true, 74.99f, true, "Not enough cash!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CartTest, WithoutADeliveryNothingIsPaidOrQueued) {
    Cart().AddItemToCart(ProductLine(1, 1, BoxSize::_15x15x15), false);
    Cart().SetDeliveryController(nullptr);
    const float before = Money();
    const std::size_t queued = Queue().size();

    Cart().Purchase();
    // Calls the step that settles a voucher directly, without an ad, so both ways of paying meet
    // the absent delivery. Each shows its own toast, which makes the two counted below.
    Cart().ApplyVoucherForPurchase();

    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_EQ(Queue().size(), queued);
    EXPECT_EQ(Cart().GetCartItemsList().size(), 1u) << "the cart is kept for when deliveries run";
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(test::CountToasts(game, ComputerStoreController::kNoDeliveryText), 2);
}

TEST_F(CartTest, VoucherPaysThreeQuartersOnceTheSponsorScreenCloses) {
    Cart().AddItemToCart(EmptyBoxLine(BoxSize::_8x8x8, 100), false);
    // Less than the full 100 but more than the voucher price of 75, so the purchase can succeed at
    // the reduced price alone and must leave 80 - 75 = 5.
    Progression().Money = 80.0f;

    Cart().ApplyVoucher();
    AdsManager& ads = *AdsManager::Instance();
    ASSERT_TRUE(ads.IsShowingAd());
    game.RunFor(AdsManager::kSponsorSeconds - 0.5f);
    EXPECT_FLOAT_EQ(Money(), 80.0f) << "nothing until the ad has been watched";
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), 100);

    game.RunFor(1.0f);
    EXPECT_FALSE(ads.IsShowingAd());
    EXPECT_FLOAT_EQ(Money(), 5.0f);
    EXPECT_TRUE(Cart().GetCartItemsList().empty());
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(test::CountToasts(game, ComputerStoreController::kOrderCompleteText), 1);
    // The 100 boxes are made one after another, so half a second after the screen closes the line
    // is still owed.
    ASSERT_EQ(Queue().size(), 1u) << "still being delivered";
}

TEST_F(CartTest, VoucherWithoutAnAdNeverCompletes) {
    Cart().AddItemToCart(EmptyBoxLine(BoxSize::_8x8x8, 100), false);
    // Enough for the voucher price of 75, so the absent ad is what stops the purchase, not the
    // balance.
    Progression().Money = 80.0f;
    AdsManager::Instance()->adsAvailable = false;

    Cart().ApplyVoucher();
    game.RunFor(AdsManager::kSponsorSeconds + 1.0f);

    EXPECT_FALSE(AdsManager::Instance()->IsShowingAd());
    EXPECT_FLOAT_EQ(Money(), 80.0f);
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), 100);
    EXPECT_EQ(purchased, 0);
}

// The balance is checked again when the sponsor screen closes. Here 80 covers the 75 when the
// voucher is applied, but 70 does not when it completes, so nothing is paid, the cart stays full
// and the usual refusal toast appears.
TEST_F(CartTest, VoucherCompletingOnAChangedCartPaysForTheCartAsItIsThen) {
    Cart().AddItemToCart(EmptyBoxLine(BoxSize::_8x8x8, 100), false);
    Progression().Money = 80.0f;
    Cart().ApplyVoucher();
    // While the ad plays the balance drops below three quarters of the cart.
    Progression().Money = 70.0f;
    game.RunFor(AdsManager::kSponsorSeconds + 0.5f);

    EXPECT_FLOAT_EQ(Money(), 70.0f);
    EXPECT_EQ(Cart().GetTotalCountOfItemsInCart(), 100);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(game.LastToast(), ComputerStoreController::kNotEnoughCashText);
}

} // namespace
} // namespace qm
