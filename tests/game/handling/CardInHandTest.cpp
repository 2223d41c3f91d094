#include "game/cards/Card.hpp"
#include "game/cards/CardValue.hpp"
#include "game/core/MessageColors.hpp"
#include "game/handling/HandTesting.hpp"
#include "game/shelves/CardShelfTesting.hpp"

namespace qm {
namespace {

using test::HandPlayer;
using test::StockingPlayer;

// A card slot keeps one rarity, so a held card of another is refused and stays in the hand: placed,
// a save and reload would bring it back in the slot's rarity at the slot's value.
TEST(CardInHandTest, ACardOfAnotherRarityStaysInTheHandAndTheSlotIsUnchanged) {
    test::TestScene game;
    HandPlayer player{game};
    Display& display = test::PlacedGlassDisplay(game);
    DisplaySlot& slot = StockingPlayer::ChestSlot(display);
    ASSERT_TRUE(slot.AddProduct(test::CardItem(game, test::kBrookOtter, CardRarity::GoldEdition), false));

    Product& card = player.LooseItem(test::CardProductID(test::kBrookOtter));
    ASSERT_EQ(test::CardOn(card).GetCardRarity(), CardRarity::Basic);
    player.PickUp(card);
    ASSERT_EQ(player.Unit().ProductCount(), 1);
    player.Stocking().LookAt(slot);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    ASSERT_TRUE(game.Press(player.Ui().PlaceButton()));

    EXPECT_EQ(game.LastToast(), slot.OtherRarityText());
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_TRUE(player.InHand(card));
    EXPECT_EQ(slot.GetProductCount(), 1);
}

// Card items are pooled: one made again is the plain card until its maker says otherwise, never
// the rarity and value of its last use.
TEST(CardInHandTest, ACardItemTakenFromThePoolAgainIsThePlainCard) {
    test::TestScene game;
    Product& first = test::CardItem(game, test::kBrookOtter, CardRarity::FullArtFoil);
    game.GetScene().Pool().Give(first.Object());
    const ProductSO* product =
        IDManager::Instance()->GetProductFromID(test::CardProductID(test::kBrookOtter));
    ASSERT_NE(product, nullptr);
    Product* again =
        TakeProductItem(game.GetScene(), *product, game.GetScene().CreateObject("Hand").GetTransform());
    ASSERT_EQ(again, &first) << "the pool hands the same item back";
    const Card& card = test::CardOn(*again);
    EXPECT_EQ(card.GetCardRarity(), CardRarity::Basic);
    EXPECT_FLOAT_EQ(card.CardValue(), CardValue(*card.GetCardSO(), CardRarity::Basic));
}

} // namespace
} // namespace qm
