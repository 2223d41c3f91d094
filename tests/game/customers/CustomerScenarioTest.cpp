/*
 * Follows single customers from the street to the shelf, the counter and back out, changing the
 * store around them on the way. The fixture admits one customer at a time, so First() is the one
 * under test, and its shelf is stocked and priced before the sign is turned to open. Tests then
 * advance the simulation until a state or condition is reached and check slot counts, the
 * customer's items and the controller's customer count at that moment. Parameterized suites cover
 * the emptied slot, patience at the counter and the price limits.
 */
#include "game/customers/CustomerTesting.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "platform/animation/Animator.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace qm {
namespace {

using State = Customer::State;
using test::CustomerFixture;
using test::kSleeves;
using test::kSleevesName;

// Long enough to walk in from the farthest street entry, shop and reach the counter.
constexpr float kVisit = 90.0f;

// Adds a state history to the shared fixture. Only RunUntilState fills it; time advanced with
// game.RunUntil or game.RunFor leaves no trace in it.
class CustomerScenarioTest : public CustomerFixture {
protected:
    // Runs until the customer is in the state, remembering every state it passed through.
    bool RunUntilState(Customer& customer, State state, float limit) {
        return game.RunUntil(
            [&] {
                // Recorded before the comparison, so the state waited for is in the history too
                // once the wait succeeds.
                seen.push_back(customer.CurrentState());
                return customer.CurrentState() == state;
            },
            limit);
    }
    // Looks at the whole history of the test, across several RunUntilState calls, not just the
    // latest leg.
    bool Passed(State state) const { return std::find(seen.begin(), seen.end(), state) != seen.end(); }

    // Holds one entry per check, so a state that lasts appears many times. It is never cleared
    // within a test.
    std::vector<State> seen;
};

TEST_F(CustomerScenarioTest, ACustomerBuysFromAStockedShelfAndWaitsAtTheCounterWithItsItems) {
    DisplaySlot& slot = ShelfSlot();
    Stock(slot, kSleeves, 10);
    Price(slot, 3.00f);
    OpenStore();
    Customer& customer = First();

    // Both lists start empty and would compare equal at 0 == 0, so the counter must hold something
    // before the sizes mean anything.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return !Counter().Products().empty() &&
                   Counter().Products().size() == customer.PurchaseList().size();
        },
        kVisit))
        << "state " << static_cast<int>(customer.CurrentState());
    game.RunFor(1.0f); // the last item lands

    const std::size_t bought = customer.PurchaseList().size();
    EXPECT_GE(bought, 1u);
    EXPECT_LE(bought, 2u) << "at most the product's purchase count at a fair price";
    // Every item in the purchase list came off this one slot: two bought leave 10 - 2 = 8.
    EXPECT_EQ(slot.GetProductCount(), 10 - static_cast<int>(bought));
    EXPECT_TRUE(customer.ShoppingList().empty());
    for (const Product* item : customer.PurchaseList()) {
        EXPECT_FLOAT_EQ(item->CustomerPurchasePrice(), 3.00f);
        EXPECT_TRUE(item->Object().ActiveSelf()) << "shown on the counter";
        // The items were handed over to the counter; still parented to the customer, they would
        // move along with it.
        EXPECT_FALSE(item->GetTransform().IsChildOf(customer.GetTransform()));
    }
    EXPECT_EQ(Counter().GetCurrentCustomer(), &customer);
    EXPECT_EQ(Counter().ProductCount(), static_cast<int>(bought));
    EXPECT_LT(glm::distance(customer.GetTransform().Position(), customer.CheckoutTransform()->Position()),
              0.3f);

    // Nobody works the counter: the customer keeps waiting there.
    game.RunFor(20.0f);
    // None is also the state of a customer standing at its place, here the counter. It has not set
    // off for the exit, so it still counts as one customer in the store.
    EXPECT_EQ(customer.CurrentState(), State::None);
    EXPECT_EQ(Flow().CustomerCount(), 1);
    EXPECT_TRUE(customer.Object().ActiveSelf());
}

