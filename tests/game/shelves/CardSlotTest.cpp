#include "game/core/AudioName.hpp"
#include "game/core/MessageColors.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/CardShelfTesting.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace qm {
namespace {

using test::BundleItem;
using test::CardItem;
using test::CardOn;
using test::CardProductID;
using test::kBrookOtter;
using test::kTempestRoc;
using test::ListedSlot;
using test::PlacedGlassDisplay;
using test::StockingPlayer;

class CardSlotTest : public ::testing::Test {
protected:
    std::vector<Product*> Items(const DisplaySlot& slot) const {
        std::vector<Product*> items;
        for (Product* item : slot.ProductArray()) {
            if (item != nullptr) {
                items.push_back(item);
            }
        }
        return items;
    }

    test::TestScene game;
    StockingPlayer player{game};
};

// What a slot shows after a restart is rebuilt from its saved record alone: each card must come
// back in the slot's rarity at that rarity's value, and each bundle box at its own value.
TEST_F(CardSlotTest, CardsAndBundleBoxesKeepTheirRarityAndValueThroughASaveAndReload) {
    Display& glass = PlacedGlassDisplay(game);
    ASSERT_GE(glass.DisplaySlotArray().size(), 2u);
    DisplaySlot& cards = *glass.DisplaySlotArray()[0];
    DisplaySlot& bundles = *glass.DisplaySlotArray()[1];
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(cards.AddProduct(CardItem(game, kTempestRoc, CardRarity::GoldEdition), false));
    }
    const std::vector<float> bundleValues{12.5f, 40.25f, 0.75f};
    for (float value : bundleValues) {
        ASSERT_TRUE(bundles.AddProduct(BundleItem(game, value), false));
    }
    EXPECT_EQ(cards.GetDisplayProductQuantity()->cardRarity, CardRarity::GoldEdition);
    EXPECT_EQ(bundles.GetDisplayProductQuantity()->bundleBoxValueArray[1], 40.25f);
    game.RunFor(0.5f);

    game.Restart();
    game.RunFor(0.2f);
    DisplaySlot* restoredCards = ListedSlot(CardProductID(kTempestRoc));
    DisplaySlot* restoredBundles = ListedSlot(CatalogLoader::kBundleProductID);
    ASSERT_NE(restoredCards, nullptr);
    ASSERT_NE(restoredBundles, nullptr);
    const float gold = CardValue(*IDManager::Instance()->GetCardFromID(kTempestRoc), CardRarity::GoldEdition);
    EXPECT_FLOAT_EQ(gold, 3.46f); // 0.21 x 16.454, to the cent
    const std::vector<Product*> restored = Items(*restoredCards);
    ASSERT_EQ(restored.size(), 3u);
    for (const Product* item : restored) {
        EXPECT_EQ(CardOn(*item).GetCardRarity(), CardRarity::GoldEdition);
        EXPECT_FLOAT_EQ(CardOn(*item).CardValue(), gold);
        EXPECT_EQ(CardOn(*item).FaceTexture(), Card::FaceTextureName(kTempestRoc, CardRarity::GoldEdition,
                                                                     CardOn(*item).GetCardSO()->cardElement));
    }
    const std::vector<Product*> boxes = Items(*restoredBundles);
    ASSERT_EQ(boxes.size(), bundleValues.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        EXPECT_FLOAT_EQ(boxes[k]->Object().GetComponent<BundleBox>()->BundleBoxValue(), bundleValues[k]);
    }
}

