/*
 * Sizes a slot's array of places from its box kind and counts the places that are filled.
 */
#include "game/store/StorageBoxQuantity.hpp"

#include "game/store/BoxSO.hpp"

#include <algorithm>

namespace qm {

// A negative product count is taken as 0, since the cast to size_t would turn it into a huge
// length.
StorageBoxQuantity::StorageBoxQuantity(const BoxSO& box)
    : boxID(box.ID),
      storageBoxArray(static_cast<std::size_t>(std::max(0, box.gridLayoutInStorage.productCount))) {}

int StorageBoxQuantity::Quantity() const {
    if (boxID == -1) {
        return 0;
    }
    return static_cast<int>(std::count_if(storageBoxArray.begin(), storageBoxArray.end(),
                                          [](const auto& place) { return place != nullptr; }));
}

} // namespace qm
