/*
 * While no mode runs, each frame chooses the object under the middle of the view, then a display
 * slot on it if it is furniture, and turns touches into taps and holds that end in Interact. A use
 * that lasts is handed to the unit for its kind and sets inInteraction_, which stops this search
 * until InteractionEnd. Pricing sets the same flag without a unit, from SetPrice to Return.
 * Objects and slots are kept as raw pointers beside their object ids, and the ids tell whether a
 * pointer may still be followed.
 */
#include "game/player/InteractionController.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/IBoxRack.hpp"
#include "game/core/IPackedBox.hpp"
#include "game/core/Layers.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/core/signals/PriceScreenReturned.hpp"
#include "game/core/signals/PriceSet.hpp"
#include "game/player/Interaction.hpp"
#include "game/store/PriceController.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TouchArea.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

void InteractionController::Start() {
    // A mask of zero counts as unset and takes the project's layer; a mask given before Start is
    // kept.
    interactableLayer = interactableLayer != 0 ? interactableLayer : Layers::InteractableMask;
    displaySlotLayer = displaySlotLayer != 0 ? displaySlotLayer : Layers::DisplaySlotMask;
    // A confirmed price ends the pricing through us, so the slot is forgotten and play goes on.
    priceConfirmed_ = GetScene().Signals().On<PriceSet>([this](const PriceSet&) {
        // Return clears inInteraction_, so a PriceSet raised while no price screen is open from
        // here must not reach it, or it would end another mode's hold on that flag.
        if (settingPrice_) {
            Return();
        }
    });
    if (const auto* layout = GetScene().GetService<const StoreLayout>()) {
        raycastDistance = layout->Tuning("InteractionController", "raycastDistance", raycastDistance);
        holdToInteractTimer = layout->Tuning("InteractionController", "holdTime", holdToInteractTimer);
    }
}

float InteractionController::Now() const {
    return static_cast<float>(GetScene().GetTime().time);
}

Camera* InteractionController::MainCamera() const {
    return Camera::Main(GetScene());
}

// The order matters: a vanished object is dropped before later steps follow interactable_, the
// object is chosen before the slot that must belong to it, and touches are read before the hold
// advances, so a release ends a hold before it can complete in the same frame.
void InteractionController::Update(float dt) {
    if (inInteraction_) {
        return;
    }
    if (!LookedAtStillExists()) {
        SetInteractable(nullptr);
    }
    FindLookedAtObject();
    FindLookedAtDisplaySlot();
    ReadTouch();
    AdvanceHold(dt);
}

// Looks up the id instead of following interactable_, which may no longer point to a living
// object. With nothing looked at the answer is true, so Update has nothing to clear.
bool InteractionController::LookedAtStillExists() {
    if (interactable_ == nullptr) {
        return true;
    }
    // A looked-at object that was destroyed or went back to the pool must not be used.
    const GameObject* object = GetScene().FindById(interactableObjectId_);
    return object != nullptr && object->ActiveInHierarchy();
}

// Components on the collider's own object win over those on its direct parent; higher ancestors
// are not searched. HitLookedAt turns throughParent into ThroughChild, which ReadTouch treats as a
// tap whatever the object's gesture.
IInteractable* InteractionController::InteractableOn(const Collider& collider, bool& throughParent) const {
    GameObject& object = collider.Object();
    throughParent = false;
    for (const auto& c : object.Components()) {
        if (auto* i = dynamic_cast<IInteractable*>(c.get())) {
            return i;
        }
    }
    if (Transform* parent = object.GetTransform().Parent()) {
        for (const auto& c : parent->Owner().Components()) {
            if (auto* i = dynamic_cast<IInteractable*>(c.get())) {
                throughParent = true;
                return i;
            }
        }
    }
    return nullptr;
}

namespace {

// Climbs to the topmost object, so two colliders belong to one piece when their roots are the same
// object.
const GameObject& Root(const GameObject& object) {
    const Transform* t = &object.GetTransform();
    while (t->Parent() != nullptr) {
        t = t->Parent();
    }
    return t->Owner();
}

} // namespace

