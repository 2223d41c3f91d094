/*
 * Checks that goods customers carry but have not paid for survive a restart. Each test stocks one
 * slot, opens the store, waits until a customer holds items, restarts the game and counts the
 * stock again. Unpaid items must return to their slot, or go into a box at the delivery point when
 * the slot has filled up, while paid ones must stay gone. Slots are found again by position after
 * the restart, and stock is counted over displays and boxes together so that a loss or a duplicate
 * shows up.
 */
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/checkout/CheckoutTesting.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"

#include <functional>

namespace qm {
namespace {

// Every expected count starts from this: with two items taken, the slot holds 6 - 2 = 4.
constexpr int kStocked = 6;

Checkout& TheCounter() {
    return *CheckoutManager::Instance()->Checkouts().front();
}

// The customer stands at the counter and all it took lies there.
bool AllOnTheCounter(const Customer& c) {
    // An empty counter would also match at 0 == 0, so the list must hold something before the
    // counts are compared.
    return TheCounter().GetCurrentCustomer() == &c && !TheCounter().Products().empty() &&
           static_cast<int>(TheCounter().Products().size()) == TheCounter().ProductCount();
}
// Long enough for someone to walk in from the street and take what it came for.
constexpr float kHeldVisit = 240.0f;

// Stock that customers carry and have not paid for is saved where it came from: a quit and a
// restart lose nothing that was not paid for, and nothing comes back twice.
class HeldStockTest : public test::CheckoutFixture {
protected:
    // Takes the scene as an argument so that the same lookup serves whichever scene is current. It
    // relies on the scene having at least one display with a slot.
    static DisplaySlot& Slot(Scene& scene) {
        return *scene.FindComponent<Display>()->DisplaySlotArray().front();
    }
    DisplaySlot& Slot() { return Slot(game.GetScene()); }
    // After a restart: the slot of the stocked product standing where the first one stood.
    static DisplaySlot* SlotAt(const glm::vec3& where) {
        // Pointers to slots from before the restart cannot be used afterwards, so the position,
        // matched to within 0.01, identifies the slot. The result is null when the product is on
        // no display or none stands there.
        const auto& slots = DisplayManager::Instance()->DisplayProductDictionary();
        const auto it = slots.find(Stocked().ID);
        if (it == slots.end()) {
            return nullptr;
        }
        for (DisplaySlot* slot : it->second) {
            if (glm::distance(slot->GetTransform().Position(), where) < 0.01f) {
                return slot;
            }
        }
        return nullptr;
    }
    static const ProductSO& Stocked() { return test::RealCatalog().productList.front(); }