// A slot keeps one rarity for all its cards; a card of another rarity on it would come back from
// a save as the slot's rarity, worth another amount, so it is refused.
TEST_F(CardSlotTest, ACardOfAnotherRarityIsRefusedSoAReloadChangesNoCard) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& slot = *glass.DisplaySlotArray()[0];
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::ExFoil), false));
    const int errors = player.CuePlays(AudioName::Error);

    Product& basic = CardItem(game, kTempestRoc, CardRarity::Basic);
    EXPECT_TRUE(slot.RefusesRarity(basic));
    EXPECT_FALSE(slot.AddProduct(basic, false));
    EXPECT_EQ(game.LastToast(), "Only EX Foil cards can go on this slot");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errors + 1);
    EXPECT_EQ(slot.GetProductCount(), 1);
    EXPECT_EQ(slot.GetDisplayProductQuantity()->cardRarity, CardRarity::ExFoil);
    EXPECT_EQ(slot.GetIndexFromProduct(basic), -1);

    // The same rarity joins; another card product is another matter for the placing code.
    EXPECT_FALSE(slot.RefusesRarity(CardItem(game, kTempestRoc, CardRarity::ExFoil)));
    EXPECT_FALSE(slot.RefusesRarity(CardItem(game, kBrookOtter, CardRarity::Basic)));

    game.Restart();
    game.RunFor(0.2f);
    DisplaySlot* restored = ListedSlot(CardProductID(kTempestRoc));
    ASSERT_NE(restored, nullptr);
    ASSERT_EQ(restored->GetProductCount(), 1);
    const Card& card = CardOn(*restored->GetActualProduct());
    EXPECT_EQ(card.GetCardRarity(), CardRarity::ExFoil);
    EXPECT_FLOAT_EQ(card.CardValue(),
                    CardValue(*IDManager::Instance()->GetCardFromID(kTempestRoc), CardRarity::ExFoil));
}

// Cards unpacked from a box are plain ones: on a slot of gold cards they are refused before one
// leaves the box, so none is lost between the two.
TEST_F(CardSlotTest, PlacingPlainCardsFromABoxOnASlotOfGoldCardsIsRefused) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& slot = StockingPlayer::ChestSlot(glass);
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::GoldEdition), false));
    game.RunFor(0.5f);
    Box& box = player.PickUp(BoxSize::_20x10x7, CardProductID(kTempestRoc));
    const int inBox = box.GetProductCount();
    ASSERT_GT(inBox, 0);
    ASSERT_EQ(CardOn(*box.GetActualProduct()).GetCardRarity(), CardRarity::Basic);
    player.LookAt(slot);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    const int errors = player.CuePlays(AudioName::Error);

    player.PressFor(player.Ui().PlaceButton(), 0.2f);
    EXPECT_EQ(game.LastToast(), "Only Gold Edition cards can go on this slot");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errors + 1);
    EXPECT_EQ(box.GetProductCount(), inBox);
    EXPECT_EQ(slot.GetProductCount(), 1);
}

// Once its last card is gone, the slot takes the next card whatever its rarity, and prices it at
// the price set for that rarity.
TEST_F(CardSlotTest, AnEmptiedCardSlotTakesTheRarityOfTheNextCard) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& slot = *glass.DisplaySlotArray()[0];
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::GoldEdition), false));
    ASSERT_NE(slot.RemoveProduct(), nullptr);
    ASSERT_TRUE(slot.IsEmpty());

    Product& basic = CardItem(game, kTempestRoc, CardRarity::Basic);
    EXPECT_FALSE(slot.RefusesRarity(basic));
    ASSERT_TRUE(slot.AddProduct(basic, false));
    EXPECT_EQ(slot.GetDisplayProductQuantity()->cardRarity, CardRarity::Basic);
    EXPECT_EQ(ListedSlot(CardProductID(kTempestRoc)), &slot);
}

