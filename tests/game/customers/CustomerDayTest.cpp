#include "game/customers/CustomerTesting.hpp"

#include <map>

namespace qm {
namespace {

using State = Customer::State;
using test::CustomerFixture;

// Works the counter the way a cashier does: scans the items in order as they land, takes the
// payment once all are scanned, and sends the customer off.
class CounterHand {
public:
    void Step(Checkout& counter) {
        switch (counter.CurrentState()) {
        case Checkout::State::Payment:
            counter.CheckoutCustomer();
            next_ = 0;
            ++served_;
            return;
        case Checkout::State::Prompt:
            counter.ProcessPayment();
            return;
        case Checkout::State::Waiting:
        case Checkout::State::Scanning:
            break;
        }
        if (counter.ProductCount() > 0 && next_ < static_cast<int>(counter.Products().size())) {
            counter.ScanProduct(*counter.GetProductFromIndex(next_++));
        }
    }
    int Served() const { return served_; }

private:
    int next_ = 0;
    int served_ = 0;
};

// How long each customer has been in its current state, and the longest stay seen per state.
class StateClock {
public:
    void Step(const std::vector<Customer*>& customers, float dt) {
        for (Customer* customer : customers) {
            Stay& stay = stays_[customer];
            if (stay.state != customer->CurrentState()) {
                visits_ += customer->CurrentState() == State::MoveToStore ? 1 : 0;
                stay = {customer->CurrentState(), 0.0f};
            }
            stay.seconds += dt;
            float& most = longest_[stay.state];
            most = std::max(most, stay.seconds);
        }
    }
    const std::map<State, float>& Longest() const { return longest_; }
    int Visits() const { return visits_; }

private:
    struct Stay {
        State state = State::None;
        float seconds = 0.0f;
    };
    std::map<Customer*, Stay> stays_;
    std::map<State, float> longest_;
    int visits_ = 0;
};

// A few different days, each from its own seed.
class CustomerDayTest : public CustomerFixture, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    CustomerDayTest() : CustomerFixture(GetParam()) {}
};

TEST_P(CustomerDayTest, ThroughABusyDayNoCustomerStaysStuckAndEveryOneLeavesInTheEnd) {
    constexpr int kBoosters = 1;
    Stock(ShelfSlot(0), test::kSleeves, 32);
    Stock(ShelfSlot(1), kBoosters, 32);
    Price(ShelfSlot(0), 3.00f);
    Price(ShelfSlot(1), 4.00f);
    Flow().maxCustomersInStore = 50;
    Flow().UpdateCustomerInfo();
    OpenStore();
    int emptied = 0;
    Subscription allGone = Flow().OnAllCustomersRemoved.Subscribe([&] { ++emptied; });

    CounterHand hand;
    StateClock clock;
    auto step = [&] {
        hand.Step(Counter());
        clock.Step(Customers(), test::TestScene::kFrame);
    };
    // Arrivals stop at 20:00.
    game.RunUntil(
        [&] {
            step();
            return DayNightManager::Instance()->CurrentTime() >= CustomerController::CUSTOMER_END_TIME;
        },
        200.0f);
    EXPECT_GE(clock.Visits(), 10) << "a busy day";

    ASSERT_TRUE(game.RunUntil(
        [&] {
            step();
            return Customers().empty();
        },
        150.0f))
        << Customers().size() << " customers still in the store";
    EXPECT_EQ(Flow().CustomerCount(), 0);
    EXPECT_GE(emptied, 1);
    EXPECT_GE(hand.Served(), 5);

    for (const auto& [state, seconds] : clock.Longest()) {
        // Walking in from the far end of the street is the longest leg.
        EXPECT_LT(seconds, 45.0f) << "state " << static_cast<int>(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, CustomerDayTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
} // namespace qm
