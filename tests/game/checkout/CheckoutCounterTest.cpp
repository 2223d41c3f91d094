/*
 * Plays checkout sales through a running game and asserts what the counter, its queue and its
 * screen show along the way. A sale has a fixed order: Join or Serve brings a customer,
 * WorkCounter puts the player behind the counter, ScanAll or TapWorld scans the goods, TakePayment
 * takes what is held out, and the OK button closes it. The counter's state follows, from Waiting
 * through Scanning and Prompt back to Waiting. The later suites interrupt that order by leaving
 * the counter, restarting the game or ending the day, and check that work can be taken up again.
 */
#include "CheckoutTesting.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/ordering/DeliveryBannerUI.hpp"
#include "game/ordering/OrderingTesting.hpp"
#include "game/player/HoldController.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

namespace qm {
namespace {

using test::CheckoutFixture;

class CheckoutCounterTest : public CheckoutFixture {};

// Joins three customers without running the game in between, so the places are seen to be given
// out at joining time and not on arrival. Only the head of the queue is told to check out.
TEST_F(CheckoutCounterTest, CustomersTakeTheQueuePointsInTheOrderTheyJoin) {
    const auto& points = Counter().GetPoints().checkoutPositionTransformArray;
    // The loop below indexes the first three points, so a counter with fewer must stop the test
    // here.
    ASSERT_GE(points.size(), 3u);
    std::vector<Customer*> queue;
    for (int i = 0; i < 3; ++i) {
        queue.push_back(&Join());
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(queue[i]->CheckoutTransform(), points[i]) << i;
        EXPECT_EQ(queue[i]->ShouldCheckout(), i == 0) << i;
    }
    EXPECT_EQ(Counter().GetCurrentCustomer(), queue.front());
    EXPECT_EQ(Counter().CustomerCount(), 3);

    // The queue is full when every point is taken, and then nobody is sent to the counter.
    while (Counter().HasCustomerCapacity()) {
        // The loop ends only because each Join uses up a point; a customer who joined without
        // taking one would keep it running forever.
        Join();
    }
    EXPECT_EQ(Counter().CustomerCount(), static_cast<int>(points.size()));
    EXPECT_EQ(CheckoutManager::Instance()->GetAvailableCheckout(), nullptr);
    EXPECT_FALSE(CheckoutManager::Instance()->IsCheckoutAvailable());

    // The first one walks up to the counter; the others wait at their points.
    EXPECT_TRUE(game.RunUntil([&] { return AtCounter(*queue[0]); }, 20.0f));
    EXPECT_EQ(queue[1]->CurrentState(), Customer::State::MoveToWaiting);
}

// Goods reach the counter one after another. After a single frame Products() holds one item while
// ProductCount() already says three, so the count includes what is still on its way. Code that
// decides whether scanning is finished has to use the count, not the size of the list.
TEST_F(CheckoutCounterTest, ItemsStillArrivingCountAsNotYetScanned) {
    Customer& customer = Join();
    ASSERT_TRUE(game.RunUntil([&] { return AtCounter(customer); }, 20.0f));
    const ProductSO& product = test::RealCatalog().productList.front();
    std::vector<Product*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(TakeProductItem(game.GetScene(), product, customer.BagTransform()));
    }
    Counter().AddProducts(items, customer.BagTransform());
    game.Frame();
    EXPECT_EQ(Counter().Products().size(), 1u);
    EXPECT_EQ(Counter().ProductCount(), 3);
    game.RunFor(0.5f);
    // Compares the pointers in sequence, so the goods must be the same objects in the order they
    // were handed over.
    EXPECT_EQ(Counter().Products(), items);
    for (Product* item : items) {
        EXPECT_TRUE(item->GetTransform().IsChildOf(*Counter().GetPoints().productPlacementTransform));
    }
}

// The prices of one sale, in scanning order, and the total the counter must arrive at.
struct ScanCase {
    std::vector<float> prices;
    float total;
};

class CheckoutScanTest : public CheckoutFixture, public ::testing::WithParamInterface<ScanCase> {};

// Taps the goods one by one and follows the countdown. With prices 4.00 and 3.45, the first tap
// leaves a count of 1 and the state Scanning; the second leaves 0 and moves on to Prompt, with
// 7.45 on the screen.
TEST_P(CheckoutScanTest, EachTappedItemAddsItsPriceAndTheTotalIsKeptInCents) {
    const ScanCase& c = GetParam();
    Serve(c.prices);
    WorkCounter();
    ASSERT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
    // A copy of the list, so that the loop's indices do not depend on what scanning does to the
    // counter's own list.
    const std::vector<Product*> items = Counter().Products();
    ASSERT_EQ(items.size(), c.prices.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        TapWorld(items[i]->GetTransform().Position());
        EXPECT_EQ(Counter().ProductCount(), static_cast<int>(items.size() - i - 1));
        const bool last = i + 1 == items.size();
        EXPECT_EQ(Counter().CurrentState(), last ? Checkout::State::Prompt : Checkout::State::Scanning);
    }
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), c.total);
    const WorldText* total = Counter().Screen()->GetTexts().totalAmountText;
    // Formats the expected total from the case's own number, so the text is checked apart from the
    // stored amount compared above.
    EXPECT_EQ(total->Text(), FormatText("<color=white>Total:</color>   ${0:0.00}", {c.total}));
    EXPECT_TRUE(total->Visible());
    EXPECT_FALSE(Counter().Screen()->WaitingShown());
    // One floating price per scan.
    EXPECT_EQ(Screen().AmountLabels().size(), std::min<std::size_t>(items.size(), 3u));
}

