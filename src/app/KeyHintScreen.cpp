/*
 * Builds a help card on the canvas and takes it away again. Awake lays out the panel, the title,
 * one pair of labels per entry of kRows and the button. Update hides the card while the loading
 * screen is up and afterwards counts the time it has been shown. The button, the leave control and
 * the time limit all end in Dismiss, which fades the card and then deactivates it. The widgets
 * belong to the canvas, so OnDestroy removes them there.
 */
#include "app/KeyHintScreen.hpp"

#include "game/feedback/LoadingUI.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "render/ControlState.hpp"

namespace qm {

namespace {
// Keys first, then the fingers and the gamepad.
constexpr const char* kRows[][2] = {
    {"W A S D / arrows", "walk"},
    {"Mouse", "look around"},
    {"Click / E", "use what the cross is on"},
    {"Hold click / E, right button", "hold: lift, pick up"},
    {"Esc", "leave; a lifted piece goes back"},
    {"Tab", "free the mouse for buttons"},
    {"Box: hold click / right", "stock / take; F open, G throw"},
    {"Moving: click / right, R", "set down / turn; G throw"},
    {"Wheel", "scroll a list"},
    {"Touch: right / left half", "look / walk"},
    {"Gamepad sticks", "walk and look"},
    {"Gamepad A / X / B", "use / hold / leave"},
};
constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
// The rows share a card of one height, so it stays clear of the clock and the speed button at
// the top, and its bottom (with "Got it") stays where it always was.
constexpr float kRowsHeight = 480.0f;
// The 12 rows share 480 units, 40 each. A further row makes all of them lower and leaves the
// card's size alone.
constexpr float kRowHeight = kRowsHeight / static_cast<float>(kRowCount);
constexpr glm::vec2 kPanelSize{800.0f, 204.0f + kRowsHeight};
constexpr float kBottomBelowMiddle = 286.0f;
constexpr float kKeyColumn = 350.0f;
constexpr const char* kKeyColor = "#FFD27A";
} // namespace

KeyHintScreen::KeyHintScreen(Canvas& canvas, const ControlState& controls)
    : canvas_(canvas), controls_(controls) {}

void KeyHintScreen::Awake() {
    root_ = &canvas_.AddChild<FadeGroup>("KeyHint");
    root_->SetAnchor({1.0f, 0.5f});
    root_->SetPivot({1.0f, 0.5f});
    // The pivot is the card's middle, so this fixes the bottom edge: the height is 204 + 480 =
    // 684, the middle sits at 342 - 286 = 56, and the bottom at 56 - 342 = -286 whatever the
    // height.
    root_->SetAnchoredPosition({-40.0f, kPanelSize.y * 0.5f - kBottomBelowMiddle});
    root_->SetSize(kPanelSize);

    auto& panel = root_->AddChild<Image>("Panel");
    panel.StretchToParent();
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetBorder(2.0f, ScreenStyle::PanelBorder);
    panel.SetRaycastTarget(true); // presses on the card do not turn the view

    auto& title = panel.AddChild<Label>("Title", "Welcome to your shop");
    title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetAnchoredPosition({0.0f, -28.0f});
    title.SetSize({-64.0f, 60.0f});
    title.SetFontSize(ScreenStyle::TitleSize);
    title.SetBold(true);

    // The centre of the first row, measured down from the panel's top. With 40 per row the last
    // centre is -112 - 11 * 40 = -552 and that row ends at -572, just above the button, whose top
    // is at -684 + 30 + 72 = -582.
    float y = -112.0f;
    for (const auto& row : kRows) {
        AddRow(y, row[0], row[1]);
        y -= kRowHeight;
    }

    auto& button = panel.AddChild<Button>("GotIt");
    button.SetAnchor({0.5f, 0.0f});
    button.SetPivot({0.5f, 0.0f});
    button.SetAnchoredPosition({0.0f, 30.0f});
    button.SetSize({260.0f, 72.0f});
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetRaycastTarget(true);
    button.SetText("Got it");
    gotIt_ = button.OnClick.Subscribe([this] { Dismiss(); });
}

void KeyHintScreen::AddRow(float y, const char* keys, const char* action) {
    // Looked up by name and not checked, so Awake must add the panel under this name before the
    // first row.
    Widget& panel = *root_->Find("Panel");
    auto& key =
        panel.AddChild<Label>("Keys", std::string("<color=") + kKeyColor + "><b>" + keys + "</b></color>");
    key.SetAnchor({0.0f, 1.0f});
    key.SetPivot({0.0f, 0.5f});
    key.SetAnchoredPosition({40.0f, y});
    key.SetSize({kKeyColumn, kRowHeight});
    key.SetFontSize(ScreenStyle::BodySize);
    auto& what = panel.AddChild<Label>("Action", action);
    what.SetAnchor({0.0f, 1.0f});
    what.SetPivot({0.0f, 0.5f});
    // The keys take 40 to 390 across; the action starts at 410 and is 800 - 350 - 90 = 360 wide,
    // ending 30 short of the card's edge.
    what.SetAnchoredPosition({kKeyColumn + 60.0f, y});
    what.SetSize({kPanelSize.x - kKeyColumn - 90.0f, kRowHeight});
    what.SetFontSize(ScreenStyle::BodySize);
}

// False from the moment of dismissal, even though the card is still fading out.
bool KeyHintScreen::Showing() const {
    return root_ != nullptr && root_->ActiveSelf() && !dismissed_;
}

// Safe to repeat: Update calls it every frame once the time is up, and only the first call starts
// a fade.
void KeyHintScreen::Dismiss() {
    if (dismissed_ || root_ == nullptr) {
        return;
    }
    dismissed_ = true;
    // The button takes no more presses during the fade.
    root_->SetInteractable(false);
    // The callback holds the widget and not this component. OnDestroy cancels the fade before
    // destroying the widget, so the callback cannot reach a dead one.
    FadeGroup* root = root_;
    root_->FadeTo(GetScene().GetScheduler(), 0.0f, kFadeSeconds).OnComplete([root] {
        root->SetActive(false);
    });
}

void KeyHintScreen::Start() {
    loading_ = GetScene().FindComponent<LoadingUI>();
}

void KeyHintScreen::Update(float dt) {
    // The keys are shown to a player who can see the store, not over the loading screen.
    const bool waiting = loading_ != nullptr && loading_->IsLoading();
    // After dismissal the fade's callback decides when the card goes inactive, so it is left alone
    // here.
    if (!dismissed_) {
        root_->SetActive(!waiting);
    }
    // Returning before the count keeps loading time out of the 45 seconds, and a leave press
    // during loading does not dismiss the card.
    if (waiting) {
        return;
    }
    shownFor_ += dt;
    if (controls_.leave || shownFor_ > kShowSeconds) {
        Dismiss();
    }
}

void KeyHintScreen::OnDestroy() {
    gotIt_.Reset();
    if (root_ != nullptr) {
        GetScene().GetScheduler().CancelTarget(root_);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

} // namespace qm
