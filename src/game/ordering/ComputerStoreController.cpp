/*
 * Collects order lines, prices them from the catalogue and turns them into a delivery. Each change
 * to the cart recomputes the total before its event is raised, so listeners read a current cost.
 * Both check-outs test for a filled cart, a delivery controller and enough money, then charge and
 * finish in CompleteOrder. The voucher path runs these tests twice, before the ad and again in its
 * callback.
 */
#include "game/ordering/ComputerStoreController.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/OrderPlaced.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/store/FurnitureSO.hpp"
#include "game/store/GridLayout.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Scene.hpp"

#include <algorithm>

namespace qm {

// Quantity is left out on purpose, as it is what merging adds up. The same product in two box
// sizes makes two lines.
bool ComputerStoreController::Matches(const CartProductQuantity& a, const CartProductQuantity& b) {
    return a.productID == b.productID && a.productType == b.productType && a.boxSize == b.boxSize;
}

// The result points into the vector's storage, so it must be used before the next insertion or
// erase.
ComputerStoreController::CartLine* ComputerStoreController::FindLine(const CartProductQuantity& line) {
    const auto it =
        std::ranges::find_if(cartItemsList_, [&](const CartLine& l) { return Matches(*l, line); });
    return it == cartItemsList_.end() ? nullptr : &*it;
}

// Adding 2 and then 3 of the same line leaves one line of 5. The new line is a separate object, so
// later changes to the caller's argument don't reach the cart.
void ComputerStoreController::AddItemToCart(const CartProductQuantity& productQuantity, bool notify) {
    if (CartLine* line = FindLine(productQuantity)) {
        (*line)->quantity += productQuantity.quantity;
    } else {
        cartItemsList_.push_back(std::make_shared<CartProductQuantity>(productQuantity));
    }
    if (notify) {
        Toast(GetScene(), kItemAddedText, MessageColors::White);
    }
    RecomputeTotal();
    OnCartUpdated.Raise();
}

// The argument serves only to find the line; its quantity is ignored. A line of 3 becomes 2, and a
// line of 1 drops to 0 and is erased.
void ComputerStoreController::RemoveItemFromCart(const CartProductQuantity& productQuantity) {
    CartLine* line = FindLine(productQuantity);
    if (line == nullptr) {
        return;
    }
    if (--(*line)->quantity <= 0) {
        // Subtracting the start of the storage turns the pointer into an index: the third line
        // gives 2.
        cartItemsList_.erase(cartItemsList_.begin() + (line - cartItemsList_.data()));
    }
    RecomputeTotal();
    OnCartUpdated.Raise();
}

// The flag silences only the toast. Sounds and OnCartCleared follow in either case, and
// OnCartUpdated is not raised, so a cart view has to listen to both events.
void ComputerStoreController::ClearCart(bool notify) {
    cartItemsList_.clear();
    if (notify) {
        Toast(GetScene(), kCartClearedText, MessageColors::White);
    }
    RecomputeTotal();
    Cue(GetScene(), AudioName::ButtonClick);
    Cue(GetScene(), AudioName::Pop);
    OnCartCleared.Raise();
}

int ComputerStoreController::GetTotalCountOfItemsInCart() const {
    int count = 0;
    for (const CartLine& line : cartItemsList_) {
        count += line->quantity;
    }
    return count;
}

// A product line is priced per item, not per box: a base price of 2.5 with 8 items in the box and
// 3 boxes gives 60. An unknown ID, or a box size the product has no layout for, costs 0.
float ComputerStoreController::LineCost(const CartProductQuantity& line) const {
    const auto quantity = static_cast<float>(line.quantity);
    switch (line.productType) {
    case CartProduct::PRODUCT: {
        const ProductSO* product = ids_.GetProductFromID(line.productID);
        // A missing product also yields a null layout, so the single test below covers both before
        // product is dereferenced.
        const GridLayout* layout = product != nullptr ? product->GridLayoutInBox(line.boxSize) : nullptr;
        if (layout == nullptr) {
            return 0.0f;
        }
        return product->basePrice * static_cast<float>(layout->productCount) * quantity;
    }
    case CartProduct::FURNITURE: {
        const FurnitureSO* furniture = ids_.GetFurnitureFromID(line.productID);
        return furniture != nullptr ? furniture->basePrice * quantity : 0.0f;
    }
    case CartProduct::BOX:
        return kEmptyBoxPrice * quantity;
    }
    return 0.0f;
}

// Summing afresh avoids the rounding drift of repeated adding and subtracting. Every change to the
// list must be followed by this call.
void ComputerStoreController::RecomputeTotal() {
    float total = 0.0f;
    for (const CartLine& line : cartItemsList_) {
        total += LineCost(*line);
    }
    cartTotalCost_ = total;
}

// True means refused and already reported. Callers chain the checks with ||, so the first refusal
// stops the rest and only one message appears.
bool ComputerStoreController::RefuseEmptyCart() {
    if (!cartItemsList_.empty()) {
        return false;
    }
    Cue(GetScene(), AudioName::Error);
    Toast(GetScene(), kCartEmptyText, MessageColors::Red);
    return true;
}

// CompleteOrder uses delivery_ without a test of its own, so this check has to come before it.
bool ComputerStoreController::RefuseWithoutDelivery() {
    if (delivery_ != nullptr) {
        return false;
    }
    Cue(GetScene(), AudioName::Error);
    Toast(GetScene(), kNoDeliveryText, MessageColors::Red);
    return true;
}

void ComputerStoreController::RefuseShortBalance() {
    Cue(GetScene(), AudioName::Error);
    Toast(GetScene(), kNotEnoughCashText, MessageColors::Red);
}

void ComputerStoreController::Purchase() {
    if (RefuseEmptyCart() || RefuseWithoutDelivery()) {
        return;
    }
    MoneyController& money = money_;
    if (!money.HasMoney(cartTotalCost_)) {
        RefuseShortBalance();
        return;
    }
    // The charge comes before CompleteOrder, because clearing the cart there resets the total to
    // 0.
    money.UpdateMoney(-cartTotalCost_);
    CompleteOrder();
}

void ComputerStoreController::ApplyVoucher() {
    if (RefuseEmptyCart() || RefuseWithoutDelivery()) {
        return;
    }
    // Tested before the ad, so nobody watches one for an order that would be refused. Nothing is
    // charged here. A total of 40 needs 30.
    if (!money_.HasMoney(cartTotalCost_ * kVoucherShare)) {
        RefuseShortBalance();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardedAd([this] { ApplyVoucherForPurchase(); });
    }
}

void ComputerStoreController::ApplyVoucherForPurchase() {
    // The cart may have changed while the ad played: what is paid and ordered is the cart now,
    // and an order that can no longer be paid (or holds nothing) is refused, not half-made.
    if (RefuseEmptyCart() || RefuseWithoutDelivery()) {
        return;
    }
    MoneyController& money = money_;
    if (!money.HasMoney(cartTotalCost_ * kVoucherShare)) {
        RefuseShortBalance();
        return;
    }
    // The negative share makes this a deduction: a total of 40 takes off 30.
    money.UpdateMoney(cartTotalCost_ * -kVoucherShare);
    CompleteOrder();
}

// Expects the payment to be made already. The lines go to the delivery before the cart is emptied,
// and the silent clear leaves only the completion toast. Listeners to OrderPlaced and OnPurchased
// therefore find an empty cart.
void ComputerStoreController::CompleteOrder() {
    delivery_->SetDeliveryItems(cartItemsList_);
    ClearCart(false);
    Toast(GetScene(), kOrderCompleteText, MessageColors::Green);
    GetScene().Signals().Raise(OrderPlaced{});
    Cue(GetScene(), AudioName::Purchase);
    OnPurchased.Raise();
}

} // namespace qm
