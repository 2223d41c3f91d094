#pragma once

#include "game/checkout/ICheckoutCustomer.hpp"
#include "game/core/PaymentType.hpp"
#include "game/customers/CustomerWalker.hpp"
#include "game/customers/TakenItem.hpp"
#include "game/store/CartProductQuantity.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/Scheduler.hpp"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace qm {

class Animator;
class Checkout;
class DisplaySlot;
class GameObject;
class NavAgent;
class Product;
class Transform;

// A shopper walking on the navigation mesh: in through the door, from display to display taking
// what is on its list while it weighs every price against the market, into the shortest checkout
// queue, pays, and out again to the street, where it goes back to the pool. It says what it
// thinks in speech bubbles.
//
// One state at a time; the moving states are advanced every frame and end on arrival, the
// others are sequences (turns, reaches, gestures) whose end calls the next step.
class Customer : public Component, public ICheckoutCustomer {
public:
    enum class State {
        None = 0, // busy with an animation or a sequence
        Idle = 1,
        MoveToStore = 2,
        MoveToDisplaySlot = 3,
        MoveToTable = 4,
        MoveToCheckout = 5,
        MoveToWaiting = 6,
        MoveToExit = 7,
    };
    // The reaching stance the customer is in.
    enum class AnimationState { None = 0, Low = 1, Mid = 2, High = 3 };

    struct Parts {
        NavAgent* agent = nullptr;
        Animator* animator = nullptr;
        Transform* handTransform = nullptr; // where picked items are held
        Transform* bagTransform = nullptr;  // the shopping bag
        GameObject* cashProp = nullptr;     // shown while paying
        GameObject* cardProp = nullptr;
    };

    // Lengths of the character's clips, in seconds.
    static constexpr float kEnterLow = 1.25f;
    static constexpr float kEnterMid = 0.95f;
    static constexpr float kEnterHigh = 1.16f;
    static constexpr float kRepeatLow = 0.6f;
    static constexpr float kRepeatMid = 0.85f;
    static constexpr float kRepeatHigh = 1.1f;
    static constexpr float kExitLow = 1.03f;
    static constexpr float kExitMid = 0.43f;
    static constexpr float kExitHigh = 0.58f;
    static constexpr float kAngry = 2.04f;
    static constexpr float kCheer = 2.43f;
    static constexpr float kLook = 3.42f;
    static constexpr float kStand = 2.27f;

    static constexpr float WaitingTimer = 5.0f;
    static constexpr float kMessageSeconds = 4.0f;
    static constexpr float kTurnToItem = 0.25f;
    static constexpr float kItemToHand = 0.35f;
    static constexpr float kTurnToQueuePoint = 0.5f;
    // How close counts as there: loosely at the door, the shelves and the exit, where several
    // people may want the same spot, and closely at a queue point, where everybody has its own.
    static constexpr float kLooseArrival = 0.5f;
    static constexpr float kQueueArrival = 0.2f;
    static constexpr glm::vec3 kItemInHandPosition{0.03f, 0.015f, 0.0f};
    static constexpr glm::vec3 kItemInHandRotation{-117.0f, -90.0f, 180.0f};

    static constexpr const char* kTooCrowdedText = "This store is too crowded!";
    static constexpr const char* kCardNotFoundText = "Can't find the card I am looking for";
    static constexpr const char* kCheatText = "Don't try to cheat me by changing prices!";

    explicit Customer(const Parts& parts);

    // Tunable chances, each compared with a uniform number in 0..1.
    float chanceToSpendExtra = 0.3f;
    float cardPurchaseChance = 0.4f;
    float chanceToGetAngry = 0.1f;

    // The customer flow sends a new customer to the door.
    void MoveToStore(const glm::vec3& doorPosition);

    // The counter places the customer in its queue and moves it along.
    void SetCheckoutTransform(Transform& queuePoint) override { checkoutTransform_ = &queuePoint; }
    void SetShouldCheckout(bool shouldCheckout) override { shouldCheckout_ = shouldCheckout; }
    bool ShouldCheckout() const { return shouldCheckout_; }
    void MoveToPosition() override;
    void PromptPayment(bool discrepancy) override;
    float ProcessPayment(float amountToPay) override;
    void CheerAndExitStore() override;
    void ExitStore() override;

    PaymentType GetPaymentType() const override { return paymentType_; }
    void SetPaymentType(PaymentType type) { paymentType_ = type; }

    // A bubble over the head for a few seconds; a new one replaces the one showing.
    void DisplayMessage(const std::string& message);
    // Raised with each thing the customer says.
    Event<const std::string&> OnSpeak;

