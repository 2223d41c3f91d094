/*
 * Lays out and updates the widgets of a section row. Build comes first: it creates the children
 * inside a panel owned elsewhere and keeps raw pointers to them, with a life token to tell when
 * the panel has gone. The caller then fills in the requirement and cost texts, and Show sets
 * colours, hint and button from four yes-or-no answers. Show takes its hint from the requirement
 * labels, so those must have their text before it runs.
 */
#include "game/sections/SectionRowWidgets.hpp"

#include "game/core/MessageColors.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr float kMargin = 16.0f;
constexpr float kHintSize = 24.0f;

// Anchor and pivot share the top left corner, so the offsets run right and, being negative, down.
// In a 120 high row, a 44 high label at -10 covers 10 to 54 and one at -64 covers 64 to 108, so
// the two lines do not overlap.
Label& AddText(Widget& row, const char* name, glm::vec2 at, float width) {
    auto& label = row.AddChild<Label>(name);
    label.SetAnchor({0.0f, 1.0f});
    label.SetPivot({0.0f, 1.0f});
    label.SetAnchoredPosition(at);
    label.SetSize({width, 44.0f});
    label.SetFontSize(ScreenStyle::BodySize);
    return label;
}
} // namespace

void SectionRowWidgets::Build(Widget& panel, const std::string& titleText) {
    // Only an image has a background to style; another kind of widget keeps its own look and still
    // gets the children.
    if (auto* back = dynamic_cast<Image*>(&panel)) {
        back->SetColor(ScreenStyle::Panel);
        back->SetCornerRadius(ScreenStyle::CornerRadius);
    }
    row = &panel;
    // Lets Alive notice that the panel has been destroyed, which the raw pointers cannot show.
    rowLife = panel.LifeToken();

    title = &AddText(panel, "Title", {kMargin, -10.0f}, 420.0f);
    title->SetText(titleText);
    title->SetBold(true);
    requiredStoreLevelText = &AddText(panel, "RequiredStoreLevel", {kMargin, -64.0f}, 420.0f);
    requiredSectionText = &AddText(panel, "RequiredSection", {460.0f, -64.0f}, 360.0f);
    costText = &AddText(panel, "Cost", {460.0f, -10.0f}, 300.0f);
    costText->SetFontSize(ScreenStyle::MoneySize);

    purchaseButton = &panel.AddChild<Button>("PurchaseButton");
    purchaseButton->SetAnchor({1.0f, 0.5f});
    purchaseButton->SetPivot({1.0f, 0.5f});
    purchaseButton->SetAnchoredPosition({-kMargin, 0.0f});
    purchaseButton->SetSize({200.0f, 72.0f});
    purchaseButton->SetColor(ScreenStyle::Button);
    purchaseButton->SetCornerRadius(ScreenStyle::CornerRadius);
    purchaseButton->SetText(kBuyText).SetFontSize(ScreenStyle::ButtonSize);

    // Takes exactly the button's place and size, so the two must not be active together; it starts
    // hidden and Show switches between them.
    ownedLabel = &panel.AddChild<Label>("Owned", kOwnedText);
    ownedLabel->SetAnchor({1.0f, 0.5f});
    ownedLabel->SetPivot({1.0f, 0.5f});
    ownedLabel->SetAnchoredPosition({-kMargin, 0.0f});
    ownedLabel->SetSize({200.0f, 72.0f});
    ownedLabel->SetFontSize(ScreenStyle::ButtonSize);
    ownedLabel->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    ownedLabel->SetColor(MessageColors::Green);
    ownedLabel->SetActive(false);

    hintText = &panel.AddChild<Label>("Hint");
    hintText->SetAnchor({1.0f, 0.5f});
    hintText->SetPivot({1.0f, 0.5f});
    // Clears the button and both margins: -16 - 200 - 16 = -232, so the hint's right edge ends 16
    // short of the button.
    hintText->SetAnchoredPosition({-kMargin - 200.0f - kMargin, 0.0f});
    hintText->SetSize({300.0f, 80.0f});
    hintText->SetFontSize(kHintSize);
    hintText->SetWordWrap(true);
    hintText->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    hintText->SetColor(MessageColors::Red);
    hintText->SetActive(false);
}

void SectionRowWidgets::ShowPrerequisite(const std::string& text, int prerequisiteID) {
    const bool hasOne = prerequisiteID >= 0;
    requiredSectionText->SetText(hasOne ? text : std::string());
    requiredSectionText->SetActive(hasOne);
}

void SectionRowWidgets::Show(bool levelMet, bool prerequisiteMet, bool owned, bool affordable) {
    requiredStoreLevelText->SetColor(levelMet ? MessageColors::Green : MessageColors::Red);
    requiredSectionText->SetColor(prerequisiteMet ? MessageColors::Green : MessageColors::Red);
    // The first thing in the way, as the row's own line says it; the money only once the rest is met.
    std::string hint;
    if (!owned && !levelMet) {
        hint = requiredStoreLevelText->Text();
    } else if (!owned && !prerequisiteMet) {
        hint = requiredSectionText->Text();
    } else if (!owned && !affordable) {
        hint = kNotEnoughCashText;
    }
    hintText->SetText(hint);
    hintText->SetActive(!hint.empty());
    // Money is left out of this test on purpose of the flow: with level and prerequisite met but
    // too little cash, the button stays clickable beside the red hint, and the click gets the
    // refusal from PayForSection.
    if (levelMet && prerequisiteMet) {
        ownedLabel->SetActive(owned);
        purchaseButton->SetActive(!owned);
        purchaseButton->SetInteractable(!owned);
        return;
    }
    ownedLabel->SetActive(false);
    purchaseButton->SetActive(true);
    purchaseButton->SetInteractable(false);
}

} // namespace qm