// A collider without an interactable means the ray met something that cannot be used; neither
// means it met nothing. The view and the finger both choose through here, so they follow the same
// rules.
InteractionController::Pick InteractionController::PickAlong(const Ray& ray) const {
    PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (world == nullptr) {
        return {};
    }
    const std::optional<RaycastHit> hit = world->Raycast(ray, raycastDistance, interactableLayer);
    if (!hit) {
        return {};
    }
    Pick pick;
    pick.collider = hit->collider;
    pick.interactable = InteractableOn(*hit->collider, pick.throughParent);
    // A box kept on a rack (by a trigger, inside the rack's body and behind its slots) is what
    // the player aims at, not the rack around it. Items on a display stay behind the display.
    const GameObject& piece = Root(hit->collider->Object());
    if (piece.GetComponent<IBoxRack>() == nullptr) {
        return pick; // only a rack keeps boxes inside it: no second ray for anything else
    }
    for (const RaycastHit& further : world->RaycastAll(ray, raycastDistance, interactableLayer, true)) {
        bool throughParent = false;
        IInteractable* found = InteractableOn(*further.collider, throughParent);
        const auto* box = dynamic_cast<const IPackedBox*>(found);
        // Hits come nearest first, so the front box of several in line is chosen. The shared root
        // keeps out a box on another rack behind this one.
        if (box != nullptr && found != pick.interactable && box->InRackSlot() &&
            &Root(found->InteractableObject()) == &piece) {
            return {found, further.collider, throughParent};
        }
    }
    return pick;
}

void InteractionController::FindLookedAtObject() {
    Camera* camera = MainCamera();
    if (camera == nullptr || PhysicsWorld::Find(GetScene()) == nullptr) {
        return;
    }
    const Pick pick = PickAlong(camera->ViewportCentreRay());
    if (pick.collider == nullptr) {
        // Cleared once, so OnInteractionEnded is not raised again on every frame that looks at
        // nothing.
        if (interactable_ != nullptr) {
            SetInteractable(nullptr);
        }
        return;
    }
    // The same collider needs no new start, so StartInteraction and its event come per change and
    // not per frame. A hit on something that cannot be used leaves the current object as it is.
    if (pick.collider == lastInteracted_ || pick.interactable == nullptr) {
        return;
    }
    lastInteracted_ = pick.collider;
    SetInteractable(pick.interactable);
}

void InteractionController::SetInteractable(IInteractable* interactable) {
    if (interactable == nullptr && holdingToInteract_) {
        // The object is going away: its hold ends without a use (there is nothing left to use).
        EndHold(false);
    }
    // The old object is told to stop before the new one starts, unless it is gone: calling it then
    // would follow a dead pointer.
    if (interactable_ != nullptr && LookedAtStillExists()) {
        interactable_->StopInteraction();
    }
    interactable_ = interactable;
    interactableObjectId_ = interactable != nullptr ? interactable->InteractableObject().Id() : 0;
    animatable_ = nullptr;
    if (interactable != nullptr) {
        interactable->StartInteraction();
        if (interactable->IsAnimatable()) {
            animatable_ = dynamic_cast<IAnimatable*>(interactable);
        }
        OnInteractionStarted.Raise();
        return;
    }
    // With the collider forgotten, FindLookedAtObject can choose the same object again when the
    // view returns to it. The press time goes too, so a later release cannot count as a tap on
    // something else.
    lastInteracted_ = nullptr;
    lastTouchDown_.reset();
    OnInteractionEnded.Raise();
}

InteractionController::TouchHit InteractionController::HitLookedAt(const Ray& ray) const {
    if (interactable_ == nullptr) {
        return TouchHit::Miss;
    }
    // The finger's ray must reach the very object the view has chosen; a touch on another usable
    // object is a miss.
    const Pick pick = PickAlong(ray);
    if (pick.interactable == nullptr || pick.interactable != interactable_) {
        return TouchHit::Miss;
    }
    return pick.throughParent ? TouchHit::ThroughChild : TouchHit::Direct;
}

