#pragma once

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutInteractionUI.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "game/store/MoneyController.hpp"
#include "platform/Format.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestScene.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace qm::test {

// The player of a shop day: prices shelves on the price screen, turns the sign at the door,
// stands behind the counter and serves whoever comes, counting change out of the drawer or
// typing the card amount on the terminal.
class ShopKeeper {
public:
    // Where the player stands to work a counter, and where it looks, from the counter's foot.
    static constexpr glm::vec3 kEyeOffset{0.0f, 1.6f, 1.2f};
    static constexpr glm::vec3 kBodyOffset{0.0f, 0.8f, 0.0f};

    explicit ShopKeeper(TestScene& game) : game_(game), hands_(game) {}

    StockingPlayer& Hands() { return hands_; }
    // The counter the store stands with (the first in service).
    static Checkout& Counter() { return *CheckoutManager::Instance()->Checkouts().front(); }
    // The counter being worked, or the one last worked.
    Checkout& Working() const { return counter_ != nullptr ? *counter_ : Counter(); }
    static CheckoutInteraction& Unit() { return *CheckoutInteraction::Instance(); }
    CheckoutInteractionUI& Drawer() const { return *game_.GetScene().FindComponent<CheckoutInteractionUI>(); }
    static DayNightManager& Clock() { return *DayNightManager::Instance(); }
    static float Money() { return MoneyController::Instance()->Money(); }

    // The loading bar, then the second of black before the morning is set.
    void PastLoading() {
        const LoadingUI* loading = game_.GetScene().FindComponent<LoadingUI>();
        game_.RunFor((loading != nullptr ? loading->loadingTimer : 0.0f) + DayNightManager::kNewDayDelay +
                     0.1f);
    }

    // Looks at the slot empty-handed, opens its price screen and types the price on the keypad.
    void SetPrice(const DisplaySlot& slot, const std::string& typed) {
        hands_.LookAt(slot);
        InteractionUI& view = *game_.GetScene().FindComponent<InteractionUI>();
        ASSERT_TRUE(game_.PressEnabled(view.SetPriceButton())) << "the slot offers its price screen";
        // The indicator opens the keypad, to type the price to the cent.
        PriceUI& screen = *game_.GetScene().FindComponent<PriceUI>();
        ASSERT_TRUE(game_.PressEnabled(screen.IndicatorButton()));
        game_.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
        for (char key : typed) {
            ASSERT_TRUE(game_.PressEnabled(screen.KeyButton(key))) << key;
        }
        ASSERT_TRUE(game_.PressEnabled(screen.OkButton()));
        ASSERT_TRUE(game_.PressEnabled(screen.ConfirmButton()));
        game_.RunFor(0.5f);
    }

    // From a step inside the door, as a player stands to reach the sign.
    void TapSign() {
        StoreStatusSign& sign = *Clock().GetStoreStatusSign();
        ASSERT_TRUE(game_.RunUntil([&] { return !sign.InAnimation(); }, 2.0f));
        const glm::vec3 at = sign.GetTransform().Position();
        game_.Look({at.x, 1.6f, at.z - 1.4f}, at);
        game_.Frame(); // the view finds the sign before the finger comes down
        game_.TapCentre();
        ASSERT_TRUE(game_.RunUntil([&] { return !sign.InAnimation(); }, 2.0f));
    }

    // Steps behind the counter and taps it.
    void WorkCounter(Checkout& counter) {
        counter_ = &counter;
        const glm::vec3 foot = counter.GetTransform().Position();
        game_.Look(foot + kEyeOffset, foot + kBodyOffset);
        game_.Frame();
        game_.TapCentre();
        ASSERT_TRUE(Unit().InteractionEnabled());
        ASSERT_EQ(Unit().GetCheckout(), &counter);
    }
    void WorkCounter() { WorkCounter(Working()); }

    void TapAt(glm::vec2 pixel) {
        game_.Input().Press(7, pixel);
        game_.Frame();
        game_.Input().Release(7, pixel);
        game_.Frame();
    }
    void TapWorld(glm::vec3 world) {
        const auto point =
            Camera::Main(game_.GetScene())->WorldToScreenPoint(world, game_.Input().ScreenSize());
        ASSERT_TRUE(point.has_value());
        TapAt(point->pixel);
    }

    // Every item of the customer at the counter has landed there.
    static bool GoodsLaidOut(const Checkout& counter) {
        const auto* customer = dynamic_cast<const Customer*>(counter.GetCurrentCustomer());
        return customer != nullptr && counter.ProductCount() > 0 && !counter.Products().empty() &&
               counter.Products().size() == customer->PurchaseList().size();
    }

    // Taps every unscanned item, in the order they lie on the counter.
    void ScanAll() {
        game_.RunFor(Checkout::kProductFlight + 0.1f); // the last one lands and can be tapped
        ScanLaidOut();
    }
    // The same once the goods have landed.
    void ScanLaidOut() {
        const std::vector<Product*> items = Working().Products();
        const std::size_t scanned = items.size() - static_cast<std::size_t>(Working().ProductCount());
        for (std::size_t i = scanned; i < items.size(); ++i) {
            TapWorld(items[i]->GetTransform().Position());
        }
    }

    // A tap on the customer holding out the payment.
    void TakePayment() {
        game_.TapCentre();
        ASSERT_EQ(Working().CurrentState(), Checkout::State::Payment);
    }

    // Presses a button of the counter's screens once it has slid in, as a player waits for it.
    void Press(Button& button) {
        ASSERT_TRUE(game_.WaitUntilReachable(button));
        ASSERT_TRUE(game_.PressEnabled(button));
    }

    // Counts out the change from the largest bill down to the cent.
    void GiveChange(float change) {
        for (Button* button : Drawer().ChangeButtons(change)) {
            Press(*button);
        }
    }

    void Type(const std::string& keys) {
        for (char key : keys) {
            Press(Drawer().KeyButton(key));
        }
    }

    // What the terminal is given for a card total: the amount to the cent.
    static std::string Typed(float amount) { return FormatText("{0:0.00}", {amount}); }

    // Finishes the payment the customer has handed over: exact change, or the total typed.
    void CompletePayment() {
        if (Working().GetPaymentType() == PaymentType::Cash) {
            GiveChange(Working().ChangeAmount());
            Press(Drawer().CashOKButton());
        } else {
            Type(Typed(Working().CustomerTotalAmount()));
            Press(Drawer().CardOKButton());
        }
    }

private:
    TestScene& game_;
    StockingPlayer hands_;
    Checkout* counter_ = nullptr;
};

} // namespace qm::test
