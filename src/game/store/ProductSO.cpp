/*
 * Scans a product's packagings for one box size; the pointer returned aims into
 * gridLayoutInBoxList itself.
 */
#include "game/store/ProductSO.hpp"

namespace qm {

const GridLayout* ProductSO::GridLayoutInBox(BoxSize boxSize) const {
    for (const GridLayout& layout : gridLayoutInBoxList) {
        if (layout.boxSize == boxSize) {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace qm
