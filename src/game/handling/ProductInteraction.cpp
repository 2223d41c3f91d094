/*
 * Runs the stack of products in the hand. SetInteractionObject puts in the first item, Update
 * keeps the aimed slot, box or bin current, and the player's actions work on that aim together
 * with productList_. Placing and throwing use the last item; opening and returning use the first,
 * which also decides what may be added. An item is released from the holder and taken off the list
 * before EndInteraction, which then either announces that the hand goes on or gives control back.
 * While opening_ is set, aiming and these actions do nothing.
 */
#include "game/handling/ProductInteraction.hpp"

#include "game/boxes/Box.hpp"
#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardPack.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/core/signals/PackRevealClosed.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/CardSO.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Easing.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/visual/Camera.hpp"

#include <algorithm>

namespace qm {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// An aimed target that went back to its pool (a box a restocker binned) is no target any more.
bool Alive(const Component* target) {
    return target != nullptr && target->Object().ActiveInHierarchy();
}

// An item without a ProductSO yields -1, which spares TakeProduct a null check when it compares
// IDs.
int ProductID(const Product& item) {
    return item.GetProductSO() != nullptr ? item.GetProductSO()->ID : -1;
}

} // namespace

void ProductInteraction::Awake() {
    // The reveal of a pack opened from the hand has closed: the mode goes on or ends with it.
    revealClosed_ = GetScene().Signals().On<PackRevealClosed>([this](const PackRevealClosed&) {
        // With no opening under way the closed reveal does not concern this hand, and
        // EndInteraction must not run for it.
        if (!opening_) {
            return;
        }
        opening_ = false;
        EndInteraction();
    });
}

IInteractable* ProductInteraction::GetInteractionObject() const {
    return FirstProduct();
}

void ProductInteraction::SetInteractionObject(IInteractable* object) {
    // The cast gives null both for a null object and for anything that is not a Product, and
    // either leaves the hand as it was.
    auto* item = dynamic_cast<Product*>(object);
    if (item == nullptr) {
        return;
    }
    // The item is already in the hand (the dispatcher had it picked up).
    item->DisableColliders();
    productList_.push_back(item);
    Cue(GetScene(), AudioName::Interact);
}

void ProductInteraction::Update(float /*dt*/) {
    if (productList_.empty() || opening_) {
        return;
    }
    Aim();
}

// ---- aiming -------------------------------------------------------------------------------

const RaycastHit* ProductInteraction::AimedHit(const std::vector<RaycastHit>& hits) const {
    // The hits are taken in the order given, nearest first. If a shelf's body comes first and a
    // slot that is its child follows, the slot is returned; a slot belonging to another piece
    // behind it is passed over and the body remains the answer.
    const RaycastHit* first = nullptr;
    for (const RaycastHit& hit : hits) {
        if (hit.object == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = &hit;
            if (hit.object->GetComponent<DisplaySlot>() != nullptr) {
                return first;
            }
            continue;
        }
        // The ray went into a piece through its body: the slot it meets inside is what is aimed at.
        if (hit.object->GetComponent<DisplaySlot>() != nullptr &&
            hit.object->GetTransform().IsChildOf(first->object->GetTransform())) {
            return &hit;
        }
    }
    return first;
}

void ProductInteraction::Aim() {
    const auto gazed = GazeHits(settings_.raycastDistance, settings_.interactableLayer);
    // No result leaves the aim untouched, while a result without a usable hit clears it below.
    if (!gazed) {
        return;
    }
    const RaycastHit* hit = AimedHit(*gazed);
    if (hit == nullptr) {
        ClearAim();
        return;
    }
    AimAt(*hit->object);
}

void ProductInteraction::AimAt(GameObject& object) {
    if (auto* slot = object.GetComponent<DisplaySlot>()) {
        // Slot and box exclude each other, and the old one is cleared before the new one is set.
        // They share their events, so the other order would raise the ended event after the
        // started one and leave listeners believing nothing is aimed at.
        SetCurrentBox(nullptr);
        SetCurrentDisplaySlot(slot);
    } else if (auto* box = object.GetComponentInParent<Box>()) {
        // A closed box holds only its record: items go in and out of an open one.
        SetCurrentDisplaySlot(nullptr);
        SetCurrentBox(box->IsOpen() ? box : nullptr);
    } else {
        // Looking across the frame of a piece keeps what was aimed; a target gone is let go.
        if (!Alive(currentDisplaySlot_)) {
            SetCurrentDisplaySlot(nullptr);
        }
        if (!Alive(currentBox_)) {
            SetCurrentBox(nullptr);
        }
    }
    // The bin is followed separately and, unlike slot and box, is let go as soon as the gaze meets
    // something that is not part of a bin.
    SetCurrentTrashBin(object.GetComponentInParent<TrashBin>());
}

