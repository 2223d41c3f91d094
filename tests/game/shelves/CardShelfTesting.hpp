#pragma once

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardValue.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/IDManager.hpp"
#include "platform/GameObject.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm::test {

constexpr int kLumenGlassDisplay = 6; // the glass display, where cards and bundles are sold
constexpr int kTempestRoc = 30;       // a regular card worth 0.21 in Basic
constexpr int kBrookOtter = 1;        // a regular card worth 0.02 in Basic

inline int CardProductID(int cardID) {
    return CatalogLoader::kCardProductIDOffset + cardID;
}

// A card out of the collection, in its rarity and at its value, as the album hands it out.
inline Product& CardItem(TestScene& game, int cardID, CardRarity rarity) {
    const ProductSO* product = IDManager::Instance()->GetProductFromID(CardProductID(cardID));
    EXPECT_NE(product, nullptr);
    Product* item =
        TakeProductItem(game.GetScene(), *product, game.GetScene().CreateObject("Hand").GetTransform());
    EXPECT_NE(item, nullptr);
    Card* card = item->Object().GetComponent<Card>();
    EXPECT_NE(card, nullptr);
    card->SetCardRarity(rarity);
    card->SetCardValue(CardValue(*card->GetCardSO(), rarity));
    return *item;
}

// A bundle box made at the workbench, worth the cards put into it.
inline Product& BundleItem(TestScene& game, float value) {
    const ProductSO* product = IDManager::Instance()->GetProductFromID(CatalogLoader::kBundleProductID);
    EXPECT_NE(product, nullptr);
    Product* item =
        TakeProductItem(game.GetScene(), *product, game.GetScene().CreateObject("Hand").GetTransform());
    EXPECT_NE(item, nullptr);
    item->Object().GetComponent<BundleBox>()->SetBundleBoxValue(value);
    return *item;
}

inline const Card& CardOn(const Product& item) {
    return *item.Object().GetComponent<Card>();
}

// A glass display delivered and placed in the store, in service.
inline Display& PlacedGlassDisplay(TestScene& game, glm::vec3 at = {7.5f, 0.0f, 1.6f}) {
    Furniture* piece =
        FurnitureGenerator::Instance()->SpawnFurniture(kLumenGlassDisplay, at, glm::quat(1, 0, 0, 0));
    EXPECT_NE(piece, nullptr);
    Display& display = *piece->Object().GetComponent<Display>();
    DisplayManager::Instance()->AddDisplay(display.GetDisplayData());
    game.RunFor(0.1f);
    return display;
}

// The one slot in service that holds the product (after a restart, the restored one).
inline DisplaySlot* ListedSlot(int productID) {
    const auto& index = DisplayManager::Instance()->DisplayProductDictionary();
    const auto found = index.find(productID);
    return found == index.end() || found->second.size() != 1 ? nullptr : found->second.front();
}

} // namespace qm::test
