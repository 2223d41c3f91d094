#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/DisplayProductQuantity.hpp"

#include <memory>

namespace qm {

// Where a customer took an item from, as the slot's saved record described it at that moment,
// so that the item can be written back there while it is not paid for.
struct TakenItem {
    std::weak_ptr<DisplayProductQuantity> record; // the slot's record, shared with its display's
    int place = -1;                               // the place of the slot's grid it lay at
    int productID = -1;
    CardRarity cardRarity = CardRarity::Basic;
    float bundleBoxValue = 0.0f; // the value of a bundle box, 0 for other items
};

} // namespace qm