// A saved slot whose values were tampered with: a rarity past the last and a bundle value that
// is no amount come back as the plainest card and an empty bundle, never as garbage.
TEST_F(CardSlotTest, ASavedSlotWithAnUnknownRarityOrABrokenBundleValueIsReadSafely) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& cards = *glass.DisplaySlotArray()[0];
    DisplaySlot& bundles = *glass.DisplaySlotArray()[1];
    ASSERT_TRUE(cards.AddProduct(CardItem(game, kTempestRoc, CardRarity::Ex), false));
    ASSERT_TRUE(bundles.AddProduct(BundleItem(game, 3.0f), false));
    ASSERT_TRUE(bundles.AddProduct(BundleItem(game, 4.0f), false));
    cards.GetDisplayProductQuantity()->cardRarity = static_cast<CardRarity>(99);
    bundles.GetDisplayProductQuantity()->bundleBoxValueArray[0] = std::numeric_limits<float>::infinity();
    bundles.GetDisplayProductQuantity()->bundleBoxValueArray.resize(1); // the second value is lost

    game.Restart();
    game.RunFor(0.2f);
    DisplaySlot* restoredCards = ListedSlot(CardProductID(kTempestRoc));
    DisplaySlot* restoredBundles = ListedSlot(CatalogLoader::kBundleProductID);
    ASSERT_NE(restoredCards, nullptr);
    ASSERT_NE(restoredBundles, nullptr);
    const Card& card = CardOn(*restoredCards->GetActualProduct());
    EXPECT_EQ(card.GetCardRarity(), CardRarity::Basic);
    EXPECT_FLOAT_EQ(card.CardValue(), 0.21f);
    const std::vector<Product*> boxes = Items(*restoredBundles);
    ASSERT_EQ(boxes.size(), 2u);
    for (const Product* box : boxes) {
        EXPECT_EQ(box->Object().GetComponent<BundleBox>()->BundleBoxValue(), 0.0f);
    }
}

// The player looks at a card slot and presses the set-price button: the screen prices the card
// against its own value, shows its face and its rarity's name, and lets the price go up to two
// and a half times that value.
TEST_F(CardSlotTest, ThePriceScreenOfACardSlotShowsTheCardsValueNameAndArt) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& slot = *glass.DisplaySlotArray()[0];
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::FullArt), false));
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::FullArt), false));
    game.RunFor(0.5f);
    const Card& card = CardOn(*slot.GetActualProduct());
    const float value = card.CardValue();
    ASSERT_FLOAT_EQ(value, 44.31f); // 0.21 x 211

    player.LookAt(slot);
    ASSERT_EQ(InteractionController::Instance()->GetDisplaySlot(), &slot);
    ASSERT_TRUE(game.Press(game.GetScene().FindComponent<InteractionUI>()->SetPriceButton()));
    const SlotPricer& prices = *SlotPricer::Instance();
    ASSERT_TRUE(prices.ScreenShown());
    const PriceUI& screen = *game.GetScene().FindComponent<PriceUI>();
    const ProductSO& product = *slot.GetProduct();
    EXPECT_EQ(screen.NameText().Text(), "Full Art " + product.productName);
    EXPECT_EQ(screen.MarketPriceText().Text(), FormatText("${0}", {value}));
    EXPECT_EQ(screen.MarketPriceText().Text(), "$44.31");
    EXPECT_EQ(screen.ProductImage().Sprite(), card.FaceTexture());
    EXPECT_EQ(screen.CountText().Text(), "x2");
    EXPECT_FLOAT_EQ(prices.SliderMin(), product.minPrice);
    EXPECT_FLOAT_EQ(prices.SliderMax(), 2.5f * value);
    EXPECT_FLOAT_EQ(screen.PriceSlider().MaxValue(), 2.5f * value);
    EXPECT_FLOAT_EQ(prices.CurrentMinIndicator(), 0.9f * value);
    EXPECT_FLOAT_EQ(prices.CurrentMaxIndicator(), 1.3f * value);
    EXPECT_TRUE(prices.TerminalShown()) << "a card's price is typed";

    // Typed at the card's value, the price is in the band and kept for this rarity alone.
    game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
    for (const char c : std::string("44.31")) {
        game.Press(screen.KeyButton(c));
    }
    game.Press(screen.OkButton());
    EXPECT_EQ(prices.IndicatorColor(), prices.greenIndicatorColor);
    game.Press(screen.ConfirmButton());
    const PriceController& book = *PriceController::Instance();
    ASSERT_NE(book.GetPriceSetByPlayer(product.ID, CardRarity::FullArt), nullptr);
    EXPECT_FLOAT_EQ(book.GetPriceSetByPlayer(product.ID, CardRarity::FullArt)->price, 44.31f);
    EXPECT_EQ(book.GetPriceSetByPlayer(product.ID, CardRarity::Basic), nullptr);
}

