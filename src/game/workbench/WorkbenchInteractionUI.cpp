/*
 * Builds the panel from which the player bundles cards, and keeps it in step with the workbench
 * mode. Awake makes the widgets, loads the sliders and leaves the screen off; Start then wires the
 * sliders, the buttons and the mode's start and end events, so the mode must exist by the time
 * Start runs. From there the mode drives visibility through Show and Hide, while the bundle button
 * reads the sliders and passes their values to the mode. The screen turns itself off early when
 * packing begins, and Hide later brings the other layers back.
 */
#include "game/workbench/WorkbenchInteractionUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/core/signals/DaySummaryHidden.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/player/PlayerController.hpp"
#include "game/workbench/WorkbenchInteraction.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"

namespace qm {

namespace {
constexpr float kEdge = 40.0f;
constexpr float kSliderRow = 84.0f;
constexpr float kTop = -36.0f;
constexpr float kPanelWidth = 960.0f;
// Room for three slider rows plus margins and buttons: 40 + 3 * 84 + 120 = 412.
constexpr float kPanelHeight = 40.0f + 3 * kSliderRow + 120.0f;
constexpr float kCaptionWidth = 330.0f;
constexpr float kSliderWidth = 370.0f;
constexpr float kValueWidth = 160.0f;
constexpr glm::vec2 kButtonSize{260.0f, 72.0f};
constexpr glm::vec4 kCaptionColor{0.8f, 0.85f, 0.92f, 1.0f};

// Anchor and pivot are both the top left corner, so x runs right and y must be negative to go down
// the panel. The label is 20 shorter than the row step, 64 against 84, which leaves a gap between
// rows.
Label& AddText(Widget& panel, const char* name, float x, float width, float y, HorizontalAlign align) {
    auto& label = panel.AddChild<Label>(name);
    label.SetAnchor({0.0f, 1.0f});
    label.SetPivot({0.0f, 1.0f});
    label.SetAnchoredPosition({x, y});
    label.SetSize({width, kSliderRow - 20.0f});
    label.SetFontSize(ScreenStyle::BodySize);
    label.SetAlignment(align, VerticalAlign::Middle);
    return label;
}
} // namespace

void WorkbenchInteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("WorkbenchInteractionUI");
    root_->StretchToParent();
    auto& panel = root_->AddChild<Image>("WorkbenchPanel");
    panel.SetAnchor({0.5f, 0.0f});
    panel.SetPivot({0.5f, 0.0f});
    panel.SetAnchoredPosition({0.0f, kEdge});
    panel.SetSize({kPanelWidth, kPanelHeight});
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetBorder(2.0f, ScreenStyle::PanelBorder);
    panel_ = &panel;
    cardsToBundleSlider_ =
        &AddSliderRow(panel, "CardsToBundle", "Cards to bundle", 0, cardsToBundleValueText_);
    maxPriceSlider_ = &AddSliderRow(panel, "MaxPrice", "Highest card value", 1, maxPriceValueText_);
    minCardsToKeepSlider_ =
        &AddSliderRow(panel, "MinCardsToKeep", "Copies to keep", 2, minCardsToKeepValueText_);
    // For each slider the range goes in before the start value, so the value is set against the
    // range it belongs to.
    cardsToBundleSlider_->SetWholeNumbers(true);
    cardsToBundleSlider_->SetRange(kCardsToBundleMin, kCardsToBundleMax);
    cardsToBundleSlider_->SetValueWithoutNotify(kCardsToBundleStart);
    maxPriceSlider_->SetRange(kMaxPriceMin, kMaxPriceMax);
    maxPriceSlider_->SetValueWithoutNotify(kMaxPriceStart);
    minCardsToKeepSlider_->SetWholeNumbers(true);
    minCardsToKeepSlider_->SetRange(kMinCardsToKeepMin, kMinCardsToKeepMax);
    minCardsToKeepSlider_->SetValueWithoutNotify(kMinCardsToKeepStart);
    // The start values were set without notifying, and nothing is subscribed yet. Calling the
    // handlers by hand puts those values in the texts; otherwise they would appear only once a
    // slider moved.
    CardsToBundle(cardsToBundleSlider_->Value());
    MaxPrice(maxPriceSlider_->Value());
    MinCardsToKeep(minCardsToKeepSlider_->Value());
    // Half a button plus 20 to either side of the centre: x is -150 and 150, which leaves 40
    // between the two 260-wide buttons.
    bundleCardsButton_ = &AddButton(panel, "BundleCards", kBundleText, -0.5f * kButtonSize.x - 20.0f);
    leaveButton_ = &AddButton(panel, "Leave", kLeaveText, 0.5f * kButtonSize.x + 20.0f);
    root_->SetActive(false);
}

