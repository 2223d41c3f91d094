#pragma once

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/furniture/FurnitureTesting.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/ProductSO.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace qm::test {

// A shelf product: Velvet Card Sleeves, market price 2.75, at most 2 to a customer (3 when cheap).
constexpr int kSleeves = 3;
constexpr const char* kSleevesName = "Velvet Card Sleeves";
constexpr const char* kItemTemplate = "Product";

// A new store that lets in one customer at a time, with the counter it stands with in service.
class CustomerFixture : public ::testing::Test {
protected:
    explicit CustomerFixture(std::uint64_t seed = 1) : game(Seeded(seed)) {}
    static TestScene::Options Seeded(std::uint64_t seed) {
        TestScene::Options options;
        options.seed = seed;
        return options;
    }

    void SetUp() override {
        ASSERT_NE(CheckoutManager::Instance(), nullptr);
        ASSERT_FALSE(CheckoutManager::Instance()->Checkouts().empty()) << "the scene's counter serves";
        Flow().maxCustomersInStore = 1;
        Flow().UpdateCustomerInfo();
    }

    static CustomerController& Flow() { return *CustomerController::Instance(); }
    static Checkout& Counter() { return *CheckoutManager::Instance()->Checkouts().front(); }
    static std::vector<Customer*> Customers() { return CustomerGenerator::Instance()->ActiveCustomers(); }
    // The customer who set off when the scene started.
    static Customer& First() {
        const std::vector<Customer*> active = Customers();
        EXPECT_FALSE(active.empty());
        return *active.front();
    }

    static DisplaySlot& ShelfSlot(int index = 0) {
        // The shelf nearest the back wall, of the two a new store stands with.
        const std::vector<Furniture*>& shelves = FurnitureManager::Instance()->DefaultDisplayFurniture();
        EXPECT_FALSE(shelves.empty());
        Display* display = shelves.front()->Object().GetComponent<Display>();
        return *display->DisplaySlotArray().at(static_cast<std::size_t>(index));
    }

    void Stock(DisplaySlot& slot, int productID, int count) {
        const ProductSO& product = *IDManager::Instance()->GetProductFromID(productID);
        Transform& hand = game.GetScene().CreateObject("StockingHand").GetTransform();
        for (int k = 0; k < count; ++k) {
            Product* item = TakeProductItem(game.GetScene(), product, hand);
            ASSERT_NE(item, nullptr);
            slot.AddProduct(*item, false);
        }
        game.RunFor(0.4f); // the items hop into place
    }

    // The player sets the shelf price on the slot's price screen.
    static void Price(DisplaySlot& slot, float price) {
        SlotPricer& prices = *SlotPricer::Instance();
        ASSERT_TRUE(prices.SetPrice(slot));
        prices.SetCurrentPrice(price);
        prices.ConfirmPrice();
    }

    // The player taps the sign at the door.
    void TapSign() {
        StoreStatusSign* sign = DayNightManager::Instance()->GetStoreStatusSign();
        ASSERT_NE(sign, nullptr);
        game.RunUntil([sign] { return !sign->InAnimation(); }, 2.0f);
        sign->Interact(InteractType::Tap);
        game.RunFor(StoreStatusSign::kTurnSeconds + 0.1f);
    }
    void OpenStore() {
        TapSign();
        ASSERT_TRUE(StoreStatus::Instance()->IsOpen());
    }
    void CloseStore() {
        TapSign();
        ASSERT_FALSE(StoreStatus::Instance()->IsOpen());
    }

    std::size_t IdleItems() { return game.GetScene().Pool().IdleCount(kItemTemplate); }

    TestScene game;
};

} // namespace qm::test