void InteractionController::ReadTouch() {
    auto* input = GetScene().GetService<TouchInput>();
    Camera* camera = MainCamera();
    if (interactable_ == nullptr || input == nullptr || camera == nullptr || input->TouchCount() == 0) {
        return;
    }
    // Runs before the phase filter below, because a finger passes the slop in the frames between
    // its press and its release.
    CheckTouchSlop(*input);
    const Touch& touch = input->GetTouch(0);
    // Buttons and other screen controls keep their touches; the look area passes them on.
    if (auto* canvas = GetScene().GetService<Canvas>()) {
        Widget* owner = canvas->CapturedBy(touch.fingerId);
        if (owner != nullptr && dynamic_cast<TouchArea*>(owner) == nullptr) {
            return;
        }
    }
    const bool down = touch.phase == TouchPhase::Began;
    const bool up = touch.phase == TouchPhase::Ended;
    if (!down && !up) {
        return;
    }
    const TouchHit hit = HitLookedAt(camera->ScreenPointToRay(touch.position, input->ScreenSize()));
    const InteractType gesture = interactable_->GetInteractType();
    if (down) {
        trackedFinger_ = touch.fingerId;
        trackedDownAt_ = touch.position;
        trackedLooks_ = false;
        // A direct press on a Both object records the time and starts the hold; on a Tap object it
        // just records the time, and on a Hold object it just starts the hold. Through a child the
        // time alone is recorded, so even a Hold object is used by a tap there.
        if (hit == TouchHit::ThroughChild || (hit == TouchHit::Direct && gesture != InteractType::Hold)) {
            lastTouchDown_ = Now();
        }
        if (hit == TouchHit::Direct && gesture != InteractType::Tap) {
            StartHold();
        }
        return;
    }
    // The release must come from the finger that pressed last; another finger's release uses
    // nothing.
    if (touch.fingerId != trackedFinger_) {
        return;
    }
    trackedFinger_ = -1;
    if (trackedLooks_) {
        return; // a look drag ends: nothing is used
    }
    // One release is one use at most: a hold's own tap use, or the tap below.
    const bool holdWasRunning = holdingToInteract_;
    // The flag is copied first because EndHold clears it. A quick release on a Both object is
    // already used as a tap in this call, so going on would use it twice.
    EndHold(true);
    if (holdWasRunning || interactable_ == nullptr) {
        return;
    }
    // A press of 0.3 s is quick, one of 0.5 s is not. A hold that has already fired cleared the
    // time, so its release does nothing here.
    const bool quick = lastTouchDown_ && Now() - *lastTouchDown_ < kTapSeconds;
    const bool tapTarget =
        hit == TouchHit::ThroughChild || (hit == TouchHit::Direct && gesture == InteractType::Tap);
    lastTouchDown_.reset();
    if (quick && tapTarget) {
        Interact(InteractType::Tap);
    }
}

void InteractionController::CheckTouchSlop(const TouchInput& input) {
    if (trackedFinger_ < 0 || trackedLooks_) {
        return;
    }
    const Touch* touch = input.Find(trackedFinger_);
    if (touch == nullptr) {
        return;
    }
    // At a screen height of 2160 the limit is 12 * 2160 / 1080 = 24 pixels, at 720 it is 8. A move
    // of exactly the limit still counts as staying put.
    const float slop = kTouchSlopPixels * input.ScreenSize().y / 1080.0f;
    if (glm::distance(touch->position, trackedDownAt_) <= slop) {
        return;
    }
    // Stays set until the next press, so moving the finger back does not revive its tap or hold.
    trackedLooks_ = true;
    EndHold(false);
    lastTouchDown_.reset();
}

void InteractionController::StartHold() {
    holdingToInteract_ = true;
    holdToInteractCounter_ = 0.0f;
}

