#pragma once

namespace qm {

// One item went from a box in the player's hands onto a display slot.
struct ItemPlaced {
    int productID = 0;
};

} // namespace qm
