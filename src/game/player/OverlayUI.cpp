/*
 * Keeps the permanent buttons and the crosshair in step with the game and turns button clicks into
 * actions. Awake builds the widgets, Start connects the clicks and the dispatcher's mode event,
 * and Update polls what has no event here: whether a screen takes the pointer and whether a
 * computer stands. The PC and album buttons go through the dispatcher like a tap in the world,
 * while the settings button opens its screen directly. Hiding, sliding and locking are separate
 * states, so undoing one leaves the others as they were.
 */
#include "game/player/OverlayUI.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/player/IComputerShortcut.hpp"
#include "game/player/InputScheme.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/MovementUI.hpp"
#include "platform/Easing.hpp"
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec2 kButtonSize{150.0f, 80.0f};
constexpr float kGap = 16.0f;
constexpr float kMargin = 30.0f;
// The money, energy and level badges fill the corner above; the buttons line up under them.
constexpr float kTop = 300.0f;
constexpr float kCrossArm = 22.0f; // canvas units end to end
constexpr float kCrossWidth = 3.0f;
constexpr glm::vec4 kCrossColor{1.0f, 1.0f, 1.0f, 0.85f};

// Hands the dispatcher an object and uses it, as a tap on it would.
void UseAtOnce(IInteractable& object) {
    InteractionController* dispatcher = InteractionController::Instance();
    // While an interaction runs the request is dropped, so a button cannot swap the object out
    // from under it.
    if (dispatcher == nullptr || dispatcher->InInteraction()) {
        return;
    }
    dispatcher->SetInteractable(&object);
    dispatcher->Interact(InteractType::Tap);
}
} // namespace

void OverlayUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("Overlay");
    root_->StretchToParent();
    root_->SetRaycastTarget(false);
    topLeftRT_ = &root_->AddChild<Widget>("TopLeft");
    topLeftRT_->SetAnchor({0.0f, 1.0f});
    topLeftRT_->SetPivot({0.0f, 1.0f});
    topLeftRT_->SetAnchoredPosition({0.0f, 0.0f});
    // Wide enough for three buttons with their gaps and the left margin: 3 * (150 + 16) + 30 = 528
    // units, by 300 + 80 = 380 high.
    topLeftRT_->SetSize({3.0f * (kButtonSize.x + kGap) + kMargin, kTop + kButtonSize.y});
    topLeftRT_->SetRaycastTarget(false);
    computerStoreButton_ = &AddButton("ComputerStore", "PC", 0.0f);
    albumButton_ = &AddButton("Album", "Album", kButtonSize.x + kGap);
    settingsButton_ = &AddButton("Settings", "Settings", 2.0f * (kButtonSize.x + kGap));
    // Each button waits for its target: Update shows the PC button, SetAlbum the album button and
    // SetSettingsScreen the settings button.
    computerStoreButton_->SetActive(false);
    albumButton_->SetActive(false);
    settingsButton_->SetActive(false);
    AddCrosshair();
}

void OverlayUI::AddCrosshair() {
    crosshair_ = &root_->AddChild<Widget>("Crosshair");
    crosshair_->SetAnchor({0.5f, 0.5f});
    crosshair_->SetPivot({0.5f, 0.5f});
    crosshair_->SetSize({kCrossArm, kCrossArm});
    // Drawn only: a press on the middle of the view must reach the world beneath.
    crosshair_->SetRaycastTarget(false);
    // Two bars make the cross, one 22 by 3 lying and one 3 by 22 standing, both centred on the
    // same point.
    for (const glm::vec2 size : {glm::vec2(kCrossArm, kCrossWidth), glm::vec2(kCrossWidth, kCrossArm)}) {
        auto& bar = crosshair_->AddChild<Image>("Bar");
        bar.SetAnchor({0.5f, 0.5f});
        bar.SetPivot({0.5f, 0.5f});
        bar.SetSize(size);
        bar.SetColor(kCrossColor);
        bar.SetRaycastTarget(false);
    }
}

Button& OverlayUI::AddButton(const char* name, const char* text, float x) {
    auto& button = topLeftRT_->AddChild<Button>(name);
    button.SetAnchor({0.0f, 1.0f});
    button.SetPivot({0.0f, 1.0f});
    // x is the offset within the row, without the margin: the album button's 166 lands at 196. The
    // top anchor makes downwards negative, hence -kTop.
    button.SetAnchoredPosition({kMargin + x, -kTop});
    button.SetSize(kButtonSize);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text).SetFontSize(ScreenStyle::BodySize);
    return button;
}