void InteractionController::AdvanceHold(float dt) {
    if (!holdingToInteract_) {
        return;
    }
    holdToInteractCounter_ += dt;
    // The time must be exceeded, not just reached. With a hold time of 0.5 and frames of 0.25, the
    // first two frames report progress 0.5 and 1.0, and the third, at 0.75, uses the object.
    if (holdToInteractCounter_ > holdToInteractTimer) {
        // The hold state is cleared before the use because Interact may change the looked-at
        // object, and the cleared press time keeps the coming release from counting as a tap as
        // well.
        holdingToInteract_ = false;
        holdToInteractCounter_ = 0.0f;
        OnHoldToInteract.Raise(0.0f);
        lastTouchDown_.reset();
        Interact(InteractType::Hold);
        return;
    }
    OnHoldToInteract.Raise(holdToInteractCounter_ / holdToInteractTimer);
}

// A release passes true; a vanished object or a look drag passes false. Progress goes back to zero
// in either case.
void InteractionController::EndHold(bool allowTap) {
    if (!holdingToInteract_) {
        return;
    }
    holdingToInteract_ = false;
    holdToInteractCounter_ = 0.0f;
    OnHoldToInteract.Raise(0.0f);
    // Worked out before the press time is cleared. With a hold time of 1 s, a Both object released
    // after 0.7 s gets neither use: too late for the tap, too early for the hold.
    const bool quick = lastTouchDown_ && Now() - *lastTouchDown_ < kTapSeconds;
    lastTouchDown_.reset();
    if (allowTap && quick && interactable_ != nullptr &&
        interactable_->GetInteractType() == InteractType::Both) {
        Interact(InteractType::Tap);
    }
}

// Acts on the object in view without a ray from the finger. A Tap object is used on the press
// itself; a Both object also needs its press time recorded, or ReleaseHoldToInteract could not
// tell a quick tap.
void InteractionController::CheckForHoldToInteract() {
    if (interactable_ == nullptr || inInteraction_) {
        return;
    }
    switch (interactable_->GetInteractType()) {
    case InteractType::Tap:
        Interact(InteractType::Tap);
        break;
    case InteractType::Hold:
        StartHold();
        break;
    case InteractType::Both:
        StartHold();
        lastTouchDown_ = Now();
        break;
    }
}

void InteractionController::ReleaseHoldToInteract() {
    EndHold(true);
}

// A unit that refuses does not keep later ones from being asked. The price screen runs without a
// unit, so while it alone is open the answer is false.
bool InteractionController::LeaveCurrentMode() {
    std::vector<Interaction*> units;
    Object().GetComponentsInChildren(units);
    for (Interaction* unit : units) {
        if (unit->InteractionEnabled() && unit->TryLeave()) {
            return true;
        }
    }
    return false;
}

Interaction* InteractionController::RunningUnit() const {
    std::vector<Interaction*> units;
    Object().GetComponentsInChildren(units);
    for (Interaction* unit : units) {
        if (unit->InteractionEnabled()) {
            return unit;
        }
    }
    return nullptr;
}

// Null when no unit handles the kind: Interact then gives up the mode at once, and
// CanHoldSingleProducts answers false.
Interaction* InteractionController::UnitFor(InteractionType type) const {
    std::vector<Interaction*> units;
    Object().GetComponentsInChildren(units);
    for (Interaction* unit : units) {
        if (unit->HandledType() == type) {
            return unit;
        }
    }
    return nullptr;
}

// Stored before the event, so a listener that asks InInteraction() gets the new value. The event
// is raised even when the value stays the same.
void InteractionController::SetInInteraction(bool value) {
    inInteraction_ = value;
    OnInInteractionChanged.Raise(value);
}

