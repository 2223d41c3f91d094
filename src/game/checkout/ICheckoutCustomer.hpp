#pragma once

#include "game/core/PaymentType.hpp"

namespace qm {

class GameObject;
class Transform;

// What a counter asks of the customer it serves: where to stand in the queue and whether that
// is the place at the counter, to pay, and to go. The counter knows nothing else of it.
class ICheckoutCustomer {
public:
    virtual ~ICheckoutCustomer() = default;

    virtual void SetCheckoutTransform(Transform& queuePoint) = 0;
    virtual void SetShouldCheckout(bool shouldCheckout) = 0;
    // Walks to the queue point last set.
    virtual void MoveToPosition() = 0;
    // Every item is scanned: it holds out its money, and says so when the total looks wrong.
    virtual void PromptPayment(bool discrepancy) = 0;
    // What it hands over for the total.
    virtual float ProcessPayment(float amountToPay) = 0;
    virtual void CheerAndExitStore() = 0;
    virtual void ExitStore() = 0;
    virtual PaymentType GetPaymentType() const = 0;
    // The note or card it holds out, or null.
    virtual GameObject* PaymentProp() const = 0;
    // The figure a tap on the customer must meet.
    virtual GameObject& Figure() const = 0;
};

} // namespace qm
