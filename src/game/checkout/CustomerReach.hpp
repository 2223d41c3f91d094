#pragma once

#include "platform/Ray.hpp"

#include <optional>

namespace qm {

class ICheckoutCustomer;

// Where a tap counts as a tap on a customer standing at the counter: the figure's own bounds
// widened by an arm's length to the front, so the note or card held out across the counter is
// part of it wherever the arm is drawn.
class CustomerReach {
public:
    static constexpr float kArmReach = 0.65f; // metres in front of the body
    static constexpr float kSideMargin = 0.12f;

    // The distance along the ray to the customer, or none when it passes by (or the customer
    // lies farther than maxDistance).
    static std::optional<float> Hit(const ICheckoutCustomer& customer, const Ray& ray, float maxDistance);
};

} // namespace qm
