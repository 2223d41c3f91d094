#pragma once

#include "game/daycycle/ICheckoutAvailability.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class Checkout;

// The counters in service. Customers ask it for the counter with the shortest queue before they
// shop and when they are done.
class CheckoutManager : public Component,
                        public SceneInstance<CheckoutManager>,
                        public ICheckoutAvailability {
public:
    // The manager itself, not the part of it that answers ICheckoutAvailability.
    using SceneInstance<CheckoutManager>::Instance;

    // A counter registers itself while it stands placed; adding one twice keeps one entry.
    void AddCheckout(Checkout& checkout);
    void RemoveCheckout(Checkout& checkout);

    // The available counter with room in its queue and the shortest queue, or nullptr. The list
    // is kept sorted by queue length as a side effect.
    Checkout* GetAvailableCheckout();
    bool IsCheckoutAvailable() override;
    // The first available counter that no cashier works, or nullptr.
    Checkout* GetAvailableCheckoutWithNoCashier() const;
    bool IsCheckoutWithNoCashier() const;

    const std::vector<Checkout*>& Checkouts() const { return checkoutList_; }

private:
    std::vector<Checkout*> checkoutList_;
};

} // namespace qm
