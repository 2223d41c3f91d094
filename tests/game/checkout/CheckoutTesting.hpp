#pragma once

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutInteractionUI.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/checkout/CheckoutScreen.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/MoneyController.hpp"
#include "platform/Random.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qm::test {

// Draws that make a cash payer hand over a fixed banknote (never the exact amount).
class BanknoteRandom : public Random {
public:
    explicit BanknoteRandom(int banknoteIndex) : index_(banknoteIndex) {}
    float Value() override { return 0.99f; }
    int Range(int lo, int hi) override { return hi - lo == 8 ? index_ : Random::Range(lo, hi); }
    float Range(float lo, float hi) override { return Random::Range(lo, hi); }

private:
    int index_;
};

inline constexpr int kTenDollarNote = 4; // index of 10 among the banknotes

// A store whose counter the player works: real customers queue at the real counter; the
// fixture hands over the goods a customer would have taken from the shelves, so each test
// knows the prices it was charged.
class CheckoutFixture : public ::testing::Test {
protected:
    static constexpr glm::vec3 kPlayerEye{8.8f, 1.6f, 8.4f};
    static constexpr glm::vec3 kCounterBody{8.8f, 0.8f, 7.2f};

    void SetUp() override {
        game.RunFor(0.5f); // the walkable area is built
        ASSERT_NE(CheckoutManager::Instance(), nullptr);
        ASSERT_NE(CustomerGenerator::Instance(), nullptr);
        ASSERT_EQ(CheckoutManager::Instance()->Checkouts().size(), 1u);
    }

    Checkout& Counter() const { return *CheckoutManager::Instance()->Checkouts().front(); }
    CheckoutInteraction& Unit() const { return *CheckoutInteraction::Instance(); }
    CheckoutInteractionUI& Screen() { return *game.GetScene().FindComponent<CheckoutInteractionUI>(); }
    float Money() const { return MoneyController::Instance()->Money(); }

    // A customer appears a little behind the queue and joins it.
    Customer& Join(PaymentType payment = PaymentType::Cash) {
        const glm::vec3 back = Counter().GetPoints().checkoutPositionTransformArray.back()->Position();
        Customer* customer = CustomerGenerator::Instance()->SpawnCustomer(back + glm::vec3(0.0f, 0.0f, -0.8f),
                                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(customer, nullptr);
        customer->SetPaymentType(payment);
        Counter().AddCustomer(*customer);
        return *customer;
    }

    // Standing at the counter: a customer sent by the fixture rather than by its own shopping
    // has no counter of its own to hand its goods to, and waits there instead.
    static bool AtCounter(const Customer& customer) {
        const Customer::State state = customer.CurrentState();
        return customer.ShouldCheckout() &&
               (state == Customer::State::None || state == Customer::State::MoveToWaiting);
    }

    // The first customer reaches the counter and lays down goods bought at these prices.
    Customer& Serve(const std::vector<float>& prices, PaymentType payment = PaymentType::Cash) {
        Customer& customer = Join(payment);
        EXPECT_TRUE(game.RunUntil([&] { return AtCounter(customer); }, 20.0f));
        HandOver(customer, prices);
        return customer;
    }

    void HandOver(Customer& customer, const std::vector<float>& prices) {
        const ProductSO& product = RealCatalog().productList.front();
        std::vector<Product*> items;
        for (float price : prices) {
            Product* item = TakeProductItem(game.GetScene(), product, customer.BagTransform());
            item->SetCustomerPurchasePrice(price);
            item->Object().SetActive(false); // carried in the bag, out of sight
            items.push_back(item);
        }
        Counter().AddProducts(items, customer.BagTransform());
        game.RunFor(1.0f);
    }

    // The player steps behind the counter and taps it.
    void WorkCounter() {
        game.Look(kPlayerEye, kCounterBody);
        game.Frame();
        game.TapCentre();
        ASSERT_TRUE(Unit().InteractionEnabled());
        ASSERT_EQ(Unit().GetCheckout(), &Counter());
    }

    void TapAt(glm::vec2 pixel) {
        game.Input().Press(7, pixel);
        game.Frame();
        game.Input().Release(7, pixel);
        game.Frame();
    }

    void TapWorld(glm::vec3 world) {
        const auto point =
            Camera::Main(game.GetScene())->WorldToScreenPoint(world, game.Input().ScreenSize());
        ASSERT_TRUE(point.has_value());
        TapAt(point->pixel);
    }

    // Taps every item on the counter, in the order they lie there.
    void ScanAll() {
        const std::vector<Product*> items = Counter().Products();
        for (Product* item : items) {
            TapWorld(item->GetTransform().Position());
        }
    }

    // Taps the customer holding out the payment; cash payers hand over the banknote asked for.
    void TakePayment(int banknoteIndex = kTenDollarNote) {
        Scene& scene = game.GetScene();
        scene.SetRandom(std::make_unique<BanknoteRandom>(banknoteIndex));
        game.TapCentre();
        scene.SetRandom(std::make_unique<Random>(3));
        ASSERT_EQ(Counter().CurrentState(), Checkout::State::Payment);
    }

    // Through the pointer at the button's place on the screen, as a player presses it, once
    // the panel has slid in (a button still covered or away after a second fails).
    void Press(Button& button) {
        game.RunUntil([&] { return game.WhyUnreachable(button).empty(); }, 1.0f);
        game.Press(button);
    }

    TestScene game;
};

} // namespace qm::test
