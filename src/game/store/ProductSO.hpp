#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/GridLayout.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qm {

// One stockable product: ordinary stock, one per collectible card, and the bundle box.
struct ProductSO {
    int ID = -1;
    std::string product; // template of one item
    std::string productType;
    std::string productName;
    float basePrice = 0.0f;
    float minPrice = 0.0f;
    float maxPrice = 0.0f;
    float marketPrice = 0.0f;
    int maxPurchaseCount = 1;
    int maxPurchaseCountWhenCheap = 2;
    std::vector<GridLayout> gridLayoutInBoxList;
    GridLayout gridLayoutInDisplay;
    float scaleMultiplierInCheckout = 1.0f;
    FurnitureType furnitureType = FurnitureType::Shelf;
    // Look of the item (our own addition for drawing): RGB in 0..1.
    glm::vec3 color{0.8f, 0.3f, 0.3f};
    // Extent of one item in metres in its own frame (x wide, y tall, z deep), before the
    // rotation and scale of a grid; boxes and displays are checked against it when loading.
    glm::vec3 size{0.1f};
    // Authored data of the world item, read by its Product component: whether the player may
    // take it off a display, how many of it one hand stacks (1 = held alone), and the product an
    // item opens into (a box of packs opens into packs), -1 for none.
    bool canInteract = true;
    int holdCount = 1;
    int productIndexInBox = -1;
    // Card packs only: what opening draws; the element matters for Basic packs alone.
    std::optional<CardPackType> packType;
    CardElement packElement = CardElement::Water;
    // Card products only: the card this product stands for, -1 otherwise.
    int cardID = -1;

    // The first packaging of that size, or nullptr.
    const GridLayout* GridLayoutInBox(BoxSize boxSize) const;
    // The default packaging (the loader refuses products without one).
    const GridLayout& GridLayoutInBox() const { return gridLayoutInBoxList.front(); }
    bool ContainsBoxSize(BoxSize boxSize) const { return GridLayoutInBox(boxSize) != nullptr; }
};

} // namespace qm
