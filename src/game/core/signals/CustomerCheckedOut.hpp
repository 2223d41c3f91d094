#pragma once

namespace qm {

// A counter has finished a customer's sale (worked by the player or by a cashier); the day's
// figures count one more customer served.
struct CustomerCheckedOut {};

} // namespace qm
