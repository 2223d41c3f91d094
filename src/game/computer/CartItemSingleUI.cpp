/*
 * Builds one cart row and turns presses on its minus and plus buttons into changes of the cart.
 * The row never edits its own count: a press sends the stored line to the ComputerStoreController,
 * and the new figures come back when the cart panel calls SetInfo again. SetInfo therefore has to
 * run before the buttons mean anything.
 */
#include "game/computer/CartItemSingleUI.hpp"

#include "game/computer/PortalWidgets.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/ComputerStoreController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kRowBack{0.16f, 0.24f, 0.36f, 0.9f};
} // namespace

CartItemSingleUI::CartItemSingleUI(std::string name, Scene& scene) : Image(std::move(name)), scene_(scene) {
    SetColor(kRowBack);
    SetCornerRadius(ScreenStyle::CornerRadius);
    SetRaycastTarget(true);
    nameText_ = &PortalWidgets::AddText(*this, "Name", "", {{0.0f, 0.5f}, {20.0f, 0.0f}, {560.0f, 60.0f}},
                                        ScreenStyle::BodySize, true);
    decreaseButton_ =
        &PortalWidgets::AddButton(*this, "Decrease", "-", {{1.0f, 0.5f}, {-420.0f, 0.0f}, {64.0f, 64.0f}});
    countText_ = &PortalWidgets::AddText(*this, "Count", "", {{1.0f, 0.5f}, {-340.0f, 0.0f}, {80.0f, 60.0f}},
                                         ScreenStyle::ButtonSize, true);
    countText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    increaseButton_ =
        &PortalWidgets::AddButton(*this, "Increase", "+", {{1.0f, 0.5f}, {-276.0f, 0.0f}, {64.0f, 64.0f}});
    costText_ = &PortalWidgets::AddText(*this, "Cost", "", {{1.0f, 0.5f}, {-20.0f, 0.0f}, {220.0f, 60.0f}},
                                        ScreenStyle::BodySize, true);
    decreaseClicked_ = decreaseButton_->OnClick.Subscribe([this] { Decrease(); });
    increaseClicked_ = increaseButton_->OnClick.Subscribe([this] { Increase(); });
}

void CartItemSingleUI::SetInfo(const std::string& name, int count, float cost,
                               const CartProductQuantity& line) {
    nameText_->SetText(name);
    countText_->SetText(FormatText("{0}", {count}));
    costText_->SetText(FormatText("${0:0.00}", {cost}));
    line_ = line;
    // The stored line is what one press adds or removes, so it holds one unit whatever the count
    // shown: a row displaying 4 still keeps quantity 1 here.
    line_.quantity = 1;
}

void CartItemSingleUI::Decrease() {
    // A copy: the cart rebuilds its rows (this one among them) while it handles the change.
    const CartProductQuantity line = line_;
    // Without a cart controller the press changes nothing and only the click is heard.
    if (ComputerStoreController* cart = ComputerStoreController::Instance()) {
        cart->RemoveItemFromCart(line);
    }
    // Reads a member after the cart has handled the change, so this row must still exist by then;
    // the cart panel hides surplus rows instead of destroying them.
    Cue(scene_, AudioName::ButtonClick);
}

void CartItemSingleUI::Increase() {
    const CartProductQuantity line = line_;
    if (ComputerStoreController* cart = ComputerStoreController::Instance()) {
        cart->AddItemToCart(line, false);
    }
    Cue(scene_, AudioName::ButtonClick);
}

} // namespace qm
