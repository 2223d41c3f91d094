#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"

#include <vector>

namespace qm {

// The contents of one display slot, shared by the slot and its display's record. Both arrays
// have one element per place of the product's display grid; they are empty until the first
// product is placed, and bundleBoxValueArray stays empty for products that are not bundles.
struct DisplayProductQuantity {
    int productID = -1;                       // -1: the slot holds nothing
    std::vector<int> displayProductArray{};   // 1 occupied, 0 free
    std::vector<float> bundleBoxValueArray{}; // value of the bundle box at each place, 0 elsewhere
    CardRarity cardRarity = CardRarity::Basic;

    // Occupied places; 0 for an empty slot whatever its array still holds.
    int Quantity() const;

    static constexpr auto SaveFields() {
        return std::tuple{Field("productID", &DisplayProductQuantity::productID),
                          Field("displayProductArray", &DisplayProductQuantity::displayProductArray),
                          Field("bundleBoxValueArray", &DisplayProductQuantity::bundleBoxValueArray),
                          Field("cardRarity", &DisplayProductQuantity::cardRarity)};
    }
};

} // namespace qm