// A bundle box sells at the value of the cards in it: its slot cannot be priced.
TEST_F(CardSlotTest, ABundleBoxSlotRefusesPricingWithItsMessage) {
    Display& glass = PlacedGlassDisplay(game);
    DisplaySlot& slot = *glass.DisplaySlotArray()[0];
    ASSERT_TRUE(slot.AddProduct(BundleItem(game, 18.0f), false));
    game.RunFor(0.5f);
    const int errors = player.CuePlays(AudioName::Error);

    player.LookAt(slot);
    ASSERT_EQ(InteractionController::Instance()->GetDisplaySlot(), &slot);
    game.Press(game.GetScene().FindComponent<InteractionUI>()->SetPriceButton());
    EXPECT_FALSE(SlotPricer::Instance()->ScreenShown());
    EXPECT_EQ(game.LastToast(), "Bundle box is sold at fixed price (Pick box to check value)");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.CuePlays(AudioName::Error), errors + 1);
}

// The store can buy a display for the player's own cards: its slots carry no price tag, offer
// nothing to customers, cannot be priced, and keep the cards through a restart.
TEST_F(CardSlotTest, APersonalDisplayShowsThePlayersCardsWithoutSellingThem) {
    const Catalog& catalog = *game.GetScene().GetService<const Catalog>();
    const auto personal =
        std::find_if(catalog.furnitureList.begin(), catalog.furnitureList.end(),
                     [](const FurnitureSO& so) { return so.furniture == Display::kPersonalDisplayKind; });
    ASSERT_NE(personal, catalog.furnitureList.end()) << "the portal lists every catalog piece for sale";
    EXPECT_EQ(personal->furnitureType, FurnitureType::GlassDisplay) << "cards fit on it";
    Furniture* piece = FurnitureGenerator::Instance()->SpawnFurniture(personal->ID, {7.5f, 0.0f, 1.6f},
                                                                      glm::quat(1, 0, 0, 0));
    ASSERT_NE(piece, nullptr);
    Display& display = *piece->Object().GetComponent<Display>();
    DisplayManager::Instance()->AddDisplay(display.GetDisplayData());
    game.RunFor(0.1f);
    ASSERT_TRUE(display.PersonalDisplay());
    DisplaySlot& slot = *display.DisplaySlotArray()[0];
    EXPECT_EQ(slot.GetPriceTag(), nullptr);
    ASSERT_TRUE(slot.AddProduct(CardItem(game, kTempestRoc, CardRarity::Primordial), false));
    game.RunFor(0.5f);
    EXPECT_EQ(DisplayManager::Instance()->GetDisplaySlotFromProductID(CardProductID(kTempestRoc)), nullptr);
    EXPECT_FALSE(DisplayManager::Instance()->GetAvailableProductList().has_value());

    player.LookAt(slot);
    ASSERT_EQ(InteractionController::Instance()->GetDisplaySlot(), &slot);
    EXPECT_FALSE(game.GetScene().FindComponent<InteractionUI>()->SetPriceButton().ActiveInHierarchy());
    EXPECT_FALSE(SlotPricer::Instance()->SetPrice(slot));

    game.Restart();
    game.RunFor(0.2f);
    const Display* restored = nullptr;
    for (const Display* standing : DisplayManager::Instance()->TrackedDisplays()) {
        restored = standing->PersonalDisplay() ? standing : restored;
    }
    ASSERT_NE(restored, nullptr);
    const Product* card = restored->DisplaySlotArray()[0]->GetActualProduct();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CardOn(*card).GetCardRarity(), CardRarity::Primordial);
    EXPECT_FLOAT_EQ(CardOn(*card).CardValue(),
                    CardValue(*IDManager::Instance()->GetCardFromID(kTempestRoc), CardRarity::Primordial));
    EXPECT_FALSE(DisplayManager::Instance()->GetAvailableProductList().has_value()) << "still not for sale";
}

} // namespace
} // namespace qm