    void StockAndOpen() {
        DisplaySlot& slot = Slot();
        for (int i = 0; i < kStocked; ++i) {
            // Items are created right at the slot, without a player's hand or a box taking part,
            // so no other stock of the product is touched.
            slot.AddProduct(*TakeProductItem(game.GetScene(), Stocked(), slot.GetTransform()), false);
        }
        // Opens the store directly instead of through the sign at the door.
        StoreStatus::Instance()->SetIsOpen(true);
    }
    // The first customer who has taken something, once the test's moment has come.
    Customer* RunUntilSomeone(const std::function<bool(const Customer&)>& moment) {
        // Stays null if the time limit runs out, so callers must check the result before using it.
        Customer* found = nullptr;
        game.RunUntil(
            [&] {
                for (Customer* customer : CustomerGenerator::Instance()->ActiveCustomers()) {
                    // An empty-handed customer never qualifies, so a moment only has to describe
                    // where the customer is.
                    if (!customer->PurchaseList().empty() && moment(*customer)) {
                        found = customer;
                    }
                }
                return found != nullptr;
            },
            kHeldVisit);
        return found;
    }
    // Items of the stocked product the store keeps: on its displays and in its loose boxes.
    static int StockOfProduct(Scene& scene) {
        int count = 0;
        (void)scene;
        // Reads the display records instead of the slots in the scene, so a record that differs
        // from its slot is noticed. Items held by customers appear in neither the records nor the
        // boxes.
        for (const auto& display : *DisplayManager::Instance()->DisplayDataList()) {
            for (const auto& slot : display->displayProductQuantityList) {
                // A record list may have empty entries, which add nothing.
                if (slot != nullptr && slot->productID == Stocked().ID) {
                    count += slot->Quantity();
                }
            }
        }
        for (const Box* box : BoxManager::Instance()->GetBoxList()) {
            if (box->GetBoxData()->productID == Stocked().ID) {
                count += box->GetProductCount();
            }
        }
        return count;
    }
};

// A point in the visit at which the game is restarted. The name becomes part of the test's name,
// so it may contain only letters and digits.
struct HeldMoment {
    const char* name;
    std::function<bool(const Customer&)> reached;
};

class HeldStockMomentTest : public HeldStockTest, public ::testing::WithParamInterface<HeldMoment> {};

TEST_P(HeldStockMomentTest, UnpaidItemsAreOnTheirSlotAgainAfterARestart) {
    StockAndOpen();
    Customer* shopper = RunUntilSomeone(GetParam().reached);
    ASSERT_NE(shopper, nullptr) << "nobody reached the moment";
    const int taken = static_cast<int>(shopper->PurchaseList().size());
    // Also shows that nobody else has taken from the slot: another shopper's item would make the
    // count lower than this one's purchases explain.
    ASSERT_EQ(Slot().GetProductCount(), kStocked - taken);

    // A save in play (the window losing focus) keeps the items in the customer's hands.
    ASSERT_TRUE(SaveController::Instance()->Save());
    EXPECT_EQ(Slot().GetProductCount(), kStocked - taken) << "nothing put back in play";
    EXPECT_EQ(static_cast<int>(shopper->PurchaseList().size()), taken);
    // The records must match the slot again after saving. If the held items stayed written into
    // them, this would read 6 while the customer still carries some.
    EXPECT_EQ(StockOfProduct(game.GetScene()), kStocked - taken);

    // Copied by value before the restart, as the slot itself does not outlive it.
    const glm::vec3 where = Slot().GetTransform().Position();
    game.Restart();
    game.RunFor(0.5f);
    const DisplaySlot* slot = SlotAt(where);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetProductCount(), kStocked) << "every unpaid item back on the slot it came from";
    // The slot alone could look right while a second copy sat in a box or on another display; the
    // total rules that out.
    EXPECT_EQ(StockOfProduct(game.GetScene()), kStocked) << "and none twice";
}

INSTANTIATE_TEST_SUITE_P(Customers, HeldStockMomentTest,
                         ::testing::Values(HeldMoment{"InTheHand",
                                                      [](const Customer& c) {
                                                          // Covers a customer with goods in hand, whether it
                                                          // is heading for the counter or for a further slot.
                                                          return c.CurrentState() ==
                                                                     Customer::State::MoveToCheckout ||
                                                                 c.CurrentState() ==
                                                                     Customer::State::MoveToDisplaySlot;
                                                      }},
                                           HeldMoment{"OnTheCounter", AllOnTheCounter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldStockTest, ItemsWhoseSlotWasFilledMeanwhileAreKeptInABoxAtTheDeliveryPoint) {
    StockAndOpen();
    // Any moment will do, since the helper already insists on a customer who has taken something.
    Customer* shopper = RunUntilSomeone([](const Customer&) { return true; });
    ASSERT_NE(shopper, nullptr);
    const int taken = static_cast<int>(shopper->PurchaseList().size());
    DisplaySlot& slot = Slot();
    // Takes up the room the customer's items left, so they cannot return to their slot.
    while (!slot.IsFull()) {
        slot.AddProduct(*TakeProductItem(game.GetScene(), Stocked(), slot.GetTransform()), false);
    }
    // Held items are missing from the count, so they are added: a slot filled to n with two items
    // in hand must come back as n + 2 in total.
    const int stock = StockOfProduct(game.GetScene()) + taken;
    const std::size_t boxes = BoxManager::Instance()->GetBoxList().size();
    const glm::vec3 where = slot.GetTransform().Position();

    // Nothing is saved explicitly here; the restart itself has to carry the held items over.
    game.Restart();
    game.RunFor(0.5f);
    ASSERT_NE(SlotAt(where), nullptr);
    EXPECT_TRUE(SlotAt(where)->IsFull());
    EXPECT_EQ(StockOfProduct(game.GetScene()), stock);
    // Exactly one new box must appear, however many items were held, and it is expected at the end
    // of the list, where the next lines look for it.
    ASSERT_EQ(BoxManager::Instance()->GetBoxList().size(), boxes + 1);
    const Box& box = *BoxManager::Instance()->GetBoxList().back();
    EXPECT_EQ(box.GetProductCount(), taken);
    EXPECT_LT(glm::distance(box.GetTransform().Position(), BoxGenerator::Instance()->DeliveryPoint()), 1.5f);
}

TEST_F(HeldStockTest, PaidItemsAreNotReturned) {
    StockAndOpen();
    Customer* shopper = RunUntilSomeone(AllOnTheCounter);
    ASSERT_NE(shopper, nullptr);
    const int bought = static_cast<int>(shopper->PurchaseList().size());
    // Gives the last item time to land before the scanning begins.
    game.RunFor(1.0f);
    // Fixes the way of paying before the scan, so that the prompt below leads to the card screen.
    shopper->SetPaymentType(PaymentType::Card);
    WorkCounter();
    ScanAll();
    ASSERT_TRUE(Unit().InteractionEnabled());
    ASSERT_EQ(Counter().CurrentState(), Checkout::State::Prompt)
        << "state " << static_cast<int>(Counter().CurrentState()) << " items " << Counter().Products().size();
    TakePayment();
    Press(Screen().CardOKButton()); // nothing typed
    Press(Screen().CardOKButton());
    Press(Screen().AutopayButton());
    ASSERT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    // The restart must come while the customer is still in the scene with its goods; this shows
    // that payment, and not the customer's departure, decides what returns.
    ASSERT_EQ(shopper->CurrentState(), Customer::State::MoveToExit) << "walking out with the bag";
    const glm::vec3 where = Slot().GetTransform().Position();

    game.Restart();
    game.RunFor(0.5f);
    ASSERT_NE(SlotAt(where), nullptr);
    EXPECT_EQ(SlotAt(where)->GetProductCount(), kStocked - bought);
    // With two bought, both the slot and the total stay at 6 - 2 = 4, so the paid items did not
    // turn up in a box either.
    EXPECT_EQ(StockOfProduct(game.GetScene()), kStocked - bought);
}

} // namespace
} // namespace qm
