/*
 * Checks the command-line options that hand the store over, then the StoreHand component that runs
 * it. The argument rows go through ParseCommandLine alone and need no scene. The two scene tests
 * add a StoreHand with a number, 0 or 6, run one frame so that it can act, and then read the
 * outcome from the store's own singletons: status, shelves, money and customer flow.
 */
#include "app/StoreHand.hpp"

#include "app/CommandLine.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/store/MoneyController.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

// One row of the parser test. When error is set, openStore and customers are not compared, because
// the test returns after checking the message.
struct HandArgs {
    std::vector<std::string> args;
    std::string error; // empty: accepted
    bool openStore = false;
    std::optional<int> customers;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HandArgs.
void PrintTo(const HandArgs& a, std::ostream* os) {
    for (const std::string& arg : a.args) {
        *os << "'" << arg << "' ";
    }
}

class StoreHandArguments : public ::testing::TestWithParam<HandArgs> {};

TEST_P(StoreHandArguments, AreReadOrRefusedWithTheReason) {
    const ParseResult parsed = ParseCommandLine(GetParam().args);
    if (!GetParam().error.empty()) {
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, GetParam().error);
        return;
    }
    // Has to be an ASSERT: the lines below dereference options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->openStore, GetParam().openStore);
    EXPECT_EQ(parsed.options->benchCustomers, GetParam().customers);
    // Either option alone hands the store over: a count of 50 without --open-store expects true,
    // the empty command line false.
    EXPECT_EQ(parsed.options->StoreHanded(), GetParam().openStore || GetParam().customers.has_value());
}

// Starts with the closing quote, since a row supplies the option, the opening quote and the value:
// "--bench-customers: '0" plus this text.
const char* const kNotCustomers = "' is not a number of customers (1 to 1000)";

// The limits are tried from both sides: 1000 is accepted, 0 and 1001 are refused. An option left
// without its value gets a different message from a bad value.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreHandArguments,
    ::testing::Values(HandArgs{{}, "", false, std::nullopt},
                      HandArgs{{"--headless", "--open-store", "--seconds", "170"}, "", true, std::nullopt},
                      HandArgs{{"--bench-frames", "600", "--bench-customers", "50"}, "", false, 50},
                      HandArgs{{"--bench-customers", "1000"}, "", false, 1000},
                      HandArgs{{"--bench-customers", "0"},
                               std::string("--bench-customers: '0") + kNotCustomers,
                               false,
                               std::nullopt},
                      HandArgs{{"--bench-customers", "1001"},
                               std::string("--bench-customers: '1001") + kNotCustomers,
                               false,
                               std::nullopt},
                      HandArgs{{"--bench-customers", "many"},
                               std::string("--bench-customers: 'many") + kNotCustomers,
                               false,
                               std::nullopt},
                      HandArgs{
                          {"--bench-customers"}, "--bench-customers needs a value", false, std::nullopt}));

std::vector<DisplaySlot*> ShelfSlots() {
    std::vector<DisplaySlot*> slots;
    for (Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
        for (DisplaySlot* slot : piece->Object().GetComponent<Display>()->DisplaySlotArray()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// A new store left to the hand: it stocks, opens, and customers buy and pay for what they take.
TEST(StoreHandTest, OpensAStockedStoreAndBooksTheSalesItWorksAtTheCounter) {
    test::TestScene game;
    // Read before the hand exists, so that any sale raises the balance above it.
    const float startMoney = MoneyController::Instance()->Money();
    StoreHand& hand = game.GetScene().CreateObject("StoreHand").AddComponent<StoreHand>(0);
    game.Frame();
    ASSERT_TRUE(StoreStatus::Instance()->IsOpen());
    const std::vector<DisplaySlot*> slots = ShelfSlots();
    // With no slots the loop below would pass without checking anything.
    ASSERT_FALSE(slots.empty());
    for (const DisplaySlot* slot : slots) {
        EXPECT_TRUE(slot->IsFull());
    }
    ASSERT_TRUE(game.RunUntil([&hand] { return hand.Served() >= 2; }, 120.0f)) << hand.Describe();
    EXPECT_GT(MoneyController::Instance()->Money(), startMoney);
}

// Held at an allowance, the store fills to it and no further.
TEST(StoreHandTest, HoldsTheAllowanceAtTheAskedHeadCount) {
    test::TestScene game;
    game.GetScene().CreateObject("StoreHand").AddComponent<StoreHand>(6);
    game.Frame();
    const CustomerController& flow = *CustomerController::Instance();
    EXPECT_EQ(flow.CurrentMaxCustomersInStore(), 6);
    int most = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Sampled on every check of the condition, so an overshoot on the way to six is kept
            // in most even if the count drops again.
            most = std::max(most, flow.CustomerCount());
            return flow.CustomerCount() >= 6;
        },
        30.0f));
    game.RunFor(10.0f);
    most = std::max(most, flow.CustomerCount());
    EXPECT_EQ(most, 6);
}

} // namespace
} // namespace qm
