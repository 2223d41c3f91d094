#pragma once

#include "game/checkout/ICheckoutCustomer.hpp"
#include "game/checkout/Money.hpp"
#include "game/core/PaymentType.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/store/GridLayout.hpp"

#include <vector>

namespace qm {

class Camera;
class CheckoutScreen;
class Product;
class Transform;

// A checkout counter: a queue of standing points in front of it, a counter top on which the
// first customer's items are laid out, a small screen with the totals and a cash drawer. The
// player (CheckoutInteraction) and a cashier drive the same operations. What it asks of the
// customer it serves is ICheckoutCustomer.
class Checkout : public Furniture {
public:
    enum class State { Waiting = 0, Scanning = 1, Prompt = 2, Payment = 3 };

    static constexpr const char* kInteractionText = "Tap to checkout";
    static constexpr const char* kCantPickUpMessage =
        "Can't pick up (Close the store and wait for customers to leave)";
    static constexpr float DiscrepancyLimit = 0.1f;
    static constexpr float kProductInterval = 0.15f; // between items handed over
    static constexpr float kProductFlight = 0.3f;    // an item's hop onto the counter
    static constexpr float kScanSlide = 0.25f;
    static constexpr float kScanSlideDistance = 0.75f; // along the counter top, to the far end
    static constexpr float kCheerSeconds = 2.43f;
    static constexpr float kClearDelay = 2.0f;
    static constexpr float kClearShrink = 0.25f;
    static constexpr float kMoneyMove = 0.15f;

    // The authored points of the counter.
    struct Points {
        GameObject* cameraView = nullptr;                       // on while the player works the counter
        Transform* leaveTransform = nullptr;                    // where the player is put on leaving
        std::vector<Transform*> checkoutPositionTransformArray; // queue; point 0 at the counter
        GridLayout gridLayoutInCheckout;
        Transform* productPlacementTransform = nullptr; // the counter top
        Transform* moneySourceTransform = nullptr;      // the drawer
        Transform* moneyDestinationTransform = nullptr; // where change is laid down
        Transform* cashierTransform = nullptr;
        CheckoutScreen* screen = nullptr;
    };

    Checkout(const Settings& settings, Points points);

    // For customers.
    void AddCustomer(ICheckoutCustomer& customer);
    // The first customer hands over its items on reaching point 0; they arrive one by one.
    void AddProducts(const std::vector<Product*>& purchaseList, Transform& bagTransform);
    ICheckoutCustomer* GetCurrentCustomer() const;
    PaymentType GetPaymentType() const;

    // For whoever works the counter.
    int ProductCount() const { return productCount_; }
    Product* GetProductFromIndex(int index) const;
    const std::vector<Product*>& Products() const { return productList_; }
    // Scanned for the current customer already: a second scan counts nothing.
    bool IsScanned(const Product& product) const;
    State CurrentState() const { return currentState_; }
    void SetCurrentState(State state) { currentState_ = state; }
    int CustomerCount() const { return static_cast<int>(customerList_.size()); }
    bool HasCustomerCapacity() const;
    const std::vector<ICheckoutCustomer*>& Customers() const { return customerList_; }
    // Items paid for and cleared off this counter since the scene started.
    int SoldItems() const { return soldItems_; }
    float CustomerTotalAmount() const { return customerTotalAmount_; }
    float ActualTotalAmount() const { return actualTotalAmount_; }
    float ReceivedAmount() const { return receivedAmount_; }
    float GiveAmount() const { return giveAmount_; }
    float ChangeAmount() const;
    Transform* CashierTransform() const { return points_.cashierTransform; }
    bool HasCashier() const { return hasCashier_; }
    void SetHasCashier(bool hasCashier);
    bool IsAvailable() const { return isAvailable_; }
    void SetIsAvailable(bool available);
    const Points& GetPoints() const { return points_; }
    CheckoutScreen* Screen() const { return points_.screen; }

    // Returns the price charged for the item.
    float ScanProduct(Product& product);
    void ProcessPayment();
    // Finishes the current customer and moves the queue on.
    void CheckoutCustomer();

    // The change drawer.
    void GiveCashChange(Cash cash);
    void GiveCoinChange(Coin coin);
    void UndoCashChange();
    void ResetCashChange();
    int MoneyStackCount() const { return static_cast<int>(moneyStack_.size()); }

    // The player stops working the counter.
    void Leave();
    // While the player's unit works this counter its items can be tapped.
    void SetWorkedByPlayer(bool worked);
    bool WorkedByPlayer() const { return workedByPlayer_; }
    // A counter whose queue holds customers stays where it is, so nobody is stranded; nor is
    // one in service lifted while the store is open with customers inside.
    bool CanBeLifted() const override;

    // Furniture
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Both; }
    void SetFurnitureData(std::shared_ptr<FurnitureData> data) override;
    void EnableColliders(bool isThrown) override;
    void DisableColliders() override;
    void Discard() override;

protected:
    // The counters a new game starts with stand placed, and serve from the first frame.
    void Start() override;
    void OnDisable() override;
    void OnPoolReset() override;

private:
    void AddProduct(Product& product);
    void MoveQueue();
    void FinishCustomer();
    void ClearCounterItems();
    void GiveMoney(Money& money);
    void ShowGiven(float amount);
    void ReturnMoney(Money& money);
    void PlayAt(AudioName cue, const Transform* where) const;
    void SetCameraView(bool on);
    void OutlineItems(bool on);
    float ShelfPrice(const Product& product) const;
    static int CustomersInStore();

    Points points_;
    std::vector<ICheckoutCustomer*> customerList_;
    std::vector<Product*> productList_;
    std::vector<const Product*> scanned_; // of productList_, in the order scanned
    std::vector<Money*> moneyStack_;
    int productCount_ = 0;
    int soldItems_ = 0;
    float customerTotalAmount_ = 0.0f;
    float actualTotalAmount_ = 0.0f;
    float receivedAmount_ = 0.0f;
    float giveAmount_ = 0.0f;
    bool isAvailable_ = false;
    bool hasCashier_ = false;
    bool workedByPlayer_ = false;
    State currentState_ = State::Waiting;
    Camera* playerCamera_ = nullptr; // switched off while the counter's view is on
};

} // namespace qm
