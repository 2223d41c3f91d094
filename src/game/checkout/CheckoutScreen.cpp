/*
 * Switches the counter's texts on and off and fills them in. ShowWaiting is the full reset: it
 * hides both payment panels and the total. The other calls change only their own part, so the
 * caller has to clear what was shown before, for instance with HideTotal ahead of a payment panel.
 * A text pointer may be null, in which case it is skipped and counts as not shown.
 */
#include "game/checkout/CheckoutScreen.hpp"

#include "platform/Format.hpp"
#include "platform/visual/WorldText.hpp"

namespace qm {

namespace {
void Show(WorldText* text, bool visible) {
    if (text != nullptr) {
        text->SetVisible(visible);
    }
}

bool Shown(const WorldText* text) {
    return text != nullptr && text->Visible();
}

void Write(WorldText* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}
} // namespace

void CheckoutScreen::SetCashPanel(bool visible) {
    Show(texts_.cashReceivedAmountText, visible);
    Show(texts_.cashTotalAmountText, visible);
    Show(texts_.cashChangeAmountText, visible);
    Show(texts_.cashGiveAmountText, visible);
    Show(texts_.cashCaptionText, visible);
}

void CheckoutScreen::SetCardPanel(bool visible) {
    Show(texts_.cardTotalAmountText, visible);
}

void CheckoutScreen::ShowWaiting() {
    SetCashPanel(false);
    SetCardPanel(false);
    Show(texts_.totalAmountText, false);
    Write(texts_.waitingText, kWaitingText);
    Show(texts_.waitingText, true);
}

void CheckoutScreen::ShowTotal(const std::string& text) {
    // Hides only the waiting text; a payment panel that is still visible stays visible.
    Show(texts_.waitingText, false);
    Write(texts_.totalAmountText, text);
    Show(texts_.totalAmountText, true);
}

void CheckoutScreen::HideTotal() {
    Show(texts_.totalAmountText, false);
}

void CheckoutScreen::ShowCashPanel(float received, float total, float change) {
    Write(texts_.cashReceivedAmountText, FormatText("${0:0.00}", {received}));
    Write(texts_.cashTotalAmountText, FormatText("${0:0.00}", {total}));
    Write(texts_.cashChangeAmountText, FormatText("${0:0.00}", {change}));
    // Also reveals the given amount, whose text is not written here but comes from SetGiven.
    SetCashPanel(true);
}

void CheckoutScreen::SetGiven(const std::string& text, const glm::vec4& color) {
    // Sets text and colour but not visibility, so it can be called before or after the panel is
    // shown.
    if (texts_.cashGiveAmountText != nullptr) {
        texts_.cashGiveAmountText->SetText(text);
        texts_.cashGiveAmountText->SetColor(color);
    }
}

void CheckoutScreen::ShowCardPanel(const std::string& total) {
    Write(texts_.cardTotalAmountText, total);
    SetCardPanel(true);
}

bool CheckoutScreen::WaitingShown() const {
    return Shown(texts_.waitingText);
}

bool CheckoutScreen::TotalShown() const {
    return Shown(texts_.totalAmountText);
}

bool CheckoutScreen::CashPanelShown() const {
    // The received amount stands for the whole panel, since SetCashPanel switches all five texts
    // together.
    return Shown(texts_.cashReceivedAmountText);
}

bool CheckoutScreen::CardPanelShown() const {
    return Shown(texts_.cardTotalAmountText);
}

} // namespace qm