// 0.125 and 0.375 have exact binary floats, so they are true ties at 12.5 and 37.5 cents. Together
// they tell rounding to even (12 and 38) from rounding up, which would give 13 for the first, and
// from cutting off, which would give 37 for the second.
INSTANTIATE_TEST_SUITE_P(Prices, CheckoutScanTest,
                         ::testing::Values(ScanCase{{4.00f}, 4.00f}, ScanCase{{4.00f, 3.45f}, 7.45f},
                                           ScanCase{{1.10f, 2.20f, 3.30f}, 6.60f},
                                           // A half cent goes to the even cent.
                                           ScanCase{{0.125f}, 0.12f}, ScanCase{{0.375f}, 0.38f}));

// Scans the same product at its market price, at half and at double. Both far prices must be red,
// so a bargain is marked just like an overcharge. The labels are read in scanning order.
TEST_F(CheckoutCounterTest, TheFloatingPriceIsGreenOnlyNearTheMarketPrice) {
    const float market = test::RealCatalog().productList.front().marketPrice;
    // At a market price of zero the three prices would be equal and the colours could not differ.
    ASSERT_GT(market, 0.0f);
    Serve({market, market * 0.5f, market * 2.0f});
    WorkCounter();
    ScanAll();
    const auto& labels = Screen().AmountLabels();
    ASSERT_EQ(labels.size(), 3u);
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(labels[0]->Text().Color(), green);
    EXPECT_EQ(labels[1]->Text().Color(), red);
    EXPECT_EQ(labels[2]->Text().Color(), red);
    EXPECT_EQ(labels[0]->Text().Text(), FormatText("${0:0.00}", {market}));
}

// The parameter says whether a customer stands in the queue when the player tries to lift the
// counter.
class CheckoutLiftTest : public CheckoutFixture, public ::testing::WithParamInterface<bool> {};