TEST_F(CustomerScenarioTest, ACustomerFindingNoCheckoutLeavesWithItsItemsAndTheyGoBackToThePool) {
    DisplaySlot& slot = ShelfSlot();
    Stock(slot, kSleeves, 10);
    Price(slot, 3.00f);
    OpenStore();
    Customer& customer = First();
    // Waits for the first item only. The customer may go on picking afterwards, which is why the
    // total is read later.
    ASSERT_TRUE(game.RunUntil([&] { return !customer.PurchaseList().empty(); }, kVisit));

    // While it shops the player closes up and carries the counter away.
    CloseStore();
    // Lifting the counter takes it out of service, and the next check confirms that none is left
    // before the customer looks for one.
    test::Lift(Counter());
    ASSERT_FALSE(CheckoutManager::Instance()->IsCheckoutAvailable());

    // Measured while the customer still shops. Anything it picks after this comes from the slot
    // and not from the pool, so the later rise equals the number of items taken.
    const std::size_t idleBefore = IdleItems();
    ASSERT_TRUE(RunUntilState(customer, State::MoveToExit, kVisit));
    EXPECT_FALSE(Passed(State::MoveToCheckout)) << "no counter to queue at";
    // A copy, because the customer's own list is empty by the time it reaches the street and the
    // items still have to be checked then.
    const std::vector<Product*> taken = customer.PurchaseList();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(slot.GetProductCount(), 10 - static_cast<int>(taken.size())) << "the goods are gone";
    // The customer is counted out as soon as it sets off, although its object stays active until
    // it reaches the street.
    EXPECT_EQ(Flow().CustomerCount(), 0);

    ASSERT_TRUE(game.RunUntil([&] { return !customer.Object().ActiveSelf(); }, kVisit))
        << "reaches the street";
    EXPECT_EQ(IdleItems(), idleBefore + taken.size()) << "every item object is back in the pool";
    for (const Product* item : taken) {
        EXPECT_FALSE(item->Object().ActiveSelf());
        EXPECT_EQ(item->GetTransform().Parent(), nullptr) << "not left in the idle customer's hand";
        // A pooled item is handed out again later, so the price of this visit must not stay on it.
        EXPECT_FLOAT_EQ(item->CustomerPurchasePrice(), 0.0f);
    }
    EXPECT_TRUE(customer.PurchaseList().empty());
    EXPECT_EQ(customer.CurrentMessage(), "");
}

TEST_F(CustomerScenarioTest, ClosingTheStoreTurnsCustomersAwayAtTheDoor) {
    DisplaySlot& slot = ShelfSlot();
    Stock(slot, kSleeves, 10);
    Price(slot, 3.00f);
    OpenStore();
    Customer& customer = First();
    // Two seconds leave the customer still outside on its way in, so the store closes before it
    // arrives.
    game.RunFor(2.0f);
    ASSERT_EQ(customer.CurrentState(), State::MoveToStore);
    CloseStore();

    ASSERT_TRUE(RunUntilState(customer, State::MoveToExit, kVisit));
    // Checked at the moment the state changes: the position shows that the customer walked on to
    // the door and turned there, rather than on the street when the sign was flipped.
    EXPECT_LT(glm::distance(customer.GetTransform().Position(), Flow().GetDoorLocation()), 0.5f)
        << "it turned back at the door";
    EXPECT_EQ(Flow().CustomerCount(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return !customer.Object().ActiveSelf(); }, kVisit));
    EXPECT_FALSE(Passed(State::MoveToDisplaySlot));
    EXPECT_EQ(slot.GetProductCount(), 10);
}

TEST_F(CustomerScenarioTest, AFarBelowMarketPriceDrawsOneRemarkPerVisit) {
    constexpr int kBoosters = 1; // market 3.50
    Stock(ShelfSlot(0), kSleeves, 10);
    Stock(ShelfSlot(1), kBoosters, 10);
    // Half the market price is 1.375 for the sleeves and 1.75 for the boosters, so 1.00 is far
    // enough below for either product to draw the remark.
    Price(ShelfSlot(0), 1.00f); // below half of 2.75
    Price(ShelfSlot(1), 1.00f); // below half of 3.50
    OpenStore();
    Customer& customer = First();
    const std::set<std::string> remarks{"Wow this is the cheapest I've seen!", "Buy! Buy! Buy!",
                                        "This is a steal!"};
    int made = 0;
    // count() gives 1 for one of the three remarks and 0 for other speech, so only remarks about
    // cheapness are added up.
    Subscription said =
        customer.OnSpeak.Subscribe([&](const std::string& text) { made += remarks.count(text); });

    ASSERT_TRUE(RunUntilState(customer, State::MoveToCheckout, kVisit));
    // With a single pick, one remark would prove nothing about the limit per visit.
    ASSERT_GE(customer.PurchaseList().size(), 2u) << "several cheap picks, so a second remark could happen";
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(customer.MentionIfCheap());
}

class CustomerEmptiedSlotTest : public CustomerScenarioTest, public ::testing::WithParamInterface<bool> {};

