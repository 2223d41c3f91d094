#pragma once

namespace qm {

// The cart has been paid for and handed to the delivery; the computer the order was placed at
// is left, and play goes on.
struct OrderPlaced {};

} // namespace qm
