#pragma once

#include "game/store/Catalog.hpp"

namespace qm::test {

// A product with one packaging and a display grid of the given sizes.
ProductSO MakeProduct(int id, BoxSize packaging, int perBox, int displayPlaces);
// Products 1 and 2, a card product 3 and the bundle product 1001; every box kind with four
// places per storage slot; furniture, licenses and sections 1 to 3; cards 1 and 2, primordial 3,
// ghost 4. Small enough that a save test can name every ID it uses.
Catalog MakeCatalog();

} // namespace qm::test
