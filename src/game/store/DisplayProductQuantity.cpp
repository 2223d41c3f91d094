/*
 * Derives a slot's item count from its place array on each call, so no separate total can disagree
 * with it.
 */
#include "game/store/DisplayProductQuantity.hpp"

#include <algorithm>

namespace qm {

int DisplayProductQuantity::Quantity() const {
    if (productID == -1) {
        return 0;
    }
    return static_cast<int>(std::count_if(displayProductArray.begin(), displayProductArray.end(),
                                          [](int place) { return place != 0; }));
}

} // namespace qm
