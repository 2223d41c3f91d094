#include "game/checkout/PaymentUtility.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerMessage.hpp"
#include "game/scenario/ShopKeeper.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Scene.hpp"

#include <cmath>
#include <map>
#include <memory>

namespace qm {
namespace {

using test::StockingPlayer;

// Shares of many seeded draws, each compared with the odds the game is meant to have: within
// four standard deviations of a fair draw of that many trials.
class Tally {
public:
    void Add(float outcome) {
        ++counts_[outcome];
        ++trials_;
    }
    double Share(float outcome) const {
        const auto it = counts_.find(outcome);
        return it == counts_.end() ? 0.0 : static_cast<double>(it->second) / trials_;
    }
    int Trials() const { return trials_; }
    double Tolerance(double p) const { return 4.0 * std::sqrt(p * (1.0 - p) / trials_); }
    // Outcomes seen that the odds give no chance at all.
    int Unexpected(const std::map<float, double>& odds) const {
        int n = 0;
        for (const auto& [outcome, count] : counts_) {
            n += odds.contains(outcome) ? 0 : count;
        }
        return n;
    }

private:
    std::map<float, int> counts_;
    int trials_ = 0;
};

void ExpectOdds(const Tally& tally, const std::map<float, double>& odds) {
    EXPECT_EQ(tally.Unexpected(odds), 0);
    for (const auto& [outcome, p] : odds) {
        EXPECT_NEAR(tally.Share(outcome), p, tally.Tolerance(p)) << "outcome " << outcome;
    }
}

// A store with nobody coming in by themselves: each test sends its own customers.
class CustomerOddsTest : public ::testing::Test {
protected:
    static constexpr int kSleeves = test::kVelvet; // market 2.75, fine up to 3.575

    void SetUp() override {
        for (Customer* customer : CustomerGenerator::Instance()->ActiveCustomers()) {
            game.GetScene().Pool().Give(customer->Object());
        }
        CustomerController& flow = *CustomerController::Instance();
        flow.maxCustomersInStore = 0;
        flow.UpdateCustomerInfo();
        ASSERT_EQ(flow.CurrentMaxCustomersInStore(), 0);
        game.RunFor(0.5f); // the walkable area is built
    }

    Customer& Spawn(glm::vec3 at) {
        Customer* customer =
            CustomerGenerator::Instance()->SpawnCustomer(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(customer, nullptr);
        return *customer;
    }
    // Back to the pool with whatever bubble it has up.
    void Dismiss(Customer& customer) {
        ObjectPool& pool = game.GetScene().Pool();
        const std::vector<Transform*> children = customer.GetTransform().Children();
        for (Transform* child : children) {
            if (child->Owner().GetComponent<CustomerMessage>() != nullptr) {
                pool.Give(child->Owner());
            }
        }
        pool.Give(customer.Object());
    }

    // Made up by a test for its items; it outlives the scene that holds them.
    std::unique_ptr<ProductSO> cardSO;
    test::TestScene game;
};

TEST_F(CustomerOddsTest, ACustomerPaysCashExactlyThreeTimesInTenOtherwiseWithItsBanknote) {
    Customer& customer = Spawn({7.0f, 0.0f, 4.0f});
    customer.SetPaymentType(PaymentType::Cash);
    // For 12.35 the banknotes 1, 5, 10, 20, 50 and 100 give 13, 15, 20, 20, 50 and 100; the
    // notes 1 and 5 are each twice as common as the others.
    Tally cash;
    for (int i = 0; i < 20000; ++i) {
        cash.Add(round2(customer.ProcessPayment(12.35f)));
    }
    ExpectOdds(cash, {{12.35f, 0.3},
                      {13.0f, 0.7 * 2 / 8},
                      {15.0f, 0.7 * 2 / 8},
                      {20.0f, 0.7 * 2 / 8},
                      {50.0f, 0.7 / 8},
                      {100.0f, 0.7 / 8}});

    customer.SetPaymentType(PaymentType::Card);
    for (int i = 0; i < 200; ++i) {
        ASSERT_FLOAT_EQ(customer.ProcessPayment(12.35f), 12.35f) << "a card pays the total";
    }
}

TEST_F(CustomerOddsTest, HalfTheCustomersPayByCardAndEachCarriesABanknoteOfExtraMoney) {
    Tally card;
    Tally extra;
    for (int i = 0; i < 8000; ++i) {
        Customer& customer = Spawn({7.0f, 0.0f, 4.0f});
        card.Add(customer.GetPaymentType() == PaymentType::Card ? 1.0f : 0.0f);
        extra.Add(customer.ExtraMoney());
        Dismiss(customer);
    }
    ExpectOdds(card, {{1.0f, 0.5}, {0.0f, 0.5}});
    ExpectOdds(extra, {{1.0f, 2.0 / 8},
                       {5.0f, 2.0 / 8},
                       {10.0f, 1.0 / 8},
                       {20.0f, 1.0 / 8},
                       {50.0f, 1.0 / 8},
                       {100.0f, 1.0 / 8}});
}

// Customers walk up to a stocked shelf one at a time and judge what is on it.
class ShelfOddsTest : public CustomerOddsTest {
protected:
    enum class Visit { Bought, Refused, CardMissing, Undecided };

