/*
 * Runs the carrying of a box, from aiming to letting go. Each update with a box in hand turns the
 * gaze into an aimed display slot, rack slot or bin, then repeats placing or taking while a
 * control is held. The three setters own every change of aim: they release the old target, prepare
 * the new one and, for slots, raise the events that screens follow. Placing, taking and throwing
 * work on these stored targets and make their checks before anything moves. Storing or throwing
 * the box ends in Finish, which drops the holds, the object and the aims together.
 */
#include "game/stocking/BoxInteraction.hpp"

#include "game/boxes/StorageSlot.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/IAnimatable.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/ItemPlaced.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/BoxSO.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Easing.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

namespace {

// Null for no slot and also for furniture that cannot be animated, so callers need a single test.
IAnimatable* DoorsOf(const DisplaySlot* slot) {
    return slot == nullptr ? nullptr : dynamic_cast<IAnimatable*>(slot->GetFurniture());
}

} // namespace

float BoxInteraction::Now() const {
    return static_cast<float>(GetScene().GetTime().time);
}

void BoxInteraction::Received(Box& /*box*/) {
    Cue(GetScene(), AudioName::Interact);
}

void BoxInteraction::Update(float /*dt*/) {
    if (HeldBox() == nullptr) {
        return;
    }
    // Aiming comes first, so a repeat in the same frame acts on the slot looked at now and not on
    // the one from the frame before.
    Aim();
    RepeatPlaceTake();
}

// ---- aiming -------------------------------------------------------------------------------

const RaycastHit* BoxInteraction::AimedHit(const std::vector<RaycastHit>& hits) const {
    const Transform& carried = HeldBox()->GetTransform();
    const RaycastHit* first = nullptr;
    // Relies on the hits being ordered nearest first. For carried box, shelf body, slot inside
    // that shelf, the box is skipped, the body becomes first and the slot is returned. For shelf
    // body, then a slot of another shelf behind it, the second is no child of the first, so the
    // body is returned and nothing is aimed at through it.
    for (const RaycastHit& hit : hits) {
        if (hit.object == nullptr || hit.object->GetTransform().IsChildOf(carried)) {
            continue;
        }
        if (first == nullptr) {
            first = &hit;
            if (hit.object->GetComponent<DisplaySlot>() != nullptr ||
                hit.object->GetComponent<StorageSlot>() != nullptr) {
                return first;
            }
            continue;
        }
        // The ray went into a piece through its body: the slot it meets inside is what is aimed at.
        const bool inside = hit.object->GetTransform().IsChildOf(first->object->GetTransform());
        if (inside && (hit.object->GetComponent<DisplaySlot>() != nullptr ||
                       hit.object->GetComponent<StorageSlot>() != nullptr)) {
            return &hit;
        }
    }
    return first;
}

void BoxInteraction::Aim() {
    const auto gazed = GazeHits(settings_.raycastDistance, settings_.interactableLayer);
    // No result at all leaves the aims as they are, unlike an empty list of hits, which clears
    // them below.
    if (!gazed) {
        return;
    }
    const RaycastHit* hit = AimedHit(*gazed);
    if (hit == nullptr) {
        SetCurrentDisplaySlot(nullptr);
        SetCurrentStorageSlot(nullptr);
        SetCurrentTrashBin(nullptr);
        return;
    }
    GameObject& object = *hit->object;
    if (HeldBox()->IsOpen()) {
        if (auto* slot = object.GetComponent<DisplaySlot>()) {
            SetCurrentDisplaySlot(slot);
        }
    }
    // A rack that is loose (delivered, not yet placed) takes no boxes.
    if (auto* slot = object.GetComponent<StorageSlot>(); slot != nullptr && slot->IsAvailable()) {
        SetCurrentStorageSlot(slot);
    }
    // Searched upwards through the parents, so a hit on a part of the bin counts. A hit on
    // anything else gives null and lets the bin go.
    SetCurrentTrashBin(object.GetComponentInParent<TrashBin>());
}