    State CurrentState() const { return currentState_; }
    State PreviousState() const { return previousState_; }
    AnimationState CurrentAnimationState() const { return currentAnimationState_; }
    const std::vector<CartProductQuantity>& ShoppingList() const { return shoppingList_; }
    const std::vector<Product*>& PurchaseList() const { return purchaseList_; }
    // Where each item still to be paid for was taken from, in the order taken; empty once the
    // sale is done (the items are the store's no more).
    std::vector<TakenItem> UnpaidItems() const;
    DisplaySlot* TargetDisplaySlot() const { return targetDisplaySlot_; }
    Checkout* GetCheckout() const { return checkout_; }
    Transform* CheckoutTransform() const { return checkoutTransform_; }
    float ExtraMoney() const { return extraMoney_; }
    void SetExtraMoney(float extraMoney) { extraMoney_ = extraMoney; }
    bool MentionIfCheap() const { return mentionIfCheap_; }
    float WaitingCounter() const { return waitingCounter_; }
    // Items this customer object has carried out of the store unpaid, over all its visits.
    int TakenUnpaid() const { return takenUnpaid_; }
    // The text of the bubble showing, "" when none is.
    std::string CurrentMessage() const;
    NavAgent& Agent() const { return agent_; }
    Animator& GetAnimator() const { return animator_; }
    Transform& BagTransform() const { return bagTransform_; }
    // The note or card this customer hands over (shown only while it holds it out), or null.
    GameObject* PaymentProp() const override {
        return paymentType_ == PaymentType::Card ? cardProp_ : cashProp_;
    }
    GameObject& Figure() const override { return Object(); }

protected:
    void Awake() override;
    // Taken from the pool: a new visitor with its own way of paying and its own extra money.
    void OnEnable() override;
    void Update(float dt) override;
    void OnPoolReset() override;

private:
    void SetState(State state) { currentState_ = state; }
    void Trigger(const char* name) const;
    void RandomIdle() const;
    void WalkTo(const glm::vec3& destination, float stoppingDistance = kLooseArrival) {
        walker_.WalkTo(destination, stoppingDistance);
    }
    void Halt() const { walker_.Halt(); }
    bool Arrived() const { return walker_.Arrived(); }
    bool Blocked() const { return walker_.Blocked(); }
    bool Walking() const;

    void UpdateIdle();
    void ArriveAtStore();
    void ArriveAtDisplaySlot();
    void ArriveAtCheckout();
    void UpdateWaiting(float dt);
    void ArriveAtExit();

    void GenerateShoppingList();
    void CheckShoppingList();
    void MoveToDisplaySlot();
    void MoveToCheckout();
    void FinishShopping();
    void ForgetSlotThen(const char* gesture, float seconds, const std::string& message);
    void BuyFrom(DisplaySlot& slot, float price, float marketValue, bool onlyOne);
    void PickSequence(Product& item, DisplaySlot& slot);
    // Ends a reaching stance with its exit clip, then goes on.
    void EndStance(std::function<void()> next);
    void After(float seconds, std::function<void()> next);
    void DropFirstEntry();
    void ReleaseMessage();
    // Leaving for good: unpaid items and the bubble go back to the pool, then the customer.
    void ReturnToPool();

    NavAgent& agent_;
    Animator& animator_;
    Transform& handTransform_;
    Transform& bagTransform_;
    GameObject* cashProp_;
    GameObject* cardProp_;

    std::vector<CartProductQuantity> shoppingList_;
    std::vector<Product*> purchaseList_;
    std::vector<TakenItem> takenFrom_; // one per entry of purchaseList_
    DisplaySlot* targetDisplaySlot_ = nullptr;
    State currentState_ = State::Idle;
    State previousState_ = State::None;
    AnimationState currentAnimationState_ = AnimationState::None;
    bool shouldCheckout_ = false;
    bool mentionIfCheap_ = false;
    Transform* checkoutTransform_ = nullptr;
    Checkout* checkout_ = nullptr;
    float extraMoney_ = 0.0f;
    TweenId customerMessageLTUniqueId_ = kNoTween;
    GameObject* message_ = nullptr;
    float waitingCounter_ = 0.0f;
    PaymentType paymentType_ = PaymentType::Cash;
    CustomerWalker walker_;
    // Counted out of the store already (a blocked exit is only retried).
    bool countedOut_ = false;
    // The items went onto a counter, which owns them from then on.
    bool handedOver_ = false;
    // The counter has been paid for the items handed over.
    bool paid_ = false;
    int takenUnpaid_ = 0;
};

} // namespace qm
