/*
 * Builds the pack reveal's widgets under one fade group on the canvas and hands back a struct of
 * plain pointers to them. Build makes the root first, because the helpers hang their widgets on
 * it, then adds the children from back to front: blocker, tap controls, texts, card labels, corner
 * buttons. Positions, sizes and colours are fixed here, while the reveal supplies the changing
 * texts and the places of the card labels. The tree comes back switched off, so nothing shows or
 * takes touches until the root is turned on.
 */
#include "game/cards/CardOpeningWidgets.hpp"

#include "game/core/ActionButton.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <string>

namespace qm {

namespace {
// Seen through, yet a target for pointers: a touch anywhere is the reveal's.
constexpr glm::vec4 kSeeThrough{1.0f, 1.0f, 1.0f, 0.003f};
constexpr glm::vec4 kCardLabelColor{1.0f, 0.86f, 0.2f, 1.0f};
constexpr glm::vec2 kCornerButtonSize{240.0f, 96.0f};
constexpr float kCornerMargin = 60.0f;

Button& WholeScreenButton(Widget& root, const char* name) {
    auto& button = root.AddChild<Button>(name);
    button.StretchToParent();
    button.SetColor(kSeeThrough);
    // The disabled colour matches the normal one, so a disabled button does not tint the whole
    // screen.
    button.SetDisabledColor(kSeeThrough);
    return button;
}

Button& CornerButton(Widget& root, const char* name, const char* text) {
    // Anchored to the bottom right corner, so x is negative and y positive to move inwards by the
    // margin. Skip and Close share this spot and size, and would cover one another if both were
    // active.
    return AddActionButton(root, name, text, {1.0f, 0.0f}, {-kCornerMargin, kCornerMargin},
                           kCornerButtonSize);
}

Label& CardLabel(Widget& root, const std::string& name, float size, glm::vec4 color) {
    auto& label = root.AddChild<Label>(name);
    // With the anchor in the parent's corner and the pivot in the label's middle, a position set
    // later is the label's centre measured from that corner.
    label.SetAnchor({0.0f, 0.0f});
    label.SetPivot({0.5f, 0.5f});
    label.SetSize({260.0f, 60.0f});
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor(color);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    label.SetActive(false);
    return label;
}

void AddInstructions(CardOpeningWidgets& w) {
    w.instructions = &w.root->AddChild<FadeGroup>("Instructions");
    // This group is added after the tap controls and lies over them, so it has to let touches
    // through.
    w.instructions->SetBlocksRaycasts(false);
    w.instructions->SetAnchor({0.5f, 0.0f});
    w.instructions->SetPivot({0.5f, 0.0f});
    w.instructions->SetAnchoredPosition({0.0f, 90.0f});
    w.instructions->SetSize({720.0f, 150.0f});
    w.instructionsText = &w.instructions->AddChild<Label>("Text");
    w.instructionsText->StretchToParent();
    w.instructionsText->SetFontSize(ScreenStyle::TitleSize);
    w.instructionsText->SetBold(true);
    w.instructionsText->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    w.instructionsText->SetRaycastTarget(false);
}

void AddTotal(CardOpeningWidgets& w) {
    w.totalValuePanel = &w.root->AddChild<Image>("TotalValue");
    w.totalValuePanel->SetAnchor({0.5f, 1.0f});
    w.totalValuePanel->SetPivot({0.5f, 1.0f});
    // Measured from the top edge, so a negative y hangs the panel below it.
    w.totalValuePanel->SetAnchoredPosition({0.0f, -70.0f});
    w.totalValuePanel->SetSize({560.0f, 170.0f});
    w.totalValuePanel->SetColor(ScreenStyle::Panel);
    w.totalValuePanel->SetCornerRadius(ScreenStyle::CornerRadius);
    w.totalValuePanel->SetRaycastTarget(false);
    w.totalValueText = &w.totalValuePanel->AddChild<Label>("Text");
    w.totalValueText->StretchToParent(10.0f);
    w.totalValueText->SetFontSize(ScreenStyle::TitleSize);
    w.totalValueText->SetBold(true);
    w.totalValueText->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    w.totalValueText->SetRaycastTarget(false);
    w.totalValuePanel->SetActive(false);
}
} // namespace

CardOpeningWidgets CardOpeningWidgets::Build(Canvas& canvas) {
    CardOpeningWidgets w;
    w.root = &canvas.AddChild<FadeGroup>("CardOpeningUI");
    w.root->StretchToParent();
    w.blocker = &w.root->AddChild<Image>("Blocker");
    w.blocker->StretchToParent();
    w.blocker->SetColor(kSeeThrough);
    w.blocker->SetRaycastTarget(true);
    w.tapToOpenCardPackButton = &WholeScreenButton(*w.root, "TapToOpen");
    w.tapToRevealCardButton = &WholeScreenButton(*w.root, "TapToReveal");
    AddInstructions(w);
    AddTotal(w);
    for (int i = 0; i < kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Names carry the slot number, "New0" to "New4" for five slots.
        w.newBadges[at] =
            &CardLabel(*w.root, "New" + std::to_string(i), ScreenStyle::BodySize, kCardLabelColor);
        w.newBadges[at]->SetText("NEW!");
        w.valueLabels[at] =
            &CardLabel(*w.root, "Value" + std::to_string(i), ScreenStyle::BodySize, kCardLabelColor);
    }
    // The corner buttons lie over the whole-screen controls, so a press on them is theirs.
    w.skipButton = &CornerButton(*w.root, "Skip", "Skip");
    w.closeButton = &CornerButton(*w.root, "Close", "Close");
    w.tapToOpenCardPackButton->SetActive(false);
    w.tapToRevealCardButton->SetActive(false);
    w.skipButton->SetActive(false);
    w.closeButton->SetActive(false);
    // Blocker and instructions keep their own active state, so turning on the root brings up those
    // two while the buttons, total and card labels wait to be switched on.
    w.root->SetActive(false);
    return w;
}

} // namespace qm