void OverlayUI::Start() {
    subscriptions_.push_back(computerStoreButton_->OnClick.Subscribe([this] { OpenComputerStore(); }));
    subscriptions_.push_back(albumButton_->OnClick.Subscribe([this] { OpenAlbum(); }));
    subscriptions_.push_back(settingsButton_->OnClick.Subscribe([this] { OpenSettings(); }));
    // Without a dispatcher the clicks stay connected, but UseAtOnce then does nothing; only the
    // settings button still has an effect.
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        subscriptions_.push_back(
            dispatcher->OnInInteractionChanged.Subscribe([this](bool running) { SetModeRunning(running); }));
    }
}

void OverlayUI::Update(float /*dt*/) {
    const bool walking =
        !InputScheme::ScreenTakesPointer(InteractionController::Instance(), MovementUI::Instance(), canvas_);
    // The active state is touched only when it changes, not on every frame.
    if (crosshair_->ActiveSelf() != walking) {
        crosshair_->SetActive(walking);
    }
    // Computers come and go with the furniture; the button follows whether one stands.
    const IComputerShortcut* computers = IComputerShortcut::Instance();
    const bool hasComputer = computers != nullptr && computers->ShortcutComputer() != nullptr;
    if (computerStoreButton_->ActiveSelf() != hasComputer) {
        computerStoreButton_->SetActive(hasComputer);
    }
}

void OverlayUI::OnDestroy() {
    subscriptions_.clear();
    if (root_ != nullptr) {
        // A running slide holds a bare pointer to the group and would move a destroyed widget, so
        // it is cancelled before the root goes.
        GetScene().GetScheduler().CancelTarget(topLeftRT_);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

// Locks the two buttons that need the dispatcher while it is busy. The settings button stays
// usable, since its screen opens without the dispatcher.
void OverlayUI::SetModeRunning(bool running) {
    computerStoreButton_->SetInteractable(!running);
    albumButton_->SetInteractable(!running);
}

// Call this only after Awake, since it needs the button to exist. Null hides the button again.
void OverlayUI::SetAlbum(IInteractable* album) {
    album_ = album;
    albumButton_->SetActive(album != nullptr);
}

void OverlayUI::SetSettingsScreen(Widget* settingsScreen) {
    settingsScreen_ = settingsScreen;
    settingsButton_->SetActive(settingsScreen != nullptr);
}

void OverlayUI::OpenComputerStore() {
    // The computer is asked for again at the click, because it may have gone since the last
    // Update.
    const IComputerShortcut* computers = IComputerShortcut::Instance();
    if (IInteractable* computer = computers != nullptr ? computers->ShortcutComputer() : nullptr) {
        UseAtOnce(*computer);
    }
}

void OverlayUI::OpenAlbum() {
    if (album_ != nullptr) {
        UseAtOnce(*album_);
    }
}

void OverlayUI::OpenSettings() {
    if (settingsScreen_ == nullptr) {
        return;
    }
    settingsScreen_->SetActive(true);
    Cue(GetScene(), AudioName::ButtonClick);
}

void OverlayUI::HideTopLeft() {
    topLeftRT_->SetActive(false);
}

void OverlayUI::ShowTopLeft() {
    topLeftRT_->SetActive(true);
}

void OverlayUI::MoveTopLeftOut() {
    SlideTopLeft(kTopLeftOutX, true);
}

void OverlayUI::MoveTopLeftIn() {
    // Zero is the x that Awake gave the group, so this brings it back to its resting place.
    SlideTopLeft(0.0f, false);
}

void OverlayUI::SlideTopLeft(float x, bool out) {
    Widget* group = topLeftRT_;
    Scheduler& scheduler = GetScene().GetScheduler();
    // A slide still running gives way to the new one, which starts from where the group is.
    scheduler.CancelTarget(group);
    // Only x is animated; y is read once and kept. A slide out interrupted at -150 returns from
    // -150 to 0 and still takes the full kSlideSeconds.
    const float y = group->AnchoredPosition().y;
    scheduler
        .Value(group->AnchoredPosition().x, x, kSlideSeconds,
               [group, y](float at) {
                   group->SetAnchoredPosition({at, y});
               })
        .SetEase(out ? Ease::InBack : Ease::OutBack)
        .SetTarget(group);
}

void OverlayUI::Hide() {
    root_->SetActive(false);
}

void OverlayUI::Show() {
    root_->SetActive(true);
}

} // namespace qm
