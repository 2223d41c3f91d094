#pragma once

#include "game/store/CartProductQuantity.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class DeliveryController;
class IDManager;
class MoneyController;

// The shop's cart: one line per product, kind and packaging, the running total and the two
// check-outs (full price, or a rewarded ad for a voucher). Not saved: it lives while the game runs.
class ComputerStoreController : public Component, public SceneInstance<ComputerStoreController> {
public:
    using CartLine = std::shared_ptr<CartProductQuantity>;

    ComputerStoreController(const IDManager& ids, MoneyController& money) : ids_(ids), money_(money) {}

    static constexpr const char* kItemAddedText = "Item added";
    static constexpr const char* kCartClearedText = "Cart cleared!";
    static constexpr const char* kCartEmptyText = "Cart empty!";
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";
    static constexpr const char* kOrderCompleteText = "Order complete!";
    static constexpr const char* kNoDeliveryText = "Deliveries are not running!";
    static constexpr float kVoucherShare = 0.75f;
    static constexpr float kEmptyBoxPrice = 1.0f;

    // Adds the quantity to the matching line, or appends a copy of the line.
    void AddItemToCart(const CartProductQuantity& productQuantity, bool notify);
    // One unit off the matching line; a line not in the cart changes nothing and raises nothing.
    void RemoveItemFromCart(const CartProductQuantity& productQuantity);
    void ClearCart(bool notify);
    void Purchase();
    void ApplyVoucher();
    // The voucher order's completion, run by the ad once it has been watched.
    void ApplyVoucherForPurchase();
    // Who brings what is ordered. Without one, orders are refused before anything is paid.
    void SetDeliveryController(DeliveryController* delivery) { delivery_ = delivery; }

    const std::vector<CartLine>& GetCartItemsList() const { return cartItemsList_; }
    float GetCartTotalCost() const { return cartTotalCost_; }
    int GetTotalCountOfItemsInCart() const;
    // What one line costs, by its kind.
    float LineCost(const CartProductQuantity& line) const;

    Event<> OnCartUpdated;
    Event<> OnCartCleared;
    Event<> OnPurchased;

private:
    static bool Matches(const CartProductQuantity& a, const CartProductQuantity& b);
    CartLine* FindLine(const CartProductQuantity& line);
    bool RefuseEmptyCart();
    bool RefuseWithoutDelivery();
    void RefuseShortBalance();
    void RecomputeTotal();
    void CompleteOrder();

    const IDManager& ids_;
    MoneyController& money_;
    DeliveryController* delivery_ = nullptr;
    std::vector<CartLine> cartItemsList_;
    float cartTotalCost_ = 0.0f;
};

} // namespace qm