    void SetUp() override {
        CustomerOddsTest::SetUp();
        // The clock stands still, so the store stays open however long the visits take.
        DayNightManager::Instance()->tickTimer = 1e9f;
        StoreStatus::Instance()->SetIsOpen(true);
        slot = &StockingPlayer::ChestSlot(hands.DefaultShelf());
    }

    void Stock(const ProductSO& product) {
        Transform& hand = game.GetScene().CreateObject("Loose").GetTransform();
        while (slot->GetProductCount() < 8) {
            Product* item = TakeProductItem(game.GetScene(), product, hand);
            ASSERT_NE(item, nullptr);
            slot->AddProduct(*item, false);
        }
    }

    static void Price(const ProductSO& product, float price) {
        SlotPricer& prices = *SlotPricer::Instance();
        SlotPricer::PricingTarget target;
        target.product = &product;
        target.itemCount = 1;
        ASSERT_TRUE(prices.SetPrice(target));
        prices.SetCurrentPrice(price);
        prices.ConfirmPrice();
        ASSERT_FLOAT_EQ(
            PriceController::Instance()->GetPriceSetByPlayer(product.ID, CardRarity::Basic)->price, price);
    }

    // One customer steps in at the shelf, looks at it and decides.
    Visit Send(const ProductSO& stock) {
        Stock(stock);
        const glm::vec3 at = slot->DisplayPosition();
        Customer& customer = Spawn(at);
        std::string said;
        Subscription heard = customer.OnSpeak.Subscribe([&](const std::string& text) { said = text; });
        customer.MoveToStore(at);
        Visit visit = Visit::Undecided;
        game.RunUntil(
            [&] {
                if (!customer.PurchaseList().empty()) {
                    visit = Visit::Bought;
                } else if (said == Customer::kCardNotFoundText) {
                    visit = Visit::CardMissing;
                } else if (said.ends_with(" is too expensive!")) {
                    visit = Visit::Refused;
                }
                return visit != Visit::Undecided;
            },
            3.0f);
        for (Product* item : customer.PurchaseList()) {
            game.GetScene().Pool().Give(item->Object());
        }
        heard.Reset();
        Dismiss(customer);
        return visit;
    }

    Tally Visits(const ProductSO& stock, int trials) {
        Tally tally;
        for (int i = 0; i < trials; ++i) {
            tally.Add(static_cast<float>(Send(stock)));
        }
        return tally;
    }

    static const ProductSO& Sleeves() { return *IDManager::Instance()->GetProductFromID(kSleeves); }
    static float Outcome(Visit v) { return static_cast<float>(v); }

    StockingPlayer hands{game};
    DisplaySlot* slot = nullptr;
};

struct PriceOdds {
    float price;
    double buys; // the chance a customer takes one
};

class ShelfPriceOddsTest : public ShelfOddsTest, public ::testing::WithParamInterface<PriceOdds> {};

TEST_P(ShelfPriceOddsTest, AboveTheToleranceACustomerBuysOnlyWhenInTheMoodAndItsExtraMoneyCoversIt) {
    const PriceOdds odds = GetParam();
    Price(Sleeves(), odds.price);
    const Tally tally = Visits(Sleeves(), 1500);
    ExpectOdds(tally, {{Outcome(Visit::Bought), odds.buys}, {Outcome(Visit::Refused), 1.0 - odds.buys}});
}

INSTANTIATE_TEST_SUITE_P(Prices, ShelfPriceOddsTest,
                         ::testing::Values(PriceOdds{3.50f, 1.0}, // within 1.3 times the market: always
                                           PriceOdds{4.00f, 0.3}, // 0.425 over: every customer has $1 extra
                                           PriceOdds{8.00f, 0.3 * 6 / 8})); // 4.425 over: a $5 note or more

TEST_F(ShelfOddsTest, ACardIsPassedOverSixTimesInTenWhateverItsPrice) {
    // The same product laid out as a single card.
    ProductSO card = Sleeves();
    card.cardID = 1;
    cardSO = std::make_unique<ProductSO>(card);
    Price(Sleeves(), Sleeves().marketPrice);
    const Tally tally = Visits(*cardSO, 1500);
    ExpectOdds(tally, {{Outcome(Visit::CardMissing), 0.6}, {Outcome(Visit::Bought), 0.4}});
}

} // namespace
} // namespace qm