void InteractionController::Interact(InteractType interactType) {
    if (interactable_ == nullptr || !LookedAtStillExists()) {
        return;
    }
    IInteractable* used = interactable_;
    // Checked before the use, so a refused gift leaves the object and the interaction flag
    // untouched.
    if (!GiftBoxAdShown(*used)) {
        return;
    }
    const bool lasting = used->Interact(interactType);
    // A two-use object may have pointed us at another part of itself while it was used.
    IInteractable* target = interactable_ != nullptr ? interactable_ : used;
    SetInInteraction(lasting);
    target->StopInteraction();
    if (lasting) {
        if (Interaction* unit = UnitFor(target->GetInteractionType())) {
            // Handed over before enabling, since enabling raises the unit's start event and its
            // listeners may ask for the object.
            unit->SetInteractionObject(target);
            unit->SetInteractionEnabled(true);
        } else {
            SetInInteraction(false); // no mode for this kind yet: stay free to look around
        }
    }
    // The object was told to stop above. Forgetting its collider lets the next search choose it
    // again and call StartInteraction anew.
    lastInteracted_ = nullptr;
    OnInteracted.Raise();
    const InteractionType kind = target->GetInteractionType();
    if ((kind == InteractionType::Furniture || kind == InteractionType::Album) && displaySlot_ != nullptr) {
        SetDisplaySlot(nullptr);
    }
}

// True means the use may go on, as it does for anything but a gift box. A missing ads manager is
// treated like an ad that is not ready.
bool InteractionController::GiftBoxAdShown(IInteractable& used) const {
    const auto* box = dynamic_cast<const IPackedBox*>(&used);
    if (used.GetInteractionType() != InteractionType::Box || box == nullptr || !box->IsGift()) {
        return true;
    }
    // A gift is claimed by watching an ad; the box is taken at once, not when the ad ends.
    AdsManager* ads = AdsManager::Instance();
    if (ads != nullptr && ads->ShowRewardedAd([] {})) {
        return true;
    }
    Toast(GetScene(), kAdNotReadyText, MessageColors::Red);
    return false;
}

// The unit is disabled first, so listeners to its end event still find InInteraction() true;
// clearing the flag then lets Update search again.
void InteractionController::InteractionEnd(Interaction& interaction) {
    interaction.SetInteractionEnabled(false);
    SetInInteraction(false);
}

// animatable_ is null unless the object reports itself animatable and implements IAnimatable, yet
// the event is raised either way.
void InteractionController::OpenAnimation() {
    if (animatable_ != nullptr) {
        animatable_->OpenAnimation();
    }
    OnAnimatableInteract.Raise();
}

void InteractionController::CloseAnimation() {
    if (animatable_ != nullptr) {
        animatable_->CloseAnimation();
    }
    OnAnimatableInteract.Raise();
}

// ---- display slots ------------------------------------------------------------------------

bool InteractionController::DisplaySlotStillExists() const {
    // Unlike LookedAtStillExists, this is false when there is no slot at all.
    const GameObject* object = GetScene().FindById(displaySlotObjectId_);
    return displaySlot_ != nullptr && object != nullptr && object->ActiveInHierarchy();
}

void InteractionController::FindLookedAtDisplaySlot() {
    if (displaySlot_ != nullptr && !DisplaySlotStillExists()) {
        // Its display went away under the player's eyes: forget it without touching it.
        displaySlot_ = nullptr;
        SetDisplaySlot(nullptr);
    }
    const bool furniture =
        interactable_ != nullptr && interactable_->GetInteractionType() == InteractionType::Furniture;
    const Transform* piece = furniture ? &interactable_->InteractableObject().GetTransform() : nullptr;
    // The slot is dropped when no furniture is looked at or when the view moved to another piece.
    // In the second case the search goes on, so the new piece's slot can be found in the same
    // frame.
    if (piece == nullptr ||
        (displaySlot_ != nullptr && !displaySlot_->SlotObject().GetTransform().IsChildOf(*piece))) {
        if (displaySlot_ != nullptr) {
            SetDisplaySlot(nullptr);
        }
        if (piece == nullptr) {
            return;
        }
    }
    Camera* camera = MainCamera();
    PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (camera == nullptr || world == nullptr) {
        return;
    }
    const std::optional<RaycastHit> hit =
        world->Raycast(camera->ViewportCentreRay(), raycastDistance, displaySlotLayer, true);
    // A ray that meets no slot keeps the last one, so a gap on the same piece does not end its
    // price interaction.
    if (!hit || hit->collider == lastDisplaySlot_) {
        return;
    }
    auto* slot = hit->object->GetComponent<IShelfSlot>();
    // Only the looked-at piece's own slots: never one of a display hidden behind it.
    if (slot == nullptr || !slot->SlotObject().GetTransform().IsChildOf(*piece)) {
        return;
    }
    lastDisplaySlot_ = hit->collider;
    SetDisplaySlot(slot);
}

