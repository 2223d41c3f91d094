#pragma once

namespace qm {

// How a customer pays, drawn with equal chance when it enters the store; read by the counter.
enum class PaymentType { Cash = 0, Card = 1 };

} // namespace qm
