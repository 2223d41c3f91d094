#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <string>
#include <vector>

namespace qm {

class Button;
class CartItemSingleUI;
class ComputerStoreController;
class FadeGroup;
class Label;
class ScrollPanel;
class Widget;
struct Catalog;
struct CartProductQuantity;

// The cart panel over the shop: one row per cart line in cart order, the total, and the ways to
// check out. Rows are reused, never destroyed while the cart changes, because a row's own
// button changes the cart.
class CartTabUI : public Component, public SceneInstance<CartTabUI> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    CartTabUI(Widget& parent, const Catalog& catalog) : parent_(parent), catalog_(catalog) {}

    void Open();
    void Close();
    bool IsOpen() const;

    // Rows showing a cart line, in cart order.
    std::vector<CartItemSingleUI*> Rows() const;
    FadeGroup& Panel() const { return *panel_; }
    Label& TotalText() const { return *totalText_; }
    Button& BuyButton() const { return *buyButton_; }
    Button& VoucherButton() const { return *voucherButton_; }
    Button& ClearButton() const { return *clearButton_; }
    Button& CloseButton() const { return *closeButton_; }

    // What a line is called in the cart.
    std::string LineName(const CartProductQuantity& line) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildButtons();
    void CartUpdated(const ComputerStoreController& cart);
    void CartCleared();
    CartItemSingleUI& RowAt(std::size_t index);

    Widget& parent_;
    const Catalog& catalog_;
    FadeGroup* panel_ = nullptr;
    ScrollPanel* list_ = nullptr;
    std::vector<CartItemSingleUI*> rows_;
    std::size_t shownRows_ = 0;
    Label* totalText_ = nullptr;
    Button* buyButton_ = nullptr;
    Button* voucherButton_ = nullptr;
    Button* clearButton_ = nullptr;
    Button* closeButton_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
