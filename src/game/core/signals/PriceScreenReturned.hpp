#pragma once

namespace qm {

// The player left the price screen (back or confirm); whoever shows it closes it.
struct PriceScreenReturned {};

} // namespace qm