// Runs once with a second stocked slot, where the customer should still buy, and once without,
// where it should leave empty-handed.
TEST_P(CustomerEmptiedSlotTest, ASlotEmptiedOnTheWayIsRemarkedOnAndAnotherSlotIsTried) {
    const bool anotherSlot = GetParam();
    Stock(ShelfSlot(0), kSleeves, 4);
    if (anotherSlot) {
        Stock(ShelfSlot(1), kSleeves, 4);
    }
    Price(ShelfSlot(0), 3.00f);
    OpenStore();
    Customer& customer = First();
    std::vector<std::string> said;
    Subscription speech = customer.OnSpeak.Subscribe([&](const std::string& text) { said.push_back(text); });
    ASSERT_TRUE(RunUntilState(customer, State::MoveToDisplaySlot, kVisit));

    // The player clears the slot the customer is heading for.
    DisplaySlot& target = *customer.TargetDisplaySlot();
    // RemoveProduct gives null once the slot is empty, which ends the loop. Each removed item goes
    // back to the pool, so none is left lying in the scene.
    while (Product* item = target.RemoveProduct()) {
        game.GetScene().Pool().Give(item->Object());
    }
    // The customer may have chosen either slot, so the remaining one is found by comparing
    // addresses.
    DisplaySlot& other = &target == &ShelfSlot(0) ? ShelfSlot(1) : ShelfSlot(0);

    const State next = anotherSlot ? State::MoveToCheckout : State::MoveToExit;
    ASSERT_TRUE(RunUntilState(customer, next, kVisit));
    ASSERT_FALSE(said.empty());
    // Only the first remark is pinned down; the customer may say other things later in the visit.
    EXPECT_EQ(said.front(), std::string("I can't find ") + kSleevesName + " here.");
    if (anotherSlot) {
        EXPECT_FALSE(customer.PurchaseList().empty());
        // All items must come from the other slot, since the target held none when the customer
        // got there.
        EXPECT_EQ(other.GetProductCount(), 4 - static_cast<int>(customer.PurchaseList().size()));
    } else {
        EXPECT_TRUE(customer.PurchaseList().empty());
        EXPECT_FALSE(Passed(State::MoveToCheckout));
    }
}

INSTANTIATE_TEST_SUITE_P(OtherSlots, CustomerEmptiedSlotTest, ::testing::Bool());

TEST_F(CustomerScenarioTest, ACustomerWhoseWayOutIsBlockedWaitsUntilTheWayIsClear) {
    DisplaySlot& slot = ShelfSlot();
    Stock(slot, kSleeves, 4);
    Price(slot, 8.00f); // refused, so it heads straight back out
    OpenStore();
    Customer& customer = First();
    // Set while the customer is still on its way. At 0 it never spends extra, so the refusal at
    // 8.00 does not depend on a random draw.
    customer.chanceToSpendExtra = 0.0f;
    int emptied = 0;
    Subscription allGone = Flow().OnAllCustomersRemoved.Subscribe([&] { ++emptied; });
    // Waiting in two steps matters: None can occur elsewhere in a visit, and only after
    // MoveToDisplaySlot does it mean that the customer has arrived at the shelf.
    ASSERT_TRUE(RunUntilState(customer, State::MoveToDisplaySlot, kVisit));
    ASSERT_TRUE(RunUntilState(customer, State::None, kVisit)) << "at the shelf, inside";

    // A shelf stood across the doorway while the customer is inside.
    Furniture& shelf = test::PlacedPiece(test::kOakShelf, {5.8f, 0.0f, 8.5f});
    // The walkable area is rebuilt by hand here so that the new shelf blocks the doorway before
    // the customer tries to leave.
    NavmeshManager::Instance()->BuildNavMesh();
    ASSERT_TRUE(RunUntilState(customer, State::Idle, kVisit));
    // Idle here is an interrupted exit, not a finished one: the previous state still names the way
    // out.
    EXPECT_EQ(customer.PreviousState(), State::MoveToExit);
    game.RunFor(10.0f);
    EXPECT_EQ(customer.CurrentState(), State::Idle) << "it waits for a way out";
    EXPECT_TRUE(customer.Object().ActiveSelf());

    // The player takes the shelf away: the walkable area is rebuilt at once.
    test::Lift(shelf);
    ASSERT_TRUE(game.RunUntil([&] { return !customer.Object().ActiveSelf(); }, kVisit));
    // The customer sets off twice, once before the block and once after it, but the event must not
    // fire again for the second start.
    EXPECT_EQ(emptied, 1) << "counted out once, when it first set off";
}

// Waiting behind someone at the counter, a customer may lose its patience every five seconds.
class CustomerPatienceTest : public CustomerScenarioTest, public ::testing::WithParamInterface<float> {};