void InteractionController::SetDisplaySlot(IShelfSlot* slot) {
    if (displaySlot_ != nullptr && DisplaySlotStillExists()) {
        displaySlot_->StopPriceInteraction(interactable_);
    }
    displaySlot_ = slot;
    displaySlotObjectId_ = slot != nullptr ? slot->SlotObject().Id() : 0;
    if (slot == nullptr) {
        lastDisplaySlot_ = nullptr;
        OnDisplaySlotInteractionEnded.Raise();
        return;
    }
    // An empty slot stays chosen, but gets no price interaction, and listeners hear the ended
    // event instead of the started one.
    if (slot->IsEmpty()) {
        OnDisplaySlotInteractionEnded.Raise();
        return;
    }
    slot->StartPriceInteraction();
    OnDisplaySlotInteractionStarted.Raise();
}

bool InteractionController::IsPersonalDisplay() const {
    return displaySlot_ != nullptr && displaySlot_->PersonalDisplay();
}

bool InteractionController::CanTakeFromDisplaySlot() const {
    return displaySlot_ != nullptr && displaySlot_->CanTakeItem();
}

bool InteractionController::CanTakeProductFromBox() const {
    const auto* box = dynamic_cast<const IPackedBox*>(interactable_);
    return box != nullptr && box->CanTakeItem();
}

bool InteractionController::CanHoldSingleProducts() const {
    return UnitFor(InteractionType::Product) != nullptr;
}

void InteractionController::SetPrice() {
    IShelfSlot* slot = displaySlot_;
    if (slot == nullptr || inInteraction_ || !DisplaySlotStillExists()) {
        return;
    }
    if (slot->IsEmpty()) {
        // Emptied by a customer while looked at: there is nothing left to price.
        OnDisplaySlotInteractionEnded.Raise();
        return;
    }
    slot->StopPriceInteraction(nullptr);
    if (slot->OpenPriceScreen()) {
        // Set before the mode event, so its listeners already find IsSettingPrice() true. If the
        // slot does not open the screen, both flags stay as they were.
        settingPrice_ = true;
        SetInInteraction(true);
        OnDisplaySlotSetPrice.Raise();
    }
    // The furniture is let go, while displaySlot_ stays chosen until Return.
    if (interactable_ != nullptr) {
        SetInteractable(nullptr);
    }
}

void InteractionController::Return() {
    // The pricer (with the displays, above this folder) closes its screen.
    GetScene().Signals().Raise(PriceScreenReturned{});
    settingPrice_ = false;
    // Cleared directly and not through SetDisplaySlot, because SetPrice has already stopped this
    // slot's price interaction.
    displaySlot_ = nullptr;
    displaySlotObjectId_ = 0;
    lastDisplaySlot_ = nullptr;
    OnDisplaySlotInteractionEnded.Raise();
    SetInInteraction(false);
}

void InteractionController::TakeProduct() {
    if (inInteraction_ || !CanHoldSingleProducts()) {
        return;
    }
    IInteractable* product = nullptr;
    // A living slot comes first, even if it yields nothing; a looked-at box is asked just when
    // there is no such slot.
    if (displaySlot_ != nullptr && DisplaySlotStillExists()) {
        product = displaySlot_->TakeItem();
    } else if (auto* box = dynamic_cast<IPackedBox*>(interactable_)) {
        product = box->TakeItem();
    }
    if (product == nullptr) {
        return;
    }
    // Making the product the looked-at object lets it take the normal path, where Interact passes
    // it to the unit for its kind.
    SetInteractable(product);
    Interact(InteractType::Tap);
    OnProductTaken.Raise();
    // Update does not search while the product's mode runs, so the slot and the looked-at object
    // have to be let go here.
    SetDisplaySlot(nullptr);
    if (interactable_ != nullptr) {
        SetInteractable(nullptr);
    }
}

} // namespace qm