void BoxInteraction::SetCurrentDisplaySlot(DisplaySlot* slot) {
    // Aim calls this again for the same slot frame after frame; returning here keeps the doors,
    // the outline and the events to real changes of aim.
    if (slot == currentDisplaySlot_) {
        return;
    }
    DisplaySlot* previous = currentDisplaySlot_;
    if (previous != nullptr) {
        previous->StopInteraction();
        IAnimatable* doors = DoorsOf(previous);
        // Moving between two slots of one piece leaves its doors open; they close only when the
        // aim leaves the piece.
        const bool samePiece = slot != nullptr && slot->GetFurniture() == previous->GetFurniture();
        if (doors != nullptr && !samePiece && doors->IsOpen()) {
            doors->CloseAnimation();
        }
    }
    // Stored before the events are raised, because listeners ask this unit about the current slot
    // while they handle them.
    currentDisplaySlot_ = slot;
    // The ended event means that no display slot is left aimed. Going straight from one slot to
    // another raises only the started event.
    if (slot == nullptr) {
        OnDisplaySlotInteractionEnded.Raise();
        return;
    }
    if (IAnimatable* doors = DoorsOf(slot); doors != nullptr && !doors->IsOpen()) {
        doors->OpenAnimation();
    }
    slot->StartBoxInteraction(GetBoxSize(), GetProductId());
    OnDisplaySlotInteractionStarted.Raise();
}

void BoxInteraction::SetCurrentStorageSlot(StorageSlot* slot) {
    if (slot == currentStorageSlot_) {
        return;
    }
    if (currentStorageSlot_ != nullptr) {
        currentStorageSlot_->SetOutlineEnabled(false);
    }
    // Same order as for display slots: the new aim is in place before listeners hear of it, and
    // the ended event is raised only for null.
    currentStorageSlot_ = slot;
    if (slot != nullptr) {
        slot->SetOutlineEnabled(true);
        OnStorageSlotInteractionStarted.Raise();
    } else {
        OnStorageSlotInteractionEnded.Raise();
    }
}

void BoxInteraction::SetCurrentTrashBin(TrashBin* bin) {
    if (bin == currentTrashBin_) {
        return;
    }
    if (currentTrashBin_ != nullptr) {
        currentTrashBin_->StopInteraction();
    }
    currentTrashBin_ = bin;
    if (bin != nullptr) {
        bin->StartInteraction();
    }
}

// ---- the lid ------------------------------------------------------------------------------

void BoxInteraction::OpenBox() {
    Box* box = HeldBox();
    // A lid still swinging takes no new order: nothing changes, so nothing is played or told.
    if (box == nullptr || box->IsOpen() || box->InAnimation()) {
        return;
    }
    box->Open();
    Cue(GetScene(), AudioName::Interact);
    OnLidChanged.Raise();
}

void BoxInteraction::CloseBox() {
    Box* box = HeldBox();
    if (box == nullptr || !box->IsOpen() || box->InAnimation()) {
        return;
    }
    box->Close();
    // Aim picks up display slots only while the box is open, and with the lid shut it would keep
    // the old one as long as the ray hits something. Letting it go here also closes the
    // furniture's doors.
    SetCurrentDisplaySlot(nullptr);
    Cue(GetScene(), AudioName::Interact);
    OnLidChanged.Raise();
}

// ---- placing and taking -------------------------------------------------------------------

void BoxInteraction::RepeatPlaceTake() {
    // The last time starts at minus infinity, so the first press acts at once. After an action at
    // 10.00 s the next comes at 10.15 s or later. Both controls share this one time: with both
    // held, placing goes first and resets it, so taking finds a difference of zero and waits.
    if (holdingToPlace_ && Now() - lastTimeSincePlaceTake_ >= TIME_FOR_PLACE_TAKE) {
        lastTimeSincePlaceTake_ = Now();
        PlaceItem();
    }
    // PlaceItem may just have stored the box and ended the carrying, so the hands are checked
    // again.
    if (HeldBox() != nullptr && holdingToTake_ && Now() - lastTimeSincePlaceTake_ >= TIME_FOR_PLACE_TAKE) {
        lastTimeSincePlaceTake_ = Now();
        TakeItem();
    }
}

// The flag comes by reference and is cleared, so a held control gives one message and one cue per
// press instead of a new one every 0.15 s.
void BoxInteraction::Refuse(const std::string& message, bool& holding) {
    Toast(GetScene(), message, MessageColors::Red);
    holding = false;
    Cue(GetScene(), AudioName::Error);
}

