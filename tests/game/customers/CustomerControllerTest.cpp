/*
 * Exercises CustomerController's arithmetic and random draws directly, without sending a customer
 * through the store. The first two tests build a bare controller with default points and a null
 * second argument, so they need no scene. The shopping list test uses the fixture's scene instead,
 * because its lists are drawn from what stands on the shelf slots and from the prices set there.
 */
#include "game/customers/CustomerController.hpp"

#include "game/customers/CustomerTesting.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace qm {
namespace {

using test::CustomerFixture;

TEST(CustomerAllowanceTest, SectionsLevelAndTablesRaiseTheAllowanceUpToItsCap) {
    CustomerController flow{CustomerController::Points{}, nullptr};
    struct Case {
        int sections;
        int level;
        int tables;
        bool rush;
        int customers;
        float spawnTimer;
    };
    // Without rush the timer follows 13 - 0.13 * customers: 8 gives 11.96, 17 gives 13 - 2.21 =
    // 10.79, and the cap of 50 gives 6.5. Rush adds 25 customers to the first row (8 + 25 = 33),
    // and both rush rows expect 5.5 whatever the count.
    const Case cases[] = {
        {0, 1, 0, false, 8, 11.96f},  {0, 4, 0, false, 8, 11.96f},  {0, 5, 0, false, 9, 11.83f},
        {0, 10, 0, false, 10, 11.7f}, {1, 1, 2, false, 17, 10.79f}, {0, 1, 0, true, 33, 5.5f},
        {9, 50, 5, false, 50, 6.5f},  {9, 50, 5, true, 50, 5.5f},
    };
    for (const Case& c : cases) {
        const CustomerController::Allowance a = flow.ComputeAllowance(c.sections, c.level, c.tables, c.rush);
        EXPECT_EQ(a.customers, c.customers) << c.sections << " sections, level " << c.level;
        EXPECT_NEAR(a.spawnTimer, c.spawnTimer, 1e-4f) << c.sections << " sections, level " << c.level;
    }
}

// Without a save to write into, a customer's unpaid goods have nowhere to go: the look at the
// records still runs, and nothing is written anywhere.
TEST(CustomerHeldStockWithoutSaveTest, LookingAtTheRecordsWithoutASaveJustLooks) {
    CustomerController flow{CustomerController::Points{}, nullptr};
    int looked = 0;
    // The callback has to run before the call returns, since the counter is read right after it.
    flow.WithHeldStockWrittenBack([&looked] { ++looked; });
    EXPECT_EQ(looked, 1);
}

class CustomerShoppingListTest : public CustomerFixture {};

TEST_F(CustomerShoppingListTest, ListsNameEachProductOnDisplayAtMostOnceWithQuantitiesByPrice) {
    // Has to come before any stocking: an empty store yields no list at all, not an empty one.
    EXPECT_FALSE(Flow().GetShoppingList().has_value()) << "nothing on display yet";

    constexpr int kBoosters = 1; // market 3.50, up to 2, or 4 when cheap
    Stock(ShelfSlot(0), test::kSleeves, 4);
    Stock(ShelfSlot(1), kBoosters, 4);
    Price(ShelfSlot(0), 3.00f); // above its market price
    Price(ShelfSlot(1), 3.00f); // below it
    const std::map<int, int> most{{test::kSleeves, 2}, {kBoosters, 4}};

    std::map<int, int> seenMost;
    std::set<std::size_t> lengths;
    // One draw proves little about a range, so many are collected. The fixture's default seed
    // keeps them repeatable.
    for (int draw = 0; draw < 200; ++draw) {
        const auto list = Flow().GetShoppingList();
        ASSERT_TRUE(list.has_value());
        lengths.insert(list->size());
        std::set<int> named;
        for (const CartProductQuantity& entry : *list) {
            EXPECT_TRUE(named.insert(entry.productID).second) << "a product named twice";
            // Stops the test here for an unexpected product, as most.at() below would throw on it.
            ASSERT_TRUE(most.contains(entry.productID));
            EXPECT_GE(entry.quantity, 1);
            EXPECT_LE(entry.quantity, most.at(entry.productID));
            EXPECT_EQ(entry.productType, CartProduct::PRODUCT);
            seenMost[entry.productID] = std::max(seenMost[entry.productID], entry.quantity);
        }
    }
    // Comparing whole sets also shows that no list was empty and that both lengths really
    // occurred.
    EXPECT_EQ(lengths, (std::set<std::size_t>{1, 2})) << "never more entries than products on display";
    EXPECT_EQ(seenMost, most) << "the whole quantity range is drawn, wider for the cheap product";
}

} // namespace
} // namespace qm
