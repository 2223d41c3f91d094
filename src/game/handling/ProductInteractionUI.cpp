/*
 * Links the hand's state to the screen: clicks call into the ProductInteraction, and its events
 * decide which buttons show. Awake builds the widgets hidden and must run before Start, because
 * the bindings dereference those widgets. Start binds only if a ProductInteraction exists;
 * otherwise the panel stays hidden. After that, started and continued events show the panel, the
 * end event hides it, and Update refreshes the aim buttons in between.
 */
#include "game/handling/ProductInteractionUI.hpp"

#include "game/core/ActionButton.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/handling/ProductInteraction.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr float kButtonHeight = kActionButtonSize.y;
constexpr float kGap = 24.0f;
constexpr float kMargin = 60.0f;
// One row is a button height plus the gap, so whole multiples stack without overlap. With a height
// of 100, the rows would start 0, 124, 248 and 372 above the margin.
constexpr float kHandButtonRow = kButtonHeight + kGap;
} // namespace

std::string ProductInteractionUI::BundleValueText(float value) {
    return FormatText(kBundleValuePattern, {value});
}

void ProductInteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("ProductInteractionUI");
    root_->StretchToParent();
    root_->SetRaycastTarget(false);
    // Low on the right where the thumb rests: place above take above open/return above throw.
    placeButton_ = &AddButton("Place", "Place", 3.0f * kHandButtonRow);
    takeButton_ = &AddButton("Take", "Take", 2.0f * kHandButtonRow);
    // Open and Return share one row because they serve different items: a card is returned, while
    // a pack or a box of items is opened. ShowContinued sets each from its own test.
    openButton_ = &AddButton("Open", "Open", kHandButtonRow);
    returnButton_ = &AddButton("Return", "Return", kHandButtonRow);
    throwButton_ = &AddButton("Throw", "Throw", 0.0f);

    auto& message = root_->AddChild<Image>("Message");
    // Anchor and pivot both sit at the top centre, so the negative y puts the panel's top edge 140
    // units below the top of the screen area.
    message.SetAnchor({0.5f, 1.0f});
    message.SetPivot({0.5f, 1.0f});
    message.SetAnchoredPosition({0.0f, -140.0f});
    message.SetSize({520.0f, 70.0f});
    message.SetColor(ScreenStyle::Panel);
    message.SetCornerRadius(ScreenStyle::CornerRadius);
    message.SetRaycastTarget(false);
    message_ = &message;
    interactionMessageText_ = &message.AddChild<Label>("Text");
    interactionMessageText_->StretchToParent(10.0f);
    interactionMessageText_->SetFontSize(ScreenStyle::BodySize);
    interactionMessageText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    message_->SetActive(false);
    root_->SetActive(false);
}

// Buttons hang from the bottom right corner: the negative x moves them inwards, and y is counted
// upwards from the margin. Each starts inactive, so showing the root alone reveals none of them.
Button& ProductInteractionUI::AddButton(const char* name, const char* text, float y) {
    Button& button = AddActionButton(*root_, name, text, {1.0f, 0.0f}, {-kMargin, kMargin + y});
    button.SetActive(false);
    return button;
}

void ProductInteractionUI::Start() {
    if (ProductInteraction* unit = ProductInteraction::Instance()) {
        BindButtons(*unit);
        Bind(*unit);
        BindAim(*unit);
    }
}

void ProductInteractionUI::BindButtons(ProductInteraction& unit) {
    ProductInteraction* u = &unit;
    // OpenProduct has to run before IsOpening is read, since the flag tells whether this very
    // click started an opening. A refused open leaves the panel up.
    subscriptions_.push_back(openButton_->OnClick.Subscribe([this, u] {
        u->OpenProduct();
        Cue(GetScene(), AudioName::ButtonClick);
        // The reveal (or the spill) takes the view; the screen comes back when items remain.
        if (u->IsOpening()) {
            root_->SetActive(false);
        }
    }));
    // The remaining buttons only forward the click. Their effect on the screen comes back through
    // the unit's events and the per-frame refresh.
    subscriptions_.push_back(returnButton_->OnClick.Subscribe([u] { u->ReturnProduct(); }));
    subscriptions_.push_back(placeButton_->OnClick.Subscribe([u] { u->PlaceProduct(); }));
    subscriptions_.push_back(takeButton_->OnClick.Subscribe([u] { u->TakeProduct(); }));
    subscriptions_.push_back(throwButton_->OnClick.Subscribe([u] { u->ThrowProduct(); }));
}

