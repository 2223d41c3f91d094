/*
 * Builds a shop row and keeps its amount, unit price and texts in step. SetAmount and SetUnitPrice
 * both end in RefreshTexts, which rewrites the number labels from the two stored values. The plus
 * and minus handlers go further: they report through AmountChanged and play a click, which a
 * direct SetAmount does not. Derived rows supply the cart line and can refuse the purchase through
 * CanAdd.
 */
#include "game/computer/PurchaseRowUI.hpp"

#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/PortalWidgets.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/ComputerStoreController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

#include <algorithm>

namespace qm {

namespace {
using PortalWidgets::Place;
constexpr float kRowCaptionSize = 24.0f;
constexpr glm::vec4 kRowCaption{0.7f, 0.78f, 0.9f, 1.0f};
constexpr glm::vec4 kPurchaseRowBack{0.16f, 0.24f, 0.36f, 0.9f};
} // namespace

PurchaseRowUI::PurchaseRowUI(std::string name, Scene& scene) : Image(std::move(name)), scene_(scene) {
    SetColor(kPurchaseRowBack);
    SetCornerRadius(ScreenStyle::CornerRadius);
    SetRaycastTarget(true);
    // Runs before any derived constructor body, so derived rows can add their own values at once.
    // Overrides from derived classes are not in effect yet, so Build must not rely on them.
    Build();
    if (ComputerInteraction* pc = ComputerInteraction::Instance()) {
        // This reset skips AmountChanged; the product list resets its stored amounts on the same
        // event.
        modeEnded_ = pc->OnInteractionEnd.Subscribe([this](Interaction&) { SetAmount(1); });
    }
}

void PurchaseRowUI::Build() {
    picture_ = &AddChild<Image>("Picture");
    PortalWidgets::Put(*picture_, {{0.0f, 0.5f}, {14.0f, 0.0f}, {100.0f, 100.0f}});
    picture_->SetCornerRadius(12.0f);
    nameText_ = &PortalWidgets::AddText(*this, "Name", "", {{0.0f, 0.5f}, {134.0f, 24.0f}, {330.0f, 50.0f}},
                                        ScreenStyle::ButtonSize, true);
    typeText_ = &PortalWidgets::AddText(*this, "Type", "", {{0.0f, 0.5f}, {134.0f, -28.0f}, {330.0f, 44.0f}},
                                        ScreenStyle::BodySize);
    unitPriceText_ = &AddValue("UnitPrice", "Unit price", 720.0f, 140.0f);

    // The three parts sit flush: minus ends at 860 + 64 = 924, where the amount starts, and 924 +
    // 56 = 980 is where plus starts.
    decreaseButton_ =
        &PortalWidgets::AddButton(*this, "Decrease", "-", {{0.0f, 0.5f}, {860.0f, 0.0f}, {64.0f, 64.0f}});
    amountText_ = &PortalWidgets::AddText(
        *this, "Amount", "1", {{0.0f, 0.5f}, {924.0f, 0.0f}, {56.0f, 64.0f}}, ScreenStyle::ButtonSize, true);
    // AddText aligns left for an anchor at x 0, so the centring has to be set afterwards.
    amountText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    increaseButton_ =
        &PortalWidgets::AddButton(*this, "Increase", "+", {{0.0f, 0.5f}, {980.0f, 0.0f}, {64.0f, 64.0f}});
    totalText_ = &AddValue("Total", "Total", 1060.0f, 120.0f);
    addButton_ = &PortalWidgets::AddButton(*this, "AddToCart", "Add to cart",
                                           {{1.0f, 0.5f}, {-16.0f, 0.0f}, {150.0f, 84.0f}});
    addButton_->TextLabel()->SetFontSize(24.0f);

    addClicked_ = addButton_->OnClick.Subscribe([this] { AddToCart(); });
    increaseClicked_ = increaseButton_->OnClick.Subscribe([this] { IncreaseAmount(); });
    decreaseClicked_ = decreaseButton_->OnClick.Subscribe([this] { DecreaseAmount(); });
    // Safe only from here on, because RefreshTexts writes through the unit price, amount and total
    // labels.
    RefreshTexts();
}

// Returns just the value label; the caption keeps its text, so no caller needs it.
Label& PurchaseRowUI::AddValue(const std::string& name, const std::string& caption, float x, float width) {
    PortalWidgets::AddText(*this, name + "Caption", caption, {{0.0f, 0.5f}, {x, 30.0f}, {width, 36.0f}},
                           kRowCaptionSize)
        .SetColor(kRowCaption);
    return PortalWidgets::AddText(*this, name, "", {{0.0f, 0.5f}, {x, -18.0f}, {width, 50.0f}},
                                  ScreenStyle::BodySize, true);
}

void PurchaseRowUI::IncreaseAmount() {
    SetAmount(amount_ + 1);
    AmountChanged();
    ClickCue();
}

void PurchaseRowUI::DecreaseAmount() {
    // At 1 the amount stays as it is, yet the notification and the click still follow.
    SetAmount(std::max(1, amount_ - 1));
    AmountChanged();
    ClickCue();
}

void PurchaseRowUI::AddToCart() {
    if (!CanAdd()) {
        return;
    }
    if (ComputerStoreController* cart = ComputerStoreController::Instance()) {
        // The line is built on the press, so it carries the amount of that moment.
        cart->AddItemToCart(CartLine(), true);
    }
    ClickCue();
    Cue(scene_, AudioName::Pop);
}

void PurchaseRowUI::ClickCue() const {
    Cue(scene_, AudioName::ButtonClick);
}

void PurchaseRowUI::SetAmount(int amount) {
    amount_ = std::max(1, amount);
    RefreshTexts();
}

void PurchaseRowUI::SetUnitPrice(float unitPrice) {
    unitPrice_ = unitPrice;
    RefreshTexts();
}

void PurchaseRowUI::RefreshTexts() {
    unitPriceText_->SetText(FormatText("${0:0.00}", {unitPrice_}));
    amountText_->SetText(FormatText("{0}", {amount_}));
    // A unit price of 2.50 and an amount of 3 show $7.50.
    totalText_->SetText(FormatText("${0:0.00}", {unitPrice_ * static_cast<float>(amount_)}));
}

} // namespace qm