void ProductInteraction::ClearAim() {
    SetCurrentDisplaySlot(nullptr);
    SetCurrentBox(nullptr);
    SetCurrentTrashBin(nullptr);
}

void ProductInteraction::SetCurrentDisplaySlot(DisplaySlot* slot) {
    // Aiming repeats with every update, so an unchanged slot must leave here or its events would
    // be raised again each time.
    if (slot == currentDisplaySlot_) {
        return;
    }
    // A slot no longer active in the world is simply replaced, without being told to drop its
    // outline.
    if (Alive(currentDisplaySlot_)) {
        currentDisplaySlot_->SetOutlineEnabled(false);
    }
    currentDisplaySlot_ = slot;
    if (slot != nullptr) {
        slot->SetOutlineEnabled(true);
        OnDisplaySlotInteractionStarted.Raise();
    } else {
        OnDisplaySlotInteractionEnded.Raise();
    }
}

// A box raises the same two events as a slot, since either is a place to take from or put into.
// Going straight from one box to another raises only the started event.
void ProductInteraction::SetCurrentBox(Box* box) {
    if (box == currentBox_) {
        return;
    }
    if (Alive(currentBox_)) {
        currentBox_->StopInteraction();
    }
    currentBox_ = box;
    if (box != nullptr) {
        box->StartInteraction();
        OnDisplaySlotInteractionStarted.Raise();
    } else {
        OnDisplaySlotInteractionEnded.Raise();
    }
}

void ProductInteraction::SetCurrentTrashBin(TrashBin* bin) {
    if (bin == currentTrashBin_) {
        return;
    }
    if (Alive(currentTrashBin_)) {
        currentTrashBin_->StopInteraction();
    }
    currentTrashBin_ = bin;
    if (bin != nullptr) {
        bin->StartInteraction();
        OnTrashBinInteractionStarted.Raise();
    } else {
        OnTrashBinInteractionEnded.Raise();
    }
}

// ---- the hand -----------------------------------------------------------------------------

void ProductInteraction::IntoHand(Product& item) {
    item.Interact(InteractType::Tap);
    item.StopInteraction();
    // Stacked items are not the holder's own object: nothing else switches their colliders off,
    // and in the hand they must push nothing and stop no ray.
    item.DisableColliders();
    // New items go to the back, so the latest one taken is the first to be placed or thrown.
    productList_.push_back(&item);
}

// Detaches the item but leaves productList_ alone; the callers remove the entry themselves. The
// holder's own object has to go through DropItem, while other items in the stack are merely
// children to be unparented.
void ProductInteraction::Release(Product& item) {
    HoldController* hold = HoldController::Instance();
    if (hold != nullptr && hold->HeldObject() == &item.Object()) {
        hold->DropItem();
    } else {
        GetScene().GetScheduler().CancelTarget(&item.Object()); // its flight into the stack
        item.GetTransform().SetParent(nullptr, true);
    }
}

void ProductInteraction::Refuse(const std::string& message) {
    Toast(GetScene(), message, MessageColors::Red);
    Cue(GetScene(), AudioName::Error);
}

// Callers must have taken the item off the list first, because what is left there decides the
// outcome. When the hand is empty the aim is cleared before the dispatcher is told, so outlines
// and aimed targets are switched off first. Without a dispatcher the unit disables itself.
void ProductInteraction::EndInteraction() {
    if (!productList_.empty()) {
        OnInteractionContinued.Raise();
        return;
    }
    ClearAim();
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->InteractionEnd(*this);
    } else {
        SetInteractionEnabled(false);
    }
}

// ---- taking one more ----------------------------------------------------------------------