void ProductInteractionUI::Bind(ProductInteraction& unit) {
    ProductInteraction* u = &unit;
    subscriptions_.push_back(
        unit.OnInteractionStarted.Subscribe([this, u](Interaction&) { ShowStarted(*u); }));
    subscriptions_.push_back(unit.OnInteractionContinued.Subscribe([this, u] { ShowContinued(*u); }));
    // HideAimed covers only Place and Take, so Throw is switched off separately. Otherwise it
    // would still be active when the root is shown again.
    subscriptions_.push_back(unit.OnInteractionEnd.Subscribe([this](Interaction&) {
        HideAimed();
        throwButton_->SetActive(false);
        root_->SetActive(false);
    }));
}

void ProductInteractionUI::BindAim(ProductInteraction& unit) {
    ProductInteraction* u = &unit;
    // Place shows for whatever slot or box is aimed, even one that will refuse the item; the
    // refusal comes on the click. Take shows only when something can be taken.
    subscriptions_.push_back(unit.OnDisplaySlotInteractionStarted.Subscribe([this, u] {
        placeButton_->SetActive(true);
        takeButton_->SetActive(u->CanTakeProduct());
    }));
    subscriptions_.push_back(unit.OnDisplaySlotInteractionEnded.Subscribe([this] { HideAimed(); }));
    subscriptions_.push_back(
        unit.OnTrashBinInteractionStarted.Subscribe([this] { throwButton_->SetActive(true); }));
    subscriptions_.push_back(
        unit.OnTrashBinInteractionEnded.Subscribe([this] { throwButton_->SetActive(false); }));
}

// Clears what the previous hand left behind first. ShowContinued then brings Place and Take back
// if a slot or box is already aimed.
void ProductInteractionUI::ShowStarted(const ProductInteraction& unit) {
    HideAimed();
    throwButton_->SetActive(false);
    // A bundle box offers neither open nor return: it shows what it is worth instead.
    const bool bundle = unit.IsProductInteractable() && unit.IsBundleBox();
    message_->SetActive(bundle);
    if (bundle) {
        interactionMessageText_->SetText(BundleValueText(unit.GetBundleBoxValue()));
    }
    ShowContinued(unit);
}

// Also the way back after an opening, as it reactivates the root that the Open click hid. While
// the product is not interactable, both Return and Open stay off.
void ProductInteractionUI::ShowContinued(const ProductInteraction& unit) {
    const bool usable = unit.IsProductInteractable();
    returnButton_->SetActive(usable && unit.IsCard());
    openButton_->SetActive(usable && unit.CanOpenProduct());
    if (unit.IsCard()) {
        message_->SetActive(false);
    }
    ShowAimed(unit);
    root_->SetActive(true);
}

void ProductInteractionUI::Update(float /*dt*/) {
    const ProductInteraction* unit = ProductInteraction::Instance();
    // A hidden panel or a disabled interaction is left untouched, so polling can't switch buttons
    // on behind it.
    if (unit != nullptr && IsShown() && unit->InteractionEnabled()) {
        ShowAimed(*unit);
    }
}

// Only ever turns Place on, and does nothing without a target. Hiding them when the aim is lost is
// left to HideAimed, through the ended event.
void ProductInteractionUI::ShowAimed(const ProductInteraction& unit) {
    // What was taken or placed may have changed what the aimed slot or box still offers.
    if (unit.CurrentDisplaySlot() != nullptr || unit.CurrentBox() != nullptr) {
        placeButton_->SetActive(true);
        takeButton_->SetActive(unit.CanTakeProduct());
    }
}

void ProductInteractionUI::HideAimed() {
    placeButton_->SetActive(false);
    takeButton_->SetActive(false);
}

void ProductInteractionUI::OnDestroy() {
    // Handlers go first: they capture this and use the widgets, so none may fire once the root is
    // destroyed. Nulling root_ makes IsShown answer false and a second call harmless to the
    // canvas.
    subscriptions_.clear();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

bool ProductInteractionUI::IsShown() const {
    return root_ != nullptr && root_->ActiveInHierarchy();
}

} // namespace qm
