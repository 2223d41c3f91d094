/*
 * Keeps the counters as plain pointers and picks one for a customer or a cashier. Each search for
 * a customer's counter reorders the list, and the search for a counter without a cashier walks it
 * in the order that left.
 */
#include "game/checkout/CheckoutManager.hpp"

#include "game/checkout/Checkout.hpp"

#include <algorithm>

namespace qm {

void CheckoutManager::AddCheckout(Checkout& checkout) {
    if (std::find(checkoutList_.begin(), checkoutList_.end(), &checkout) == checkoutList_.end()) {
        checkoutList_.push_back(&checkout);
    }
}

void CheckoutManager::RemoveCheckout(Checkout& checkout) {
    // The list owns nothing, so a counter has to be removed before it is destroyed.
    std::erase(checkoutList_, &checkout);
}

Checkout* CheckoutManager::GetAvailableCheckout() {
    // Stable, so counters with equal queues keep the order in which they came into service.
    std::stable_sort(checkoutList_.begin(), checkoutList_.end(), [](const Checkout* a, const Checkout* b) {
        return a->CustomerCount() < b->CustomerCount();
    });
    // Queues of 3, 0 and 1 are now ordered 0, 1, 3; if the empty counter is unavailable, the next
    // is tried.
    for (Checkout* checkout : checkoutList_) {
        if (checkout->IsAvailable() && checkout->HasCustomerCapacity()) {
            return checkout;
        }
    }
    return nullptr;
}

bool CheckoutManager::IsCheckoutAvailable() {
    return GetAvailableCheckout() != nullptr;
}

Checkout* CheckoutManager::GetAvailableCheckoutWithNoCashier() const {
    for (Checkout* checkout : checkoutList_) {
        if (checkout->IsAvailable() && !checkout->HasCashier()) {
            return checkout;
        }
    }
    return nullptr;
}

bool CheckoutManager::IsCheckoutWithNoCashier() const {
    return GetAvailableCheckoutWithNoCashier() != nullptr;
}

} // namespace qm