// Does the same long press in both cases, so the queue alone decides the outcome. A refusal has to
// leave everything as it was: nothing moved, nothing in hand, and the counter still placed and
// available.
TEST_P(CheckoutLiftTest, ACounterWithAQueueStaysWhereItIsEvenWithTheStoreClosed) {
    const bool queued = GetParam();
    if (queued) {
        Join();
    }
    game.Look(kPlayerEye, kCounterBody);
    game.Frame();
    game.HoldCentre(1.0f);
    FurnitureInteraction& move = *FurnitureInteraction::Instance();
    if (queued) {
        EXPECT_EQ(game.LastToast(), Checkout::kCantPickUpMessage);
        EXPECT_EQ(move.MovedFurniture(), nullptr);
        EXPECT_FALSE(HoldController::Instance()->IsHolding());
        EXPECT_TRUE(Counter().IsPlaced());
        EXPECT_TRUE(Counter().IsAvailable());
    } else {
        // Guards against the refusal being shown even though the lift goes through.
        EXPECT_NE(game.LastToast(), Checkout::kCantPickUpMessage);
        ASSERT_NE(move.MovedFurniture(), nullptr);
        EXPECT_EQ(move.MovedFurniture()->FurnitureID(), 11);
        // Lifted, it takes no customers.
        EXPECT_TRUE(CheckoutManager::Instance()->Checkouts().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Queue, CheckoutLiftTest, ::testing::Bool());

// The second customer joins before the first is served, so closing the sale has someone to move
// up. Exact change matters too: an overpaid customer stays at the counter to cheer, and the checks
// right after the OK button would then find the first one still there.
TEST_F(CheckoutCounterTest, FinishingACustomerFreesTheCounterForTheNextInLine) {
    const auto& points = Counter().GetPoints().checkoutPositionTransformArray;
    Customer& first = Serve({4.00f, 3.45f});
    Customer& second = Join();
    // Read before the sale, because the statistics may already hold earlier customers; only the
    // rise by one is checked.
    const int served = DailyStatisticsManager::Instance()->TotalCustomers();
    WorkCounter();
    ScanAll();
    TakePayment();
    // Exactly the change due: 2.55 from a ten.
    for (Button* b : {&Screen().CashButton(Cash::One), &Screen().CashButton(Cash::One),
                      &Screen().CoinButton(Coin::Fifty), &Screen().CoinButton(Coin::Five)}) {
        Press(*b);
    }
    Press(Screen().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);

    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
    EXPECT_TRUE(Counter().Screen()->WaitingShown());
    EXPECT_EQ(Counter().CustomerCount(), 1);
    EXPECT_EQ(Counter().GetCurrentCustomer(), &second);
    EXPECT_EQ(first.CurrentState(), Customer::State::MoveToExit);
    EXPECT_EQ(second.CheckoutTransform(), points[0]);
    EXPECT_TRUE(second.ShouldCheckout());
    EXPECT_TRUE(Counter().Products().empty());
    EXPECT_EQ(Counter().ProductCount(), 0);
    EXPECT_EQ(Counter().MoneyStackCount(), 0);
    EXPECT_EQ(DailyStatisticsManager::Instance()->TotalCustomers(), served + 1);
    // With no sale in progress the player may step away, although another customer is already
    // queued.
    EXPECT_TRUE(Screen().LeaveButton().ActiveInHierarchy());
    EXPECT_TRUE(Counter().HasCustomerCapacity());

    // The next customer steps up and the counter serves it like the first.
    ASSERT_TRUE(game.RunUntil([&] { return AtCounter(second); }, 20.0f));
    // The player never left the counter and this customer has already joined, so HandOver lays
    // down the goods without a new Join or WorkCounter. The total must be 1.50 alone; an amount
    // carried over from the first sale would make it 8.95.
    HandOver(second, {1.50f});
    ScanAll();
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), 1.50f);
}

