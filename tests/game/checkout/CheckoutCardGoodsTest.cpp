#include "game/checkout/CheckoutTesting.hpp"
#include "game/core/MessageColors.hpp"
#include "game/shelves/CardShelfTesting.hpp"
#include "game/store/PriceController.hpp"
#include "platform/Format.hpp"

#include <vector>

namespace qm {
namespace {

using test::BundleItem;
using test::CardItem;
using test::CardOn;
using test::CardProductID;
using test::CheckoutFixture;
using test::kTempestRoc;

// The player works the counter for a customer who took cards and bundle boxes: each scan shows
// the amount in green when it is fair for what the item is worth, red when it is not.
class CheckoutCardGoodsTest : public CheckoutFixture {
protected:
    // The customer reaches the counter and lays down what it took, at the prices it took them.
    void ServeItems(const std::vector<Product*>& items) {
        Customer& customer = Join(PaymentType::Card);
        ASSERT_TRUE(game.RunUntil([&] { return AtCounter(customer); }, 20.0f));
        for (Product* item : items) {
            item->GetTransform().SetParent(&customer.BagTransform(), false);
            item->Object().SetActive(false);
        }
        Counter().AddProducts(items, customer.BagTransform());
        game.RunFor(1.0f);
    }
    Product& CardTakenAt(CardRarity rarity, float price) {
        Product& card = CardItem(game, kTempestRoc, rarity);
        card.SetCustomerPurchasePrice(price);
        return card;
    }

    std::vector<CheckoutInteraction::OnProductScannedEventArgs> scans;
    Subscription scanned;
};

TEST_F(CheckoutCardGoodsTest, ABundleBoxIsChargedItsValueAndCardsAreColouredAgainstTheirValue) {
    const float gold = CardValue(*IDManager::Instance()->GetCardFromID(kTempestRoc), CardRarity::GoldEdition);
    ASSERT_FLOAT_EQ(gold, 3.46f);
    // The player's price for gold cards, which the first customer paid.
    PriceController::Instance()->SetPriceByPlayer(CardProductID(kTempestRoc), CardRarity::GoldEdition, 3.50f);
    Product& bundle = BundleItem(game, 27.35f);
    Product& fair = CardTakenAt(CardRarity::GoldEdition, 3.50f);
    Product& dear = CardTakenAt(CardRarity::GoldEdition, 2.0f * gold);
    Product& cheap = CardTakenAt(CardRarity::GoldEdition, 0.5f * gold);
    ServeItems({&bundle, &fair, &dear, &cheap});
    WorkCounter();
    scanned = Unit().OnProductScanned.Subscribe(
        [this](const CheckoutInteraction::OnProductScannedEventArgs& args) { scans.push_back(args); });
    ScanAll();

    ASSERT_EQ(scans.size(), 4u);
    struct Expect {
        float amount;
        glm::vec4 color;
    };
    const Expect expected[] = {{27.35f, MessageColors::Green},
                               {3.50f, MessageColors::Green},
                               {2.0f * gold, MessageColors::Red},
                               {0.5f * gold, MessageColors::Red}};
    for (std::size_t k = 0; k < scans.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(scans[k].amount, expected[k].amount);
        EXPECT_EQ(scans[k].color, expected[k].color);
    }
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), round2(27.35f + 3.50f + 2.0f * gold + 0.5f * gold));
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
}

// A bundle box is charged what it is worth even when the customer took it at another price,
// and a counter of bundle boxes alone never sees a changed price to complain about.
TEST_F(CheckoutCardGoodsTest, AnOrderOfBundleBoxesIsChargedTheirValues) {
    Product& first = BundleItem(game, 12.10f);
    Product& second = BundleItem(game, 0.05f);
    first.SetCustomerPurchasePrice(0.0f);
    ServeItems({&first, &second});
    WorkCounter();
    ScanAll();
    EXPECT_FLOAT_EQ(Counter().CustomerTotalAmount(), 12.15f);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
}

} // namespace
} // namespace qm
