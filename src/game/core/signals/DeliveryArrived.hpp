#pragma once

namespace qm {

// An order line's goods have started to arrive at the delivery point (told once per line).
struct DeliveryArrived {};

} // namespace qm
