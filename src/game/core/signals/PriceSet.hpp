#pragma once

namespace qm {

// The player confirmed a shelf price for a product on the price screen; whoever waits for the
// pricing to end (the dispatcher) hears it once the price is in the book.
struct PriceSet {
    int productID = -1;
    float price = 0.0f; // dollars, as written to the book
};

} // namespace qm
