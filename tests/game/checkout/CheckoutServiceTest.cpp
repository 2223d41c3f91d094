/*
 * Checks how prices, queues and lifting rules come together at the counter. Some tests open the
 * store and let a shopper bring goods from a shelf, while others use the fixture's Serve to fix
 * the price at which goods were taken. Two totals are compared throughout: one from the prices at
 * the moment of taking, the other from the shelf prices at the scan. The last tests cover which
 * counter a new customer is sent to and when a counter may be picked up.
 */
#include "CheckoutTesting.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/player/HoldController.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"

namespace qm {
namespace {

using test::CheckoutFixture;

class CheckoutServiceTest : public CheckoutFixture {
protected:
    // These presses only lay out the change; the sale stays open until the caller presses the cash
    // OK button.
    void GiveExactChange(float change) {
        for (Button* button : Screen().ChangeButtons(change)) {
            Press(*button);
        }
    }

    // The order matters: the target is chosen first, the price is entered for it, and only the
    // confirmation puts it into force. A failed ASSERT leaves this helper but not the test that
    // called it.
    void SetPrice(const ProductSO& product, float price) {
        SlotPricer& prices = *SlotPricer::Instance();
        SlotPricer::PricingTarget target;
        target.product = &product;
        target.itemCount = 1;
        ASSERT_TRUE(prices.SetPrice(target));
        prices.SetCurrentPrice(price);
        prices.ConfirmPrice();
    }

    // One item on the scene's first shelf; the first shopper to take it brings it to the counter,
    // which scans it. What the shopper took it for and what the counter asks must both be the
    // shelf price.
    void ExpectTheShelfPriceTakenAndCharged(float shelfPrice) {
        const ProductSO& product = test::RealCatalog().productList.front();
        // Checked before any shopper is involved, so a wrong shelf price is not mistaken for a
        // fault in taking or charging.
        ASSERT_FLOAT_EQ(PriceController::ShelfPrice(product), shelfPrice);
        DisplaySlot& slot = *game.GetScene().FindComponent<Display>()->DisplaySlotArray().front();
        slot.AddProduct(*TakeProductItem(game.GetScene(), product, slot.GetTransform()), false);
        StoreStatus::Instance()->SetIsOpen(true);
        // Waits for the single item to be on the counter and in its count, since the shopper must
        // first find it, queue and lay it down.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return Counter().CustomerCount() > 0 && Counter().ProductCount() == 1 &&
                       Counter().Products().size() == 1u;
            },
            240.0f));
        EXPECT_FLOAT_EQ(Counter().Products().front()->CustomerPurchasePrice(), shelfPrice);
        WorkCounter();
        ScanAll();
        EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), shelfPrice);
        EXPECT_FLOAT_EQ(Counter().ActualTotalAmount(), shelfPrice);
    }
};

// A whole sale as it happens in the open store: a shopper takes goods from the scene's
// displays, queues at the counter, and the player scans, takes the payment and gives change.
TEST_F(CheckoutServiceTest, AShopperFromTheFloorIsServedAndPaysForWhatItTook) {
    // Two items on the first shelf of the scene.
    Display* shelf = game.GetScene().FindComponent<Display>();
    ASSERT_NE(shelf, nullptr);
    DisplaySlot& slot = *shelf->DisplaySlotArray().front();
    const ProductSO& product = test::RealCatalog().productList.front();
    for (int i = 0; i < 2; ++i) {
        slot.AddProduct(*TakeProductItem(game.GetScene(), product, slot.GetTransform()), false);
    }
    StoreStatus::Instance()->SetIsOpen(true);
    // Whoever finds the goods first brings them to the counter.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // A shopper may take one item or both, so the wait is for the laid goods to match the
            // count, and the amounts below are worked out from what is there.
            return Counter().CustomerCount() > 0 && !Counter().Products().empty() &&
                   static_cast<int>(Counter().Products().size()) == Counter().ProductCount();
        },
        240.0f));
    // Kept now, because the shopper is no longer in the queue once the sale is done and its state
    // is still checked then.
    auto* shopper = dynamic_cast<Customer*>(Counter().GetCurrentCustomer());
    EXPECT_EQ(slot.GetProductCount(), 2 - static_cast<int>(Counter().Products().size()));
    game.RunFor(1.0f);
    float owed = 0.0f;
    for (const Product* item : Counter().Products()) {
        // Rounding after each addition keeps the sum in whole cents, so float error does not build
        // up.
        owed = round2(owed + item->CustomerPurchasePrice());
    }
    ASSERT_GT(owed, 0.0f);
    // Money and customer count are read before the sale, since only the change in them is known.
    const float before = Money();
    const int served = DailyStatisticsManager::Instance()->TotalCustomers();

    WorkCounter();
    ScanAll();
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), owed);
    TakePayment();
    // The shopper brings its own kind of payment, so the test must be able to finish either one.
    if (shopper->GetPaymentType() == PaymentType::Card) {
        Press(Screen().CardOKButton()); // nothing typed
        Press(Screen().CardOKButton());
        Press(Screen().AutopayButton());
    } else {
        GiveExactChange(Counter().ChangeAmount());
        Press(Screen().CashOKButton());
    }

    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    // The store gains the price of the goods and not the note handed over, because the change has
    // been given back.
    EXPECT_NEAR(Money(), before + owed, 1e-3f);
    EXPECT_EQ(DailyStatisticsManager::Instance()->TotalCustomers(), served + 1);
    EXPECT_EQ(shopper->CurrentState(), Customer::State::MoveToExit);
    EXPECT_EQ(Counter().CustomerCount(), 0);
}