// The banner depends on two things, pending goods and whether the counter is being worked. The
// test goes through the combinations: pending and away shows it, pending and working hides it, and
// with nothing pending it stays hidden after leaving.
TEST_F(CheckoutCounterTest, TheDeliveryBannerStepsAsideWhileTheCounterIsWorked) {
    DeliveryController& delivery = *DeliveryController::Instance();
    const DeliveryBannerUI& banner = *DeliveryBannerUI::Instance();
    // Twenty boxes half a second apart: still on their way throughout.
    const auto order = [&] {
        delivery.SetDeliveryItems(
            {std::make_shared<CartProductQuantity>(test::ProductLine(1, 20, BoxSize::_15x15x15))});
    };
    order();
    game.Frame();
    ASSERT_TRUE(banner.Shown());

    WorkCounter();
    EXPECT_FALSE(banner.Shown());
    game.RunFor(1.0f);
    order(); // another order placed meanwhile does not bring it back
    game.Frame();
    EXPECT_FALSE(banner.Shown());

    Press(Screen().LeaveButton());
    // Makes sure the button really ended the counter mode; otherwise the banner check below would
    // say nothing about leaving.
    ASSERT_FALSE(Unit().InteractionEnabled());
    EXPECT_TRUE(banner.Shown()) << "goods are still on their way";

    // Delivered while the counter is worked: nothing to come back for.
    WorkCounter();
    // Twenty boxes at half a second each need about ten seconds, well inside the limit of forty.
    ASSERT_TRUE(game.RunUntil([&] { return !delivery.HasPendingDelivery(); }, 40.0f));
    Press(Screen().LeaveButton());
    EXPECT_FALSE(banner.Shown());
}

// Leaves twice, once by the button and once through InteractionController, and both ways must give
// back the same camera object as before.
TEST_F(CheckoutCounterTest, LeavingTheCounterGivesTheViewBackBetweenCustomers) {
    Camera* playerView = Camera::Main(game.GetScene());
    WorkCounter();
    EXPECT_NE(Camera::Main(game.GetScene()), playerView);
    Press(Screen().LeaveButton());
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_EQ(Camera::Main(game.GetScene()), playerView);
    EXPECT_FALSE(Screen().Screen().ActiveInHierarchy());

    WorkCounter();
    ASSERT_TRUE(InteractionController::Instance()->LeaveCurrentMode()) << "Escape, as the leave button";
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_EQ(Camera::Main(game.GetScene()), playerView);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Only the position is carried across the restart, copied by value. The counter itself is looked
// up again afterwards, so what is checked is the one rebuilt from the save.
TEST_F(CheckoutCounterTest, TheSavedCounterServesAgainAfterARestart) {
    const glm::vec3 at = Counter().GetTransform().Position();
    game.Restart();
    game.RunFor(0.5f);
    ASSERT_EQ(CheckoutManager::Instance()->Checkouts().size(), 1u);
    Checkout& counter = Counter();
    EXPECT_TRUE(counter.IsAvailable());
    EXPECT_NEAR(glm::distance(counter.GetTransform().Position(), at), 0.0f, 1e-3f);
    EXPECT_TRUE(CheckoutManager::Instance()->IsCheckoutAvailable());
    WorkCounter();
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using test::CheckoutFixture;

// How far a sale had gone when the player's counter mode ended.
enum class OpenAt { FirstItemScanned, PaymentHeldOut, CashTaken };

class CheckoutResumeTest : public CheckoutFixture, public ::testing::WithParamInterface<OpenAt> {};

// Breaks off one sale at three depths, comes back and finishes it. Each stage must skip the steps
// already done, which is why the branches below differ: scanning is finished only for
// FirstItemScanned, and payment is taken only if it was not taken before.
TEST_P(CheckoutResumeTest, ASaleLeftOpenIsTakenUpAgainWhereItStood) {
    const OpenAt at = GetParam();
    Customer& customer = Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    TapWorld(Counter().Products().front()->GetTransform().Position());
    if (at != OpenAt::FirstItemScanned) {
        ScanAll();
    }
    if (at == OpenAt::CashTaken) {
        TakePayment();
    }
    const Checkout::State state = Counter().CurrentState();
    // Calls Leave directly, because with a sale open the leave button is hidden.
    Unit().Leave();
    ASSERT_FALSE(Unit().InteractionEnabled());
    EXPECT_EQ(Counter().CurrentState(), state) << "the sale stays as it was";
    EXPECT_FALSE(customer.PaymentProp()->GetComponent<MeshRenderer>()->Outlined())
        << "nothing is pointed out with nobody at the counter";

    // Back behind the counter: what was scanned stays scanned, the rest is scanned once each.
    WorkCounter();
    // An open sale hides the leave button again on return; it comes back once the sale is closed,
    // as the last check shows.
    EXPECT_FALSE(Screen().LeaveButton().ActiveInHierarchy());
    for (Product* item : Counter().Products()) {
        // The collider is what a tap hits, so it must be on for exactly the goods not yet scanned.
        // One left on would let an item be charged again.
        EXPECT_EQ(item->Object().GetComponent<BoxCollider>()->Enabled(), !Counter().IsScanned(*item));
    }
    if (at == OpenAt::FirstItemScanned) {
        ScanAll();
    }
    // Counting the 4.00 item a second time after the return would give 11.45 here.
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), 7.45f);
    if (at != OpenAt::CashTaken) {
        ASSERT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
        EXPECT_TRUE(Screen().PaymentHint().ActiveInHierarchy());
        TakePayment();
    }
    ASSERT_TRUE(Screen().CashPaymentUI().ActiveInHierarchy());
    // Asks the drawer for the buttons that make up the amount still due, so the test does not fix
    // which bills and coins are used.
    for (Button* b : Screen().ChangeButtons(Counter().ChangeAmount())) {
        Press(*b);
    }
    Press(Screen().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
    EXPECT_EQ(customer.CurrentState(), Customer::State::MoveToExit);
    EXPECT_TRUE(Screen().LeaveButton().ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Open, CheckoutResumeTest,
                         ::testing::Values(OpenAt::FirstItemScanned, OpenAt::PaymentHeldOut,
                                           OpenAt::CashTaken));

} // namespace
} // namespace qm