// Lays out caption, slider and value side by side and returns the slider; the value label goes out
// through valueText. Rows count down from the top: row 0 sits at y = -36, row 2 at -36 - 2 * 84 =
// -204.
Slider& WorkbenchInteractionUI::AddSliderRow(Widget& panel, const char* name, const char* caption, int row,
                                             Label*& valueText) {
    const float y = kTop - static_cast<float>(row) * kSliderRow;
    // Centres the three columns: 960 - 330 - 370 - 160 leaves 100, so 50 on either side.
    const float left = 0.5f * (kPanelWidth - kCaptionWidth - kSliderWidth - kValueWidth);
    Label& title = AddText(panel, caption, left, kCaptionWidth, y, HorizontalAlign::Left);
    title.SetText(caption);
    title.SetColor(kCaptionColor);
    auto& slider = panel.AddChild<Slider>(std::string(name) + "Slider");
    slider.SetAnchor({0.0f, 1.0f});
    slider.SetPivot({0.0f, 1.0f});
    // Going 12 down centres the 40-high slider on the 64-high labels beside it.
    slider.SetAnchoredPosition({left + kCaptionWidth, y - 12.0f});
    slider.SetSize({kSliderWidth, 40.0f});
    valueText = &AddText(panel, (std::string(name) + "ValueText").c_str(),
                         left + kCaptionWidth + kSliderWidth, kValueWidth, y, HorizontalAlign::Right);
    valueText->SetBold(true);
    return slider;
}

Button& WorkbenchInteractionUI::AddButton(Widget& panel, const char* name, const char* text, float x) {
    auto& button = panel.AddChild<Button>(name);
    button.SetAnchor({0.5f, 0.0f});
    button.SetPivot({0.5f, 0.0f});
    button.SetAnchoredPosition({x, 28.0f});
    button.SetSize(kButtonSize);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text).SetFontSize(ScreenStyle::ButtonSize);
    return button;
}

// The handlers capture this, so their subscriptions are kept for OnDestroy to drop.
void WorkbenchInteractionUI::Start() {
    subscriptions_.push_back(
        cardsToBundleSlider_->OnValueChanged.Subscribe([this](float v) { CardsToBundle(v); }));
    subscriptions_.push_back(maxPriceSlider_->OnValueChanged.Subscribe([this](float v) { MaxPrice(v); }));
    subscriptions_.push_back(
        minCardsToKeepSlider_->OnValueChanged.Subscribe([this](float v) { MinCardsToKeep(v); }));
    subscriptions_.push_back(bundleCardsButton_->OnClick.Subscribe([this] { BundleCards(); }));
    // The mode is looked up at the click, so a click without one does nothing. While a box is
    // being packed, Leave itself returns without effect.
    subscriptions_.push_back(leaveButton_->OnClick.Subscribe([] {
        if (WorkbenchInteraction* unit = WorkbenchInteraction::Instance()) {
            unit->Leave();
        }
    }));
    // Looked up just once: with no mode at this point Show would never run, as it has no other
    // caller.
    if (WorkbenchInteraction* unit = WorkbenchInteraction::Instance()) {
        subscriptions_.push_back(unit->OnInteractionStarted.Subscribe([this](Interaction&) { Show(); }));
        subscriptions_.push_back(unit->OnInteractionEnd.Subscribe([this](Interaction&) { Hide(); }));
    }
}

void WorkbenchInteractionUI::BundleCards() {
    WorkbenchInteraction* unit = WorkbenchInteraction::Instance();
    if (unit == nullptr) {
        return;
    }
    const int cardsToBundle = static_cast<int>(cardsToBundleSlider_->Value());
    const int minCardsToKeep = static_cast<int>(minCardsToKeepSlider_->Value());
    // A refusal, such as too few spare cards, leaves the screen up so the sliders can be changed
    // and the button pressed again.
    if (unit->BundleCards(cardsToBundle, maxPriceSlider_->Value(), minCardsToKeep)) {
        // Packing: the screen goes, the controls stay away until the player stands up.
        root_->SetActive(false);
    }
}

void WorkbenchInteractionUI::CardsToBundle(float value) {
    cardsToBundleValueText_->SetText(FormatFloat(value));
}

// Two decimals, so the start value of 1 reads $1.00.
void WorkbenchInteractionUI::MaxPrice(float value) {
    maxPriceValueText_->SetText(FormatText(kMaxPriceFormat, {value}));
}

void WorkbenchInteractionUI::MinCardsToKeep(float value) {
    minCardsToKeepValueText_->SetText(FormatFloat(value));
}

void WorkbenchInteractionUI::Show() {
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Hide();
    }
    // The camera is taken over: a look drag in progress must not keep turning it.
    if (PlayerController* player = PlayerController::Instance()) {
        player->StopRotateCam();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->Hide();
    }
    GetScene().Signals().Raise(DaySummaryHidden{true});
    root_->SetActive(true);
}

// Undoes Show. After a packing the root is already off, but the other layers have stayed hidden
// until this call.
void WorkbenchInteractionUI::Hide() {
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Show();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->Show();
    }
    GetScene().Signals().Raise(DaySummaryHidden{false});
    root_->SetActive(false);
}

// False before Awake and after OnDestroy, when there is no root, and also when a parent of the
// root is inactive.
bool WorkbenchInteractionUI::IsShown() const {
    return root_ != nullptr && root_->ActiveInHierarchy();
}

// The handlers go first, since they use the widgets destroyed next. Clearing root_ makes IsShown
// answer false from then on.
void WorkbenchInteractionUI::OnDestroy() {
    subscriptions_.clear();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

} // namespace qm