// No price is set here, so the shelf price has to fall back to the product's minimum.
TEST_F(CheckoutServiceTest, AnUnpricedProductIsTakenAndChargedAtItsMinimum) {
    ExpectTheShelfPriceTakenAndCharged(test::RealCatalog().productList.front().minPrice);
}

TEST_F(CheckoutServiceTest, APricedProductIsTakenAndChargedAtThePlayersPrice) {
    const ProductSO& product = test::RealCatalog().productList.front();
    SetPrice(product, product.marketPrice);
    // The expected price is rounded to cents, as the market price itself may hold finer fractions.
    ExpectTheShelfPriceTakenAndCharged(round2(product.marketPrice));
}

TEST_F(CheckoutServiceTest, APriceRaisedAfterThePickIsNotChargedButDrawsAComplaint) {
    const ProductSO& product = test::RealCatalog().productList.front();
    SetPrice(product, product.marketPrice);
    const float taken = round2(product.marketPrice);
    Customer& customer = Serve({taken, taken});
    // The rise comes after the goods were taken and before the scan. The customer still owes twice
    // the old price, while the shelf total is 0.40 higher, and that difference draws the
    // complaint.
    SetPrice(product, taken + 0.20f);
    WorkCounter();
    ScanAll();
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), round2(2.0f * taken));
    EXPECT_FLOAT_EQ(Counter().ActualTotalAmount(), round2(2.0f * (taken + 0.20f)));
    EXPECT_EQ(customer.CurrentMessage(), Customer::kCheatText);
}

TEST_F(CheckoutServiceTest, ASmallRiseDrawsNoComplaint) {
    const ProductSO& product = test::RealCatalog().productList.front();
    SetPrice(product, product.marketPrice);
    const float taken = round2(product.marketPrice);
    Customer& customer = Serve({taken});
    // A difference of 0.05 on one item stays within what the customer lets pass.
    SetPrice(product, taken + 0.05f);
    WorkCounter();
    ScanAll();
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
    EXPECT_NE(customer.CurrentMessage(), Customer::kCheatText);
}

TEST_F(CheckoutServiceTest, CustomersAreSentToTheShorterQueue) {
    Furniture* second = FurnitureGenerator::Instance()->SpawnFurniture(11, {8.8f, 0.0f, 1.5f},
                                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(second, nullptr);
    second->EnableColliders(false); // placed
    CheckoutManager& manager = *CheckoutManager::Instance();
    ASSERT_EQ(manager.Checkouts().size(), 2u);
    // Held by reference, since Counter() means whichever counter is at the front of the manager's
    // list.
    Checkout& first = Counter();
    Checkout& other = *dynamic_cast<Checkout*>(second);
    Join(); // at the first counter
    // The first counter has one customer and the new one has none, so the new one is offered.
    EXPECT_EQ(manager.GetAvailableCheckout(), &other);
    Checkout* next = manager.GetAvailableCheckout();
    Customer* c =
        CustomerGenerator::Instance()->SpawnCustomer({8.8f, 0.0f, 0.5f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    next->AddCustomer(*c);
    EXPECT_EQ(first.CustomerCount(), 1);
    EXPECT_EQ(other.CustomerCount(), 1);
    // A counter lifted off the floor is out of service.
    other.DisableColliders();
    EXPECT_EQ(manager.Checkouts().size(), 1u);
    // The remaining counter is offered even though a customer is already queuing there.
    EXPECT_EQ(manager.GetAvailableCheckout(), &first);
}

// One situation to try the lift in, with the expected answer: refused is true when the counter
// must stay put.
struct LiftCase {
    bool queued;
    bool storeOpen;
    bool refused;
};

class CheckoutLiftRuleTest : public CheckoutFixture, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(CheckoutLiftRuleTest, ACounterIsLiftedOnlyWhenNobodyDependsOnIt) {
    const LiftCase& c = GetParam();
    if (c.queued) {
        Join();
    } else if (c.storeOpen) {
        // Somebody is in the store, though not at the counter.
        CustomerController::Instance()->AddCustomer();
    }
    StoreStatus::Instance()->SetIsOpen(c.storeOpen);
    game.Look(kPlayerEye, kCounterBody);
    game.Frame();
    // Furniture is lifted by a long press, so the centre is held down where a tap would start work
    // at the counter.
    game.HoldCentre(1.0f);
    const bool lifted = FurnitureInteraction::Instance()->MovedFurniture() == &Counter();
    // Three signs must agree: a refused lift moves nothing, shows the message and leaves the
    // counter in service, while a granted one does the opposite of each.
    EXPECT_EQ(lifted, !c.refused);
    EXPECT_EQ(game.LastToast() == Checkout::kCantPickUpMessage, c.refused);
    EXPECT_EQ(Counter().IsAvailable(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckoutLiftRuleTest,
                         ::testing::Values(LiftCase{false, false, false}, LiftCase{true, false, true},
                                           LiftCase{true, true, true}, LiftCase{false, true, true}));
// (An open store that nobody is in cannot be set up here: customers keep arriving.)

} // namespace
} // namespace qm