void BoxInteraction::PlaceItem() {
    Box* box = HeldBox();
    if (box == nullptr) {
        return;
    }
    // Only an open box with something in it and a display slot aimed gives up a single item. In
    // every other case the whole box goes to the rack slot, if one is aimed.
    if (box->IsOpen() && !box->IsEmpty() && currentDisplaySlot_ != nullptr) {
        PlaceOnDisplay(*box, *currentDisplaySlot_);
    } else if (currentStorageSlot_ != nullptr) {
        PlaceOnStorage(*box, *currentStorageSlot_);
    }
}

void BoxInteraction::PlaceOnDisplay(Box& box, DisplaySlot& slot) {
    const ProductSO* product = box.GetProduct();
    if (product == nullptr) {
        return;
    }
    // All four refusals come before RemoveProduct, so a refused item never leaves the box.
    if (slot.GetFurnitureType() != product->furnitureType) {
        Refuse(FormatText(kWrongDisplayPattern, {ToString(product->furnitureType)}), holdingToPlace_);
        return;
    }
    const int slotProduct = slot.GetDisplayProductQuantity()->productID;
    // The product ID of an empty slot is ignored, so an empty slot of the right furniture type
    // accepts any product.
    if (!slot.IsEmpty() && slotProduct != product->ID) {
        Refuse(kProductMismatch, holdingToPlace_);
        return;
    }
    if (slot.IsFull()) {
        Refuse(kDisplayFull, holdingToPlace_);
        return;
    }
    if (const Product* front = box.GetActualProduct(); front != nullptr && slot.RefusesRarity(*front)) {
        Refuse(slot.OtherRarityText(), holdingToPlace_);
        return;
    }
    Product* item = box.RemoveProduct();
    if (item == nullptr) {
        return;
    }
    slot.AddProduct(*item, true);
    slot.SetOutlineEnabled(false);
    // The last item ends the repeat. With the control still held, the next round would find an
    // empty box and store it on a rack slot that is aimed.
    if (box.IsEmpty()) {
        holdingToPlace_ = false;
    }
    Cue(GetScene(), AudioName::PlaceProduct);
    OnProductPlaced.Raise();
    GetScene().Signals().Raise(ItemPlaced{slot.GetDisplayProductQuantity()->productID});
}

void BoxInteraction::PlaceOnStorage(Box& box, StorageSlot& slot) {
    // Storing happens once per press, so the hold is dropped whatever the outcome.
    holdingToPlace_ = false;
    const BoxSO* stored = slot.GetBoxSO();
    // A rack slot keeps one kind of box: the first one in decides, and later ones must have the
    // same ID.
    if (!slot.IsEmpty() && stored != nullptr && stored->ID != box.GetBoxSO().ID) {
        Refuse(kBoxKindMismatch, holdingToPlace_);
        return;
    }
    if (slot.IsFull()) {
        Refuse(kStorageFull, holdingToPlace_);
        return;
    }
    // The hands let go before the slot takes the box over. Finish comes last, once nothing here
    // needs the held box or the aimed slot any more.
    if (HoldController* hold = HoldController::Instance()) {
        hold->DropItem();
    }
    slot.AddBox(box);
    slot.SetOutlineEnabled(false);
    Cue(GetScene(), AudioName::PlaceProduct);
    Finish();
}

void BoxInteraction::TakeItem() {
    Box* box = HeldBox();
    DisplaySlot* slot = currentDisplaySlot_;
    if (box == nullptr || !box->IsOpen() || slot == nullptr) {
        return;
    }
    // Another product is the refusal that room in the box would not cure, so it is told before
    // fullness: a full box of another product would otherwise send the player to empty it for nothing.
    const int slotProduct = slot->GetDisplayProductQuantity()->productID;
    // An empty box can take any product and an empty slot has none to conflict, so a mismatch
    // needs both to hold something.
    if (!slot->IsEmpty() && !box->IsEmpty() && slotProduct != GetProductId()) {
        Refuse(kProductMismatch, holdingToTake_);
        return;
    }
    if (box->IsFull()) {
        Refuse(kBoxFull, holdingToTake_);
        return;
    }
    // An empty slot is no refusal: nothing is told and the control stays held, so taking goes on
    // when the aim reaches a filled slot.
    if (slot->IsEmpty()) {
        return;
    }
    const Product* first = slot->GetActualProduct();
    const ProductSO* product = slot->GetProduct();
    // Three cases share one message: the front item is a bundle box, the slot has no known
    // product, or the product does not list this box's size.
    const bool packs = first != nullptr && !first->IsBundleBox() && product != nullptr &&
                       product->ContainsBoxSize(box->GetBoxSize());
    if (!packs) {
        Refuse(kBoxSizeIncorrect, holdingToTake_);
        return;
    }
    Product* item = slot->RemoveProduct();
    if (item == nullptr) {
        return;
    }
    box->AddProduct(*item);
    // The emptied slot gets its outline back, the reverse of PlaceOnDisplay, and the repeat stops.
    if (slot->IsEmpty()) {
        slot->SetOutlineEnabled(true);
        holdingToTake_ = false;
    }
    Cue(GetScene(), AudioName::PlaceProduct);
    OnProductTaken.Raise();
}

