/*
 * Builds the interaction widgets under one root, then lets the dispatcher's events decide which of
 * them are visible. Awake creates everything with the hint and the buttons hidden, and Start looks
 * up the dispatcher and connects both directions: its events show, hide and fill widgets, and
 * presses and clicks on the buttons call back into it. No handler decides by itself what a press
 * does; it only forwards the press. All the connections live in subscriptions_, which has to be
 * emptied before the widgets go.
 */
#include "game/player/InteractionUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/player/InteractionController.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec2 kControlSize{170.0f, 170.0f};
constexpr glm::vec4 kRingColor{1.0f, 0.86f, 0.35f, 0.9f};
} // namespace

InteractionUI::InteractionUI(Canvas& canvas) : canvas_(canvas) {}

Button& InteractionUI::AddButton(const char* name, const char* text, glm::vec2 at) {
    // Anchor and pivot are both the lower right corner, so at counts from there: {-60, 240} puts
    // the button's right edge 60 units in from the right and its bottom edge 240 up. The button
    // starts hidden and waits for an event to show it.
    auto& button = root_->AddChild<Button>(name);
    button.SetAnchor({1.0f, 0.0f});
    button.SetPivot({1.0f, 0.0f});
    button.SetAnchoredPosition(at);
    button.SetSize({220.0f, 90.0f});
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text);
    button.SetActive(false);
    return button;
}

void InteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("Interaction");
    root_->StretchToParent();

    // The hint sits low and right of the centre, never over it.
    hint_ = &root_->AddChild<Image>("Hint");
    hint_->SetAnchor({0.5f, 0.5f});
    hint_->SetPivot({0.0f, 0.5f});
    hint_->SetAnchoredPosition({90.0f, -120.0f});
    hint_->SetSize({420.0f, 70.0f});
    hint_->SetColor(ScreenStyle::Panel);
    static_cast<Image*>(hint_)->SetCornerRadius(ScreenStyle::CornerRadius);
    hint_->SetRaycastTarget(false);
    hintText_ = &hint_->AddChild<Label>("Text");
    hintText_->StretchToParent(10.0f);
    hintText_->SetFontSize(ScreenStyle::BodySize);
    hint_->SetActive(false);

    interactControl_ = &AddButton("InteractControl", "Use", {-60.0f, 240.0f});
    interactControl_->SetSize(kControlSize);
    // Half of the 170 unit width gives a radius of 85, which turns the square control into a
    // circle for the radial ring to follow.
    interactControl_->SetCornerRadius(kControlSize.x * 0.5f);
    holdToInteractFillImage_ = &interactControl_->AddChild<Image>("HoldRing");
    holdToInteractFillImage_->StretchToParent(-10.0f);
    holdToInteractFillImage_->SetFillMethod(FillMethod::Radial);
    holdToInteractFillImage_->SetFillAmount(0.0f);
    holdToInteractFillImage_->SetColor(kRingColor);
    // The ring is a child lying over the control, so it must not catch the pointer or the press
    // would miss the control.
    holdToInteractFillImage_->SetRaycastTarget(false);

    // Open and Close share one place on the screen. SyncOpenClose shows at most one of them, so
    // they never overlap.
    openButton_ = &AddButton("Open", "Open", {-60.0f, 440.0f});
    closeButton_ = &AddButton("Close", "Close", {-60.0f, 440.0f});
    setPriceButton_ = &AddButton("SetPrice", "Set Price", {-300.0f, 240.0f});
    takeButton_ = &AddButton("Take", "Take", {-300.0f, 350.0f});
}

void InteractionUI::Start() {
    // A scene without the dispatcher (a screen tried on its own) has nothing to show or press.
    dispatcher_ = InteractionController::Instance();
    if (dispatcher_ == nullptr) {
        return;
    }
    Subscribe(*dispatcher_);
    SubscribeSlots(*dispatcher_);
    BindButtons(*dispatcher_);
}