namespace qm {
namespace {

using test::CheckoutFixture;

class CheckoutDayEndTest : public CheckoutFixture {};

// The day's summary waits for the store to empty; a sale left open at closing keeps the customer
// in, and finishing it when the player comes back lets the day close.
TEST_F(CheckoutDayEndTest, ASaleLeftOpenAtClosingIsFinishedAndTheDaySummaryFollows) {
    // Fetched up front and kept, since the same summary button is checked before the sale is
    // finished and after it.
    DaySummaryUI& summary = *game.GetScene().FindComponent<DaySummaryUI>();
    Customer& customer = Serve({4.00f, 3.45f}, PaymentType::Cash);
    ASSERT_EQ(CustomerController::Instance()->CustomerCount(), 1);
    WorkCounter();
    ScanAll();
    TakePayment();
    // The cash is already taken at this point, so the sale stays open in its payment step with
    // nobody working the counter.
    Unit().Leave();
    // Ending the day succeeds with a customer still inside; only the summary is held back.
    ASSERT_TRUE(DayNightManager::Instance()->EndDay());
    game.RunFor(1.0f);
    EXPECT_FALSE(summary.DaySummaryButton().ActiveInHierarchy()) << "a customer is still paying";
    EXPECT_EQ(Counter().GetCurrentCustomer(), &customer);

    WorkCounter();
    for (Button* b : Screen().ChangeButtons(Counter().ChangeAmount())) {
        Press(*b);
    }
    Press(Screen().CashOKButton());
    ASSERT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    // The paid customer still has to walk out of the store, so the button may appear some seconds
    // after the sale closes.
    ASSERT_TRUE(game.RunUntil([&] { return summary.DaySummaryButton().ActiveInHierarchy(); }, 10.0f));
    // Offered where it can be pressed, from behind the counter or after stepping away.
    EXPECT_EQ(game.WhyUnreachable(summary.DaySummaryButton()), "");
    Press(Screen().LeaveButton());
    EXPECT_EQ(game.WhyUnreachable(summary.DaySummaryButton()), "");
}

} // namespace
} // namespace qm
