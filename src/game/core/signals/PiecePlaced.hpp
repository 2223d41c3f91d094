#pragma once

namespace qm {

// A piece of furniture the player moved or bought has settled at its new place.
struct PiecePlaced {
    int furnitureID = 0;
};

} // namespace qm
