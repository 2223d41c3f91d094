/*
 * Runs a store without a player, as a component ticked with the scene. Start stocks the display
 * slots, prices the products, optionally forces the customer allowance and opens the store. From
 * then on Update counts heads, refills the slots on a timer and gives each checkout its turn,
 * where Work takes the one step that the checkout's state calls for. FillStore ticks the scene
 * itself until enough customers are in, then clears the head count so that Describe averages over
 * the time after it.
 */
#include "app/StoreHand.hpp"

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <cstdio>
#include <iterator>

namespace qm {

namespace {
constexpr float kSettleSeconds = 10.0f;
constexpr float kFillLimitSeconds = 180.0f;
// Boosters, sleeves and deck boxes, spread over the slots in turn.
constexpr int kStock[] = {1, 2, 3, 5, 6, 11, 12, 14, 17, 18};
} // namespace

void StoreHand::Start() {
    hand_ = &GetScene().CreateObject("StoreHandItems").GetTransform();
    // Stock comes before Price because it fills slotProducts_, from which Price learns which
    // products are on show.
    Stock();
    Price();
    if (customers_ > 0) {
        CustomerController& flow = *CustomerController::Instance();
        flow.minCustomersInStore = customers_;
        flow.maxCustomersInStore = customers_;
        flow.minSpawnTimer = kArrivalSeconds;
        flow.UpdateCustomerInfo();
    }
    Open();
}

void StoreHand::Stock() {
    const IDManager& ids = *IDManager::Instance();
    std::size_t next = 0;
    for (Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
        const Display* display = piece->Object().GetComponent<Display>();
        if (display == nullptr) {
            continue;
        }
        for (DisplaySlot* slot : display->DisplaySlotArray()) {
            // A slot keeps the product it was first given, so later restocks refill it with the
            // same one. next moves on only for newly seen slots: the first ten get ids 1, 2, 3, 5,
            // 6, 11, 12, 14, 17 and 18, and the eleventh gets 1 again.
            auto [it, added] = slotProducts_.try_emplace(slot, kStock[next % std::size(kStock)]);
            next += added ? 1 : 0;
            const ProductSO* product = ids.GetProductFromID(it->second);
            while (product != nullptr && !slot->IsFull()) {
                Product* item = TakeProductItem(GetScene(), *product, *hand_);
                // With no item to be had, only this slot is given up; the loop goes on to the next
                // one.
                if (item == nullptr) {
                    break;
                }
                slot->AddProduct(*item, false);
            }
        }
    }
}

void StoreHand::Price() {
    SlotPricer& prices = *SlotPricer::Instance();
    std::map<int, DisplaySlot*> first;
    for (auto& [slot, id] : slotProducts_) {
        // try_emplace keeps the first slot found for an id, so each product is priced once however
        // many slots show it.
        first.try_emplace(id, slot);
    }
    for (auto& [id, slot] : first) {
        if (prices.SetPrice(*slot)) {
            prices.SetCurrentPrice(IDManager::Instance()->GetProductFromID(id)->marketPrice);
            prices.ConfirmPrice();
        }
    }
}

void StoreHand::Open() {
    StoreStatusSign* sign = DayNightManager::Instance()->GetStoreStatusSign();
    if (sign != nullptr && !StoreStatus::Instance()->IsOpen()) {
        sign->Interact(InteractType::Tap);
    }
}

void StoreHand::FillStore(float step) {
    Scene& scene = GetScene();
    const CustomerController* flow = CustomerController::Instance();
    float full = -1.0f;
    // full stays at -1 until the allowance is reached, then holds that time. Reached at 40 s, the
    // loop runs on until 50 s; reached at 175 s, the limit ends it at 180 s. step must be above
    // zero for t to advance.
    for (float t = 0.0f; t < kFillLimitSeconds && (full < 0.0f || t < full + kSettleSeconds); t += step) {
        scene.Tick(step);
        if (full < 0.0f && flow != nullptr && flow->CustomerCount() >= flow->CurrentMaxCustomersInStore()) {
            full = t;
        }
    }
    // Update has been adding to these during the ticks above. served_ is not cleared, so sales
    // made while filling still count.
    headCounts_ = 0.0;
    frames_ = 0;
}

std::string StoreHand::Describe() const {
    const CustomerController* flow = CustomerController::Instance();
    char line[160];
    std::snprintf(line, sizeof line,
                  "customers in the store: %d now, %.1f on average, allowance %d; %d served",
                  flow != nullptr ? flow->CustomerCount() : 0, frames_ > 0 ? headCounts_ / frames_ : 0.0,
                  flow != nullptr ? flow->CurrentMaxCustomersInStore() : 0, served_);
    return line;
}

void StoreHand::Update(float dt) {
    if (const CustomerController* flow = CustomerController::Instance()) {
        headCounts_ += flow->CustomerCount();
        ++frames_;
    }
    restock_ += dt;
    if (restock_ >= kRestockSeconds) {
        // Any time beyond the two seconds is dropped, so even a very long frame restocks once.
        restock_ = 0.0f;
        Stock();
    }
    for (Checkout* checkout : CheckoutManager::Instance()->Checkouts()) {
        Counter& counter = counters_.try_emplace(checkout, Counter{checkout}).first->second;
        counter.wait -= dt;
        if (counter.wait <= 0.0f) {
            // The wait is set afresh, not added to, so a counter acts at most once per update
            // however large dt is. A new counter starts at 0 and acts in its first update.
            counter.wait = kActionSeconds;
            Work(counter);
        }
    }
}

void StoreHand::Work(Counter& counter) {
    Checkout& checkout = *counter.checkout;
    switch (checkout.CurrentState()) {
    // The total is read before CheckoutCustomer ends the visit, and next goes back to 0 so the
    // following customer's items are scanned from the first.
    case Checkout::State::Payment:
        // What the counter's own screen does once the change is right: the sale is booked.
        MoneyController::Instance()->UpdateMoney(checkout.CustomerTotalAmount());
        StoreLevelController::Instance()->UpdateStoreExperience(CheckoutInteraction::kCheckoutExperience);
        checkout.CheckoutCustomer();
        counter.next = 0;
        ++served_;
        return;
    case Checkout::State::Prompt:
        checkout.ProcessPayment();
        return;
    case Checkout::State::Waiting:
    case Checkout::State::Scanning:
        break;
    }
    // next remembers what has been scanned between calls: three items take three calls, with
    // indexes 0, 1 and 2. After that nothing happens here until another item lands or the state
    // changes.
    if (checkout.ProductCount() > 0 && counter.next < static_cast<int>(checkout.Products().size())) {
        checkout.ScanProduct(*checkout.GetProductFromIndex(counter.next++));
    }
}

} // namespace qm
