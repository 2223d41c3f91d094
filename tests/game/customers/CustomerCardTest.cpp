#include "game/customers/CustomerTesting.hpp"
#include "game/shelves/CardShelfTesting.hpp"
#include "platform/Format.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace qm {
namespace {

using State = Customer::State;
using test::BundleItem;
using test::CardItem;
using test::CardOn;
using test::CustomerFixture;
using test::kTempestRoc;
using test::PlacedGlassDisplay;

constexpr float kCardVisit = 90.0f;

struct CardPriceCase {
    const char* name;
    float timesValue; // the shelf price as a multiple of the card's value
    bool buys;
};

class CustomerCardTest : public CustomerFixture, public ::testing::WithParamInterface<CardPriceCase> {
protected:
    // A customer set on buying a card whenever it finds one, and never spending beyond its means.
    Customer& DecidedCustomer() {
        Customer& customer = First();
        customer.cardPurchaseChance = 1.0f;
        customer.chanceToSpendExtra = 0.0f;
        speech = customer.OnSpeak.Subscribe([this](const std::string& text) { said.push_back(text); });
        return customer;
    }
    bool RunUntilState(Customer& customer, State state) {
        return game.RunUntil([&] { return customer.CurrentState() == state; }, kCardVisit);
    }
    DisplaySlot& GlassSlot() {
        if (glass == nullptr) {
            glass = &PlacedGlassDisplay(game);
        }
        return *glass->DisplaySlotArray()[0];
    }

    Display* glass = nullptr;
    std::vector<std::string> said;
    Subscription speech;
};

// A customer weighs a card's price against what that card is worth in its rarity, not against
// the product's catalog price: at its value it buys, at two and a half times it walks away.
TEST_P(CustomerCardTest, ACustomerJudgesACardsPriceAgainstTheCardsOwnValue) {
    const CardPriceCase c = GetParam();
    DisplaySlot& slot = GlassSlot();
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::FullArt), false));
    }
    game.RunFor(0.4f);
    const float value = CardOn(*slot.GetActualProduct()).CardValue();
    ASSERT_FLOAT_EQ(value, 44.31f);
    const float price = round2(c.timesValue * value);
    Price(slot, price);
    OpenStore();
    Customer& customer = DecidedCustomer();

    const ProductSO& product = *slot.GetProduct();
    if (c.buys) {
        ASSERT_TRUE(RunUntilState(customer, State::MoveToCheckout))
            << static_cast<int>(customer.CurrentState());
        // The list asks for one or two: a card sells by the piece, more when it is cheap.
        const std::vector<Product*>& bought = customer.PurchaseList();
        ASSERT_GE(bought.size(), 1u);
        ASSERT_LE(bought.size(), 2u);
        for (const Product* item : bought) {
            EXPECT_TRUE(item->IsCard());
            EXPECT_FLOAT_EQ(item->CustomerPurchasePrice(), price);
            EXPECT_EQ(CardOn(*item).GetCardRarity(), CardRarity::FullArt);
        }
        EXPECT_EQ(slot.GetProductCount(), 2 - static_cast<int>(bought.size()));
    } else {
        ASSERT_TRUE(RunUntilState(customer, State::MoveToExit)) << static_cast<int>(customer.CurrentState());
        EXPECT_TRUE(customer.PurchaseList().empty());
        EXPECT_EQ(slot.GetProductCount(), 2);
        const std::string refusal = product.productName + " " + product.productType + " is too expensive!";
        EXPECT_NE(std::find(said.begin(), said.end(), refusal), said.end()) << "it says why";
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, CustomerCardTest,
                         ::testing::Values(CardPriceCase{"AtItsValue", 1.0f, true},
                                           CardPriceCase{"JustInsideTheTolerance", 1.29f, true},
                                           CardPriceCase{"FarAboveIt", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CustomerBundleTest : public CustomerFixture {};

// A bundle box is taken at its own value, which is what the counter will charge for it.
TEST_F(CustomerBundleTest, ACustomerTakesABundleBoxAtItsOwnValue) {
    Display& display = PlacedGlassDisplay(game);
    DisplaySlot& slot = *display.DisplaySlotArray()[0];
    ASSERT_TRUE(slot.AddProduct(BundleItem(game, 64.5f), false));
    game.RunFor(0.4f);
    OpenStore();
    Customer& customer = First();

    ASSERT_TRUE(game.RunUntil([&] { return customer.CurrentState() == State::MoveToCheckout; }, kCardVisit))
        << static_cast<int>(customer.CurrentState());
    ASSERT_EQ(customer.PurchaseList().size(), 1u);
    EXPECT_TRUE(customer.PurchaseList().front()->IsBundleBox());
    EXPECT_FLOAT_EQ(customer.PurchaseList().front()->CustomerPurchasePrice(), 64.5f);
}

} // namespace
} // namespace qm