void ProductInteraction::TakeProduct() {
    const Product* first = FirstProduct();
    if (first == nullptr || opening_) {
        return;
    }
    // The first item sets the limit: with a HoldCount of 3, a third item may join two but a fourth
    // is refused. Spilled items skip this check, so the count can already be above the limit,
    // which is why this is not a test for equality.
    if (ProductCount() >= first->HoldCount()) {
        Refuse(kHandFull);
        return;
    }
    DisplaySlot* slot = Alive(currentDisplaySlot_) ? currentDisplaySlot_ : nullptr;
    // The box matters only when no live slot is aimed at.
    Box* box = slot == nullptr && Alive(currentBox_) ? currentBox_ : nullptr;
    const ProductSO* there = slot != nullptr  ? slot->GetProduct()
                             : box != nullptr ? box->GetProduct()
                                              : nullptr;
    // An empty place may name no product; that passes here and ends quietly in TakeFrom instead of
    // with a refusal.
    if (there != nullptr && there->ID != ProductID(*first)) {
        Refuse(kProductMismatch);
        return;
    }
    if (TakeFrom(slot, box)) {
        OnInteractionContinued.Raise();
    }
}

bool ProductInteraction::TakeFrom(DisplaySlot* slot, Box* box) {
    Product* item = nullptr;
    if (slot != nullptr) {
        item = slot->RemoveProduct();
    } else if (box != nullptr && box->IsOpen()) {
        item = box->RemoveProduct();
    }
    if (item == nullptr) {
        return false; // nothing there to take
    }
    IntoHand(*item);
    return true;
}

// ---- placing ------------------------------------------------------------------------------

void ProductInteraction::PlaceProduct() {
    Product* item = LastProduct();
    // Both placing methods dereference the ProductSO without a check, so an item lacking one must
    // stop here.
    if (item == nullptr || opening_ || item->GetProductSO() == nullptr) {
        return;
    }
    if (Alive(currentDisplaySlot_)) {
        PlaceOnSlot(*item, *currentDisplaySlot_);
    } else if (Alive(currentBox_)) {
        PlaceInBox(*item, *currentBox_);
    }
}

void ProductInteraction::PlaceOnSlot(Product& item, DisplaySlot& slot) {
    const ProductSO& product = *item.GetProductSO();
    // All checks come before the item is touched, so a refusal leaves the hand as it was. The
    // first failing check chooses the message.
    if (slot.GetFurnitureType() != product.furnitureType) {
        Refuse(FormatText(kWrongDisplayPattern, {ToString(product.furnitureType)}));
        return;
    }
    if (!slot.IsEmpty() && slot.GetDisplayProductQuantity()->productID != product.ID) {
        Refuse(kProductMismatch);
        return;
    }
    if (slot.IsFull()) {
        Refuse(kDisplayFull);
        return;
    }
    // A card slot keeps one rarity: a card of another stays in the hand rather than coming back
    // from a save in the slot's rarity.
    if (slot.RefusesRarity(item)) {
        Refuse(slot.OtherRarityText());
        return;
    }
    // The item leaves the holder, then the list, and only then goes to the slot, so it never
    // belongs to hand and slot at once.
    Release(item);
    productList_.pop_back();
    // Undoes the switching off that took place when the item came into the hand.
    item.EnableColliders();
    slot.AddProduct(item, false);
    FinishPlacing(item);
}

void ProductInteraction::PlaceInBox(Product& item, Box& box) {
    const ProductSO& product = *item.GetProductSO();
    // Fullness is tested before the product here, the reverse of a slot: a full box of another
    // product reports kBoxFull, a full slot of another product kProductMismatch.
    if (box.IsFull()) {
        Refuse(kBoxFull);
        return;
    }
    const ProductSO* inBox = box.GetProduct();
    if (!box.IsEmpty() && inBox != nullptr && inBox->ID != product.ID) {
        Refuse(kProductMismatch);
        return;
    }
    // A bundle box goes into no box of any size; other products must list this box's size. Both
    // cases share one message.
    if (item.IsBundleBox() || !product.ContainsBoxSize(box.GetBoxSize())) {
        Refuse(kBoxSizeIncorrect);
        return;
    }
    Release(item);
    productList_.pop_back();
    box.AddProduct(item);
    FinishPlacing(item);
}

void ProductInteraction::FinishPlacing(Product& /*item*/) {
    // The item is already off the list here, so placing the last one ends the interaction.
    EndInteraction();
    Cue(GetScene(), AudioName::PlaceProduct);
}