TEST_P(CustomerPatienceTest, AWaitingCustomerGetsAngryOnlyAsOftenAsItsChance) {
    const float chanceToGetAngry = GetParam();
    Customer& first = First();
    // The last queue position, so the second customer starts close by and does not have to walk in
    // from the street.
    const glm::vec3 near = Counter().GetPoints().checkoutPositionTransformArray.back()->Position();
    Customer& second = *CustomerGenerator::Instance()->SpawnCustomer(near, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Set before it joins the queue, so that the first roll already uses the test's chance.
    second.chanceToGetAngry = chanceToGetAngry;
    // The order decides the roles: the first one added gets the counter and the second has to wait
    // behind it.
    Counter().AddCustomer(first);
    Counter().AddCustomer(second);
    ASSERT_TRUE(RunUntilState(second, State::MoveToWaiting, kVisit));
    int remarks = 0;
    Subscription said = second.OnSpeak.Subscribe([&](const std::string&) { ++remarks; });

    // Just past one waiting period, so exactly one roll has been made.
    game.RunFor(Customer::WaitingTimer + 0.1f);
    EXPECT_EQ(second.CurrentState(), State::MoveToWaiting) << "it stays in the queue either way";
    if (chanceToGetAngry > 0.0f) {
        EXPECT_TRUE(second.GetAnimator().IsInState("Angry"));
        // An outburst restarts the countdown at WaitingTimer + kAngry, so the next roll comes only
        // after the anger is over. About 0.1 s of it has run by now; the tolerance of 0.05 absorbs
        // the frame length.
        EXPECT_NEAR(second.WaitingCounter(), Customer::WaitingTimer + Customer::kAngry - 0.1f, 0.05f);
        EXPECT_LE(remarks, 1) << "one remark at most, and sometimes none";
    } else {
        // Four further periods make five rolls in all, and a chance of 0 must fail every one.
        game.RunFor(4.0f * Customer::WaitingTimer);
        EXPECT_FALSE(second.GetAnimator().IsInState("Angry"));
        EXPECT_EQ(remarks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, CustomerPatienceTest, ::testing::Values(0.0f, 1.0f));

// Sleeves at market 2.75 are fine up to 3.575.
struct PriceCase {
    // The limit of 3.575 is 2.75 * 1.3, so 3.57 passes and 3.58 is 0.005 too much.
    float price;
    // At 0 the extra money is never used, however much there is; at 1 the customer is always
    // willing.
    float chanceToSpendExtra;
    // Has to cover the part above the limit, not the whole price: 1.0 is enough for the 0.005 over
    // at 3.58.
    float extraMoney;
    int mostBought; // 0: refused
};

class CustomerPriceTest : public CustomerScenarioTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CustomerPriceTest, ThePriceIsJudgedAgainstTheMarketAtTheShelf) {
    const PriceCase c = GetParam();
    DisplaySlot& slot = ShelfSlot();
    Stock(slot, kSleeves, 10);
    Price(slot, c.price);
    OpenStore();
    Customer& customer = First();
    // Both values are set while the customer walks in, because the price is judged only at the
    // shelf.
    customer.chanceToSpendExtra = c.chanceToSpendExtra;
    customer.SetExtraMoney(c.extraMoney);

    // A refusal ends at the exit and a purchase at the queue, so each outcome waits for its own
    // state and the refused case returns early.
    if (c.mostBought == 0) {
        ASSERT_TRUE(RunUntilState(customer, State::MoveToExit, kVisit));
        EXPECT_TRUE(Passed(State::MoveToDisplaySlot));
        EXPECT_EQ(customer.CurrentMessage(), std::string(kSleevesName) + " is too expensive!");
        EXPECT_TRUE(customer.PurchaseList().empty());
        EXPECT_EQ(slot.GetProductCount(), 10);
        EXPECT_FALSE(Passed(State::MoveToCheckout)) << "nothing taken, so no queue";
        EXPECT_EQ(Flow().CustomerCount(), 0) << "counted out as it set off";
        return;
    }
    ASSERT_TRUE(RunUntilState(customer, State::MoveToCheckout, kVisit));
    const int bought = static_cast<int>(customer.PurchaseList().size());
    // The amount is drawn at random, so only its range is fixed; at least one item must be taken
    // when the price is accepted.
    EXPECT_GE(bought, 1);
    EXPECT_LE(bought, c.mostBought);
    EXPECT_EQ(slot.GetProductCount(), 10 - bought);
    EXPECT_FALSE(Passed(State::MoveToExit));
    for (const Product* item : customer.PurchaseList()) {
        EXPECT_FLOAT_EQ(item->CustomerPurchasePrice(), c.price) << "the price seen when it was taken";
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, CustomerPriceTest,
                         ::testing::Values(PriceCase{3.57f, 0.0f, 0.0f, 2},   // within the tolerance
                                           PriceCase{3.58f, 0.0f, 100.0f, 0}, // a cent over, not in the mood
                                           PriceCase{3.58f, 1.0f, 1.0f, 1},   // spends extra: one item only
                                           PriceCase{8.00f, 1.0f, 1.0f, 0})); // 4.425 over is more than $1

} // namespace
} // namespace qm