void InteractionUI::Subscribe(InteractionController& dispatcher) {
    subscriptions_.push_back(dispatcher.OnInteractionStarted.Subscribe([this] { ShowLookedAt(); }));
    subscriptions_.push_back(dispatcher.OnInteractionEnded.Subscribe([this] { HideAll(); }));
    // Once the object is used, the hint and the control go, but the open and close buttons stay
    // until the interaction ends or SyncOpenClose runs again.
    subscriptions_.push_back(dispatcher.OnInteracted.Subscribe([this] {
        hint_->SetActive(false);
        interactControl_->SetActive(false);
    }));
    subscriptions_.push_back(dispatcher.OnHoldToInteract.Subscribe(
        [this](float progress) { holdToInteractFillImage_->SetFillAmount(progress); }));
    subscriptions_.push_back(dispatcher.OnAnimatableInteract.Subscribe([this] { SyncOpenClose(); }));
}

void InteractionUI::SubscribeSlots(InteractionController& dispatcher) {
    InteractionController* d = &dispatcher;
    // A personal display has no price to set, so only the take button can appear there.
    subscriptions_.push_back(dispatcher.OnDisplaySlotInteractionStarted.Subscribe([this, d] {
        setPriceButton_->SetActive(!d->IsPersonalDisplay());
        ShowTake(d->CanTakeFromDisplaySlot());
    }));
    // Ending the look at a slot, setting its price and taking its product all finish with the same
    // step, so one handler serves the three events.
    for (Event<>* hide : {&dispatcher.OnDisplaySlotInteractionEnded, &dispatcher.OnDisplaySlotSetPrice,
                          &dispatcher.OnProductTaken}) {
        subscriptions_.push_back(hide->Subscribe([this] { HideSlotButtons(); }));
    }
}

void InteractionUI::BindButtons(InteractionController& dispatcher) {
    InteractionController* d = &dispatcher;
    // Press and release are bound separately instead of a click, because the dispatcher needs both
    // ends of a hold.
    subscriptions_.push_back(
        interactControl_->OnPress.Subscribe([d](const PointerEvent&) { d->CheckForHoldToInteract(); }));
    subscriptions_.push_back(
        interactControl_->OnRelease.Subscribe([d](const PointerEvent&) { d->ReleaseHoldToInteract(); }));
    subscriptions_.push_back(openButton_->OnClick.Subscribe([d] { d->OpenAnimation(); }));
    subscriptions_.push_back(closeButton_->OnClick.Subscribe([d] { d->CloseAnimation(); }));
    subscriptions_.push_back(setPriceButton_->OnClick.Subscribe([d] { d->SetPrice(); }));
    subscriptions_.push_back(takeButton_->OnClick.Subscribe([d] { d->TakeProduct(); }));
}

void InteractionUI::HideSlotButtons() {
    setPriceButton_->SetActive(false);
    takeButton_->SetActive(false);
}

void InteractionUI::ShowTake(bool canTake) {
    takeButton_->SetActive(canTake && dispatcher_->CanHoldSingleProducts());
}

void InteractionUI::OnDestroy() {
    // The handlers capture this and use the widgets, so they are disconnected before the root is
    // destroyed.
    subscriptions_.clear();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

void InteractionUI::ShowLookedAt() {
    const IInteractable* looked = dispatcher_->GetInteractableObject();
    // With nothing looked at, the widgets keep the state they had; hiding them is left to HideAll.
    if (looked == nullptr) {
        return;
    }
    interactControl_->SetActive(true);
    hintText_->SetText(looked->GetInteractionText());
    hint_->SetActive(true);
    ShowTake(dispatcher_->CanTakeProductFromBox());
    SyncOpenClose();
}

void InteractionUI::HideAll() {
    hint_->SetActive(false);
    interactControl_->SetActive(false);
    openButton_->SetActive(false);
    closeButton_->SetActive(false);
}

void InteractionUI::SyncOpenClose() {
    const InteractionController& dispatcher = *dispatcher_;
    const IInteractable* looked = dispatcher.GetInteractableObject();
    const IAnimatable* door = dispatcher.GetAnimatableObject();
    // The null test on door is part of this flag, so the short circuit below keeps IsOpen from
    // being called on null. A closed door gives Open shown and Close hidden; an object that is not
    // animatable hides both.
    const bool animatable = looked != nullptr && looked->IsAnimatable() && door != nullptr;
    openButton_->SetActive(animatable && !door->IsOpen());
    closeButton_->SetActive(animatable && door->IsOpen());
}

} // namespace qm