// ---- throwing -----------------------------------------------------------------------------

void ProductInteraction::ThrowProduct() {
    Product* item = LastProduct();
    TrashBin* bin = Alive(currentTrashBin_) ? currentTrashBin_ : nullptr;
    if (item == nullptr || bin == nullptr || opening_) {
        return;
    }
    // For a stacked item this cancels its running tweens, so it must come before the flight below
    // is started.
    Release(*item);
    item->DisableColliders(); // out of reach of every ray while it flies in
    productList_.pop_back();
    Scheduler& scheduler = GetScene().GetScheduler();
    // The callback runs after this method has returned, when the bin may be gone, so it keeps the
    // ID and looks the object up again on landing.
    const std::uint64_t binId = bin->Object().Id();
    Scene& scene = GetScene();
    scheduler.Move(item->GetTransform(), bin->DiscardPosition(), kIntoBinSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([&scene, item, binId] {
            // A bin carried off meanwhile cannot take it: the item goes away all the same.
            GameObject* binObject = scene.FindById(binId);
            auto* target = binObject != nullptr ? binObject->GetComponent<TrashBin>() : nullptr;
            if (target != nullptr && binObject->ActiveInHierarchy()) {
                target->Take(*item);
            } else {
                item->Bin();
            }
        });
    Cue(GetScene(), AudioName::Interact);
    // The hand goes on or ends at once, without waiting for the item to land. Clearing the aim
    // here does no harm to the flight, which has its own copy of the ID and position.
    EndInteraction();
}

// ---- opening ------------------------------------------------------------------------------

bool ProductInteraction::CanOpenProduct() const {
    const Product* first = FirstProduct();
    // Single cards and bundle boxes never open, whatever the checks below would say.
    if (first == nullptr || first->IsCard() || first->IsBundleBox()) {
        return false;
    }
    if (first->IsCardPack()) {
        // A pack opens only where a reveal stands to show its cards; else it would be lost.
        return first->Object().GetComponent<CardPack>() != nullptr &&
               GetScene().Signals().HandlerCount<PackOpenRequested>() > 0;
    }
    // Only a box of items opens: anything else would be lost for nothing.
    const IDManager* ids = IDManager::Instance();
    // An index that leads to no product would leave SpillOne with nothing to spawn.
    return ids != nullptr && ids->GetProductFromID(first->ProductIndexInBox()) != nullptr;
}

void ProductInteraction::OpenProduct() {
    if (opening_ || !CanOpenProduct()) {
        return;
    }
    Product& first = *productList_.front();
    Release(first);
    productList_.erase(productList_.begin());
    // Aiming pauses while opening_ is set, so the slot's outline would otherwise stay lit during
    // the opening.
    SetCurrentDisplaySlot(nullptr);
    first.Open();
    first.DisableColliders();
    // This must precede OpenPack: a reveal that closed while the request was being raised would
    // find the flag clear and be ignored, and setting it afterwards would leave the hand blocked.
    // A pack clears it through PackRevealClosed, a box when it has finished sinking.
    opening_ = true;
    if (first.IsCardPack()) {
        OpenPack(first);
    } else {
        SpillBox(first);
    }
}

void ProductInteraction::OpenPack(Product& pack) {
    // CanOpenProduct has already made sure that the component exists.
    const CardPack& draws = *pack.Object().GetComponent<CardPack>();
    // The stack closes up behind the pack that left it.
    for (Product* held : productList_) {
        held->MoveForward();
    }
    // The pack's object goes along with the request. It is off the list by now, and this unit does
    // not give it back to the pool.
    GetScene().Signals().Raise(
        PackOpenRequested{&pack.Object(), draws.GetCardElement(), draws.GetCardPackType()});
}

void ProductInteraction::SpillBox(Product& box) {
    Scheduler& scheduler = GetScene().GetScheduler();
    // The spawn point and the contents are copied now, since the box sinks away and returns to the
    // pool while the delayed calls may still be waiting.
    const glm::vec3 spawnAt = box.GetTransform().Position() - kUp * kSpillDepth;
    const int contents = box.ProductIndexInBox();
    for (int k = 0; k < kSpillCount; ++k) {
        // The first item comes with a delay of 0, the second after one kSpillInterval, the third
        // after two, so they appear one by one.
        scheduler.DelayedCall(
            static_cast<float>(k) * kSpillInterval,
            [this, contents, spawnAt] { SpillOne(contents, spawnAt); }, this);
    }
    Transform& t = box.GetTransform();
    Scene& scene = GetScene();
    Product* opened = &box;
    scheduler.MoveLocalY(t, t.LocalPosition().y - kOpenedSinkDepth, kOpenedSinkSeconds)
        .OnComplete([this, &scene, opened] {
            scene.Pool().Give(opened->Object());
            // Cleared only after the box has sunk, which keeps further actions out until then.
            opening_ = false;
            OnInteractionContinued.Raise();
        });
    Cue(GetScene(), AudioName::Interact);
}

void ProductInteraction::SpillOne(int productID, glm::vec3 at) {
    const IDManager* ids = IDManager::Instance();
    const ProductSO* product = ids != nullptr ? ids->GetProductFromID(productID) : nullptr;
    GameObject* object = product != nullptr
                             ? GetScene().Pool().Take(product->product, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                             : nullptr;
    if (object == nullptr) {
        return;
    }
    auto* item = object->GetComponent<Product>();
    if (item == nullptr) {
        // An object without a Product cannot join the hand and would stay behind in the world if
        // it were not given back.
        GetScene().Pool().Give(*object);
        return;
    }
    // The record goes in before the item joins the hand, because the hold limit, matching and
    // placing depend on it.
    item->SetProductSO(*product);
    // The spilled items join the hand whatever its count: the box held them all.
    IntoHand(*item);
}

// ---- returning a card ---------------------------------------------------------------------

void ProductInteraction::ReturnProduct() {
    Product* first = FirstProduct();
    CardManager* cards = CardManager::Instance();
    if (first == nullptr || opening_ || !first->IsCard() || cards == nullptr) {
        return; // only a card has a collection to go back to
    }
    const Card* card = first->Object().GetComponent<Card>();
    // The card's own record is preferred; without a Card or its CardSO the product's cardID serves
    // instead.
    const int cardID = card != nullptr && card->GetCardSO() != nullptr ? card->GetCardSO()->ID
                                                                       : first->GetProductSO()->cardID;
    // An object without a Card component is returned as Basic.
    const CardRarity rarity = card != nullptr ? card->GetCardRarity() : CardRarity::Basic;
    Release(*first);
    first->DisableColliders();
    productList_.erase(productList_.begin());
    // The collection gains the card straight away; the sinking that follows is only for show.
    cards->AddCard(cardID, rarity);
    for (Product* held : productList_) {
        held->MoveForward();
    }
    Transform& t = first->GetTransform();
    Scene& scene = GetScene();
    GameObject* returned = &first->Object();
    // Started after Release, which would cancel it on a stacked card. The callback holds the scene
    // and the object rather than this unit, so it does not depend on the interaction still going
    // on.
    GetScene()
        .GetScheduler()
        .MoveLocalY(t, t.LocalPosition().y - kReturnSinkDepth, kReturnSinkSeconds)
        .OnComplete([&scene, returned] { scene.Pool().Give(*returned); });
    EndInteraction();
}

// ---- queries ------------------------------------------------------------------------------

bool ProductInteraction::CanTakeProduct() const {
    // Asks the aimed place alone, slot before box as in TakeProduct. The hold limit and the
    // product match are not considered, so TakeProduct can still refuse after a true answer.
    if (Alive(currentDisplaySlot_)) {
        return currentDisplaySlot_->CanTakeItem();
    }
    if (Alive(currentBox_)) {
        return currentBox_->CanTakeItem();
    }
    return false;
}

bool ProductInteraction::IsCard() const {
    return FirstProduct() != nullptr && FirstProduct()->IsCard();
}

bool ProductInteraction::IsBundleBox() const {
    return FirstProduct() != nullptr && FirstProduct()->IsBundleBox();
}

float ProductInteraction::GetBundleBoxValue() const {
    const Product* first = FirstProduct();
    const BundleBox* bundle = first != nullptr ? first->Object().GetComponent<BundleBox>() : nullptr;
    // Zero also stands for an empty hand or an item that is no bundle box.
    return bundle != nullptr ? bundle->BundleBoxValue() : 0.0f;
}

bool ProductInteraction::IsProductInteractable() const {
    return FirstProduct() != nullptr && FirstProduct()->CanInteract();
}

} // namespace qm