// ---- throwing -----------------------------------------------------------------------------

void BoxInteraction::ThrowBox() {
    Box* box = HeldBox();
    if (box == nullptr) {
        return;
    }
    HoldController* hold = HoldController::Instance();
    TrashBin* bin = currentTrashBin_;
    // A failed throw returns before Finish, so the box stays in hand and the aims are kept.
    if (hold == nullptr || !hold->ThrowItem(bin != nullptr, bin != nullptr ? &bin->Object() : nullptr)) {
        Toast(GetScene(), kCantThrow, MessageColors::Red); // the holder has played the Error cue
        return;
    }
    if (bin != nullptr) {
        ThrowIntoBin(*box, *bin);
    } else {
        // A box thrown into the open can be marked as not picked at once; one bound for a bin
        // keeps the mark until the delayed call below.
        box->SetIsPicked(false);
    }
    Finish();
}

void BoxInteraction::ThrowIntoBin(Box& box, TrashBin& bin) {
    // Out of reach of every ray while it flies in.
    box.Object().SetLayer(Layers::Default);
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.Move(box.GetTransform(), bin.DiscardPosition(), kIntoBinSeconds).SetEase(Ease::OutSine);
    // Aimed at the box: one the bin has already disposed of (reset, in the pool) is left alone.
    Box* thrown = &box;
    // The flight lasts 0.5 s and this waits 1.0 s, which leaves the bin half a second after
    // landing to dispose of the box. One still active then gets its layer back and is no longer
    // marked as picked.
    scheduler.DelayedCall(
        kRestoreLayerSeconds,
        [thrown] {
            if (thrown->Object().ActiveSelf()) {
                thrown->SetDefaultLayer();
                thrown->SetIsPicked(false);
            }
        },
        thrown);
    SetCurrentTrashBin(nullptr);
}

void BoxInteraction::Finish() {
    // Holds are set by a press and would outlast the box: without this, a control kept down would
    // start acting on the next box picked up.
    holdingToPlace_ = false;
    holdingToTake_ = false;
    ClearObject();
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        // The dispatcher normally ends the interaction; without one the unit has to switch itself
        // off.
        dispatcher->InteractionEnd(*this);
    } else {
        SetInteractionEnabled(false);
    }
    SetCurrentDisplaySlot(nullptr);
    SetCurrentStorageSlot(nullptr);
    // A bin left lit would stay lit: nothing aims any more once the box is gone.
    SetCurrentTrashBin(nullptr);
}

// ---- queries ------------------------------------------------------------------------------

bool BoxInteraction::IsBoxOpen() const {
    return HeldBox() != nullptr && HeldBox()->IsOpen();
}

bool BoxInteraction::IsBoxEmpty() const {
    // No box counts as empty, while the open and full queries answer false, so callers that only
    // ask whether something can be placed need no extra check.
    return HeldBox() == nullptr || HeldBox()->IsEmpty();
}

bool BoxInteraction::IsBoxFull() const {
    return HeldBox() != nullptr && HeldBox()->IsFull();
}

BoxSize BoxInteraction::GetBoxSize() const {
    // Without a box this is the enum's zero value, which is a real size too. Callers that must
    // tell the two apart should check HeldBox first.
    return HeldBox() != nullptr ? HeldBox()->GetBoxSize() : BoxSize{};
}

int BoxInteraction::GetProductId() const {
    return HeldBox() != nullptr ? HeldBox()->GetBoxData()->productID : -1;
}

int BoxInteraction::GetProductCountInBox() const {
    return HeldBox() != nullptr ? HeldBox()->GetProductCount() : 0;
}

bool BoxInteraction::IsDisplaySlotEmpty() const {
    return currentDisplaySlot_ != nullptr && currentDisplaySlot_->IsEmpty();
}

} // namespace qm
