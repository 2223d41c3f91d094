#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/GridLayout.hpp"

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

    // The first packaging of that size, or nullptr.
    const GridLayout* GridLayoutInBox(BoxSize boxSize) const;
    // The default packaging (the loader refuses products without one).
    const GridLayout& GridLayoutInBox() const { return gridLayoutInBoxList.front(); }
    bool ContainsBoxSize(BoxSize boxSize) const { return GridLayoutInBox(boxSize) != nullptr; }
};

} // namespace qm
