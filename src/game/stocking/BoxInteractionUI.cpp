/*
 * Puts the controls for a carried box on the screen and keeps them in step with the carrying unit.
 * Awake builds the widgets hidden, and Start wires them both ways: clicks and presses become calls
 * on the unit, and its events decide which buttons show and what the count says. The screen keeps
 * no state of its own about the box but asks the unit again at each event. OnDestroy cuts the
 * subscriptions and then removes the widgets.
 */
#include "game/stocking/BoxInteractionUI.hpp"

#include "game/core/ActionButton.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr float kButtonHeight = kActionButtonSize.y;
constexpr float kGap = 24.0f;
constexpr float kMargin = 60.0f;
// One row is a button's height h plus the gap. With the margin added in AddButton, the rows start
// at 60, h + 84, 2h + 108 and 3h + 132 from the bottom.
constexpr float kBoxButtonRow = kButtonHeight + kGap;
} // namespace

std::string BoxInteractionUI::CountText(int count) {
    // Zero and below read as the empty text; from 1 up the number goes into the pattern.
    return count <= 0 ? std::string(kEmptyText) : FormatText(kCountPattern, {count});
}

void BoxInteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("BoxInteractionUI");
    root_->StretchToParent();
    root_->SetRaycastTarget(false);
    // Low on the right where the thumb rests: place above take above open/close above throw.
    placeButton_ = &AddButton("Place", "Place", 3.0f * kBoxButtonRow);
    takeButton_ = &AddButton("Take", "Take", 2.0f * kBoxButtonRow);
    // Open and Close share one row, because SyncOpenClose shows exactly one of them at a time.
    openButton_ = &AddButton("Open", "Open", kBoxButtonRow);
    closeButton_ = &AddButton("Close", "Close", kBoxButtonRow);
    throwButton_ = &AddButton("Throw", "Throw", 0.0f);

    auto& message = root_->AddChild<Image>("Message");
    message.SetAnchor({0.5f, 1.0f});
    message.SetPivot({0.5f, 1.0f});
    message.SetAnchoredPosition({0.0f, -140.0f});
    message.SetSize({420.0f, 70.0f});
    message.SetColor(ScreenStyle::Panel);
    message.SetCornerRadius(ScreenStyle::CornerRadius);
    message.SetRaycastTarget(false);
    interactionMessageText_ = &message.AddChild<Label>("Text");
    interactionMessageText_->StretchToParent(10.0f);
    interactionMessageText_->SetFontSize(ScreenStyle::BodySize);
    interactionMessageText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);

    // Place and Take wait for an aimed slot, so they start hidden on their own and not just
    // through the root.
    placeButton_->SetActive(false);
    takeButton_->SetActive(false);
    root_->SetActive(false);
}

Button& BoxInteractionUI::AddButton(const char* name, const char* text, float y) {
    // Anchored to the bottom right corner, so the margin is negative in x and positive in y.
    return AddActionButton(*root_, name, text, {1.0f, 0.0f}, {-kMargin, kMargin + y});
}

void BoxInteractionUI::Start() {
    // Without a carrying unit nothing is wired and the root stays hidden.
    if (BoxInteraction* unit = BoxInteraction::Instance()) {
        BindButtons(*unit);
        Bind(*unit);
    }
}

void BoxInteractionUI::BindButtons(BoxInteraction& unit) {
    // The handlers keep this raw pointer and live as long as the subscriptions, so the unit must
    // outlast any click or press that can still arrive.
    BoxInteraction* u = &unit;
    subscriptions_.push_back(throwButton_->OnClick.Subscribe([u] { u->ThrowBox(); }));
    subscriptions_.push_back(openButton_->OnClick.Subscribe([u] { u->OpenBox(); }));
    subscriptions_.push_back(closeButton_->OnClick.Subscribe([u] { u->CloseBox(); }));
    // Press-and-hold: the unit repeats while the control is down.
    subscriptions_.push_back(
        placeButton_->OnPress.Subscribe([u](const PointerEvent&) { u->CheckForPlaceItem(); }));
    subscriptions_.push_back(
        placeButton_->OnRelease.Subscribe([u](const PointerEvent&) { u->StopPlaceItem(); }));
    subscriptions_.push_back(
        takeButton_->OnPress.Subscribe([u](const PointerEvent&) { u->CheckForTakeItem(); }));
    subscriptions_.push_back(
        takeButton_->OnRelease.Subscribe([u](const PointerEvent&) { u->StopTakeItem(); }));
}

void BoxInteractionUI::Bind(BoxInteraction& unit) {
    subscriptions_.push_back(unit.OnInteractionStarted.Subscribe([this](Interaction&) {
        // Synced before the root is shown, so the lid button and the count already match the new
        // box when they appear.
        SyncOpenClose();
        SyncCount();
        root_->SetActive(true);
    }));
    subscriptions_.push_back(unit.OnInteractionEnd.Subscribe([this](Interaction&) {
        // Hidden one by one as well as through the root; otherwise showing the root for the next
        // box would bring them back before any slot is aimed.
        placeButton_->SetActive(false);
        takeButton_->SetActive(false);
        root_->SetActive(false);
    }));
    // The lid may be worked by a key as well as by these buttons: they follow the box.
    subscriptions_.push_back(unit.OnLidChanged.Subscribe([this] { SyncOpenClose(); }));
    subscriptions_.push_back(unit.OnDisplaySlotInteractionStarted.Subscribe([this] { SyncPlaceTake(); }));
    subscriptions_.push_back(unit.OnDisplaySlotInteractionEnded.Subscribe([this] {
        placeButton_->SetActive(false);
        takeButton_->SetActive(false);
    }));
    subscriptions_.push_back(
        unit.OnStorageSlotInteractionStarted.Subscribe([this] { placeButton_->SetActive(true); }));
    subscriptions_.push_back(
        unit.OnStorageSlotInteractionEnded.Subscribe([this] { placeButton_->SetActive(false); }));
    // Each move changes both box and slot, so both directions refresh everything: placing the last
    // item hides Place, taking the last one from the slot hides Take.
    const auto moved = [this] {
        SyncPlaceTake();
        SyncCount();
    };
    subscriptions_.push_back(unit.OnProductPlaced.Subscribe(moved));
    subscriptions_.push_back(unit.OnProductTaken.Subscribe(moved));
}

void BoxInteractionUI::OnDestroy() {
    // Cleared first, because the handlers use the widgets that are destroyed next.
    subscriptions_.clear();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

bool BoxInteractionUI::IsShown() const {
    return root_ != nullptr && root_->ActiveInHierarchy();
}

void BoxInteractionUI::SyncOpenClose() {
    const BoxInteraction* unit = BoxInteraction::Instance();
    const bool open = unit != nullptr && unit->IsBoxOpen();
    openButton_->SetActive(!open);
    closeButton_->SetActive(open);
}

void BoxInteractionUI::SyncPlaceTake() {
    const BoxInteraction* unit = BoxInteraction::Instance();
    if (unit == nullptr || !unit->IsBoxOpen()) {
        return;
    }
    // Place needs something in the box and Take something on the slot. A full box is not tested
    // here: Take stays up, and TakeItem refuses with a message.
    placeButton_->SetActive(!unit->IsBoxEmpty());
    takeButton_->SetActive(!unit->IsDisplaySlotEmpty());
}

void BoxInteractionUI::SyncCount() {
    const BoxInteraction* unit = BoxInteraction::Instance();
    // Without a unit the count is 0, which CountText turns into the empty text.
    interactionMessageText_->SetText(CountText(unit != nullptr ? unit->GetProductCountInBox() : 0));
}

} // namespace qm
