/*
 * Runs a product box through its life: filled, carried, racked, opened, emptied and given back to
 * the pool. What it holds lives in the shared BoxData record as a product ID and a count, while
 * productList_ holds actual items, spawned on opening and returned to the pool once the lid has
 * closed. A closed box can therefore count products and have an empty list. Adding and removing
 * items changes both together. The lid's state is lidOpen_, and inAnimation_ bars a new lid
 * movement until the current one ends.
 */
#include "game/boxes/Box.hpp"

#include "game/boxes/BoxManager.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/core/Layers.hpp"
#include "game/core/signals/BoxOpened.hpp"
#include "game/feedback/ArcFlight.hpp"
#include "game/player/HoldController.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/BoxSO.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>

namespace qm {

namespace {
constexpr glm::vec4 kBlankLabel{1.0f, 1.0f, 1.0f, 1.0f};
}

// The size is the BoxSO's ID cast directly, so those IDs must match the BoxSize values.
Box::Box(const BoxSO& boxSO, Parts parts)
    : boxSO_(boxSO), boxSize_(static_cast<BoxSize>(boxSO.ID)), parts_(std::move(parts)),
      boxData_(std::make_shared<BoxData>()) {
    boxData_->boxSize = boxSize_;
}

// A product ID of -1 marks a box with no product; the resulting null also means no packaging and a
// blank label.
const ProductSO* Box::GetProduct() const {
    const IDManager* ids = IDManager::Instance();
    return ids == nullptr || boxData_->productID == -1 ? nullptr : ids->GetProductFromID(boxData_->productID);
}

const GridLayout* Box::Packaging() const {
    const ProductSO* product = GetProduct();
    return product == nullptr ? nullptr : product->GridLayoutInBox(boxSize_);
}

// Fills the box to its packaging's capacity, as a count only; the items appear on opening. A null
// product leaves the contents as they were, and a product with no packaging for this size gives a
// count of 0.
void Box::Setup(const ProductSO* product, bool giftBox) {
    if (product != nullptr) {
        const GridLayout* layout = product->GridLayoutInBox(boxSize_);
        boxData_->productID = product->ID;
        boxData_->productCount = layout != nullptr ? layout->productCount : 0;
    }
    boxData_->boxSize = boxSize_;
    // The pose is otherwise recorded by the physics step; a save made before the first one
    // must still bring the box back where it was made, not at the world's origin.
    boxData_->pos = GetTransform().Position();
    boxData_->rot = GetTransform().Rotation();
    giftBox_ = giftBox;
    RefreshLabel();
    // Box templates are registered before the box manager exists; a box made where there is none
    // is not listed, so no save holds it.
    if (BoxManager* manager = giftBox_ ? nullptr : BoxManager::Instance()) {
        manager->AddBox(*this);
    }
}

// The record is shared with the caller, not copied, and must not be null. The box is not moved to
// the recorded pose here, and an unracked box overwrites that pose at its next FixedUpdate, so
// placing it is the caller's job.
void Box::SetBoxData(std::shared_ptr<BoxData> boxData) {
    boxData_ = std::move(boxData);
    RefreshLabel();
    if (boxData_->isOpen) {
        Open();
    }
}

void Box::Open() {
    if (inAnimation_ || lidOpen_) {
        return;
    }
    inAnimation_ = true;
    lidOpen_ = true;
    boxData_->isOpen = true;
    // The items are put in before the lid moves, so they are there as it lifts; Close keeps them
    // until the lid is down.
    SpawnProducts();
    parts_.lid->Play(ANIMATION_OPEN);
    FinishLid(parts_.lid->Length(ANIMATION_OPEN), false);
    GetScene().Signals().Raise(BoxOpened{Object().Id()});
}

void Box::Close() {
    if (inAnimation_ || !lidOpen_) {
        return;
    }
    inAnimation_ = true;
    lidOpen_ = false;
    boxData_->isOpen = false;
    parts_.lid->Play(ANIMATION_CLOSE);
    FinishLid(parts_.lid->Length(ANIMATION_CLOSE), true);
}

void Box::FinishLid(float seconds, bool closing) {
    // Aimed at the box, so a box given back to the pool mid-movement is never touched later.
    GetScene().GetScheduler().DelayedCall(
        seconds,
        [this, closing] {
            inAnimation_ = false;
            if (closing) {
                DespawnProducts();
            }
        },
        this);
}

// Jumps to the last frame of the closing clip without playing it, for a box that leaves at once.
void Box::ShowLidClosed() const {
    parts_.lid->SampleAt(ANIMATION_CLOSE, parts_.lid->Length(ANIMATION_CLOSE));
}

void Box::SpawnProducts() {
    const ProductSO* product = GetProduct();
    const GridLayout* layout = Packaging();
    if (product == nullptr || layout == nullptr) {
        return;
    }
    for (int k = 0; k < boxData_->productCount; ++k) {
        Product* item = TakeProductItem(GetScene(), *product, *parts_.productArea);
        if (item == nullptr) {
            // The list may then be shorter than the count, which is why RemoveProduct checks both.
            return;
        }
        item->StopInteraction();
        item->DisableColliders();
        Transform& t = item->GetTransform();
        t.SetLocalPosition(layout->GetPositionFromIndex(k));
        t.SetLocalEulerAngles(layout->productRotation);
        t.SetLocalScale(glm::vec3(layout->scaleMultiplier));
        productList_.push_back(item);
    }
}

void Box::DespawnProducts() {
    ObjectPool& pool = GetScene().Pool();
    for (Product* item : productList_) {
        pool.Give(item->Object());
    }
    productList_.clear();
}

// The new item takes the index equal to the old count: with 3 inside it goes to place 3. Only the
// first item sets the box's product, and neither capacity nor kind is checked here, so callers
// must do that first.
void Box::AddProduct(Product& item) {
    const int place = boxData_->productCount;
    if (place == 0 && item.GetProductSO() != nullptr) {
        boxData_->productID = item.GetProductSO()->ID;
        RefreshLabel();
    }
    item.DisableColliders();
    item.GetTransform().SetParent(parts_.productArea, true);
    if (const GridLayout* layout = Packaging()) {
        FlyIn(item, *layout, place);
    }
    ++boxData_->productCount;
    productList_.push_back(&item);
}

void Box::FlyIn(Product& item, const GridLayout& layout, int place) {
    ArcFlight::Start(GetScene().GetScheduler(), item.GetTransform(), layout.GetPositionFromIndex(place),
                     QuatFromEuler(layout.productRotation), glm::vec3(layout.scaleMultiplier));
}

// Takes the last item, so the rest keep their places: from 5 items the one at index 4 leaves and
// the next one added lands there again. It gives null for a closed box whose items are not
// spawned. Removing the last one clears the product ID, leaving the box free for another product.
// The item stays a child of the product area until the caller moves it.
Product* Box::RemoveProduct() {
    if (boxData_->productCount == 0 || productList_.empty()) {
        return nullptr;
    }
    Product* item = productList_.back();
    productList_.pop_back();
    // The caller moves the item on from wherever its flight in had got to.
    GetScene().GetScheduler().CancelTarget(&item->Object());
    item->EnableColliders();
    if (--boxData_->productCount == 0) {
        boxData_->productID = -1;
        RefreshLabel();
    }
    return item;
}

bool Box::IsEmpty() const {
    return boxData_->productCount == 0;
}

// A box with no product is never full, since its capacity is unknown until the first item sets the
// packaging.
bool Box::IsFull() const {
    if (boxData_->productID == -1) {
        return false;
    }
    const GridLayout* layout = Packaging();
    // A product without a packaging of this size can take no more.
    return layout == nullptr || boxData_->productCount >= layout->productCount;
}

int Box::GetProductCount() const {
    return boxData_->productCount;
}

Product* Box::GetActualProduct() const {
    return productList_.empty() ? nullptr : productList_.front();
}

// An inactive box is already back in the pool, so a second call does nothing. The manager is told
// before ResetBox swaps the record.
void Box::Discard() {
    if (!Object().ActiveSelf()) {
        return;
    }
    if (BoxManager* manager = BoxManager::Instance()) {
        manager->RemoveBox(*this);
    }
    // A box still closing holds its items too: they go back with it, not with the box's next use.
    if (IsOpen() || inAnimation_ || !productList_.empty()) {
        ShowLidClosed();
        DespawnProducts();
    }
    ResetBox();
    GetScene().Pool().Give(Object());
}

void Box::ResetBox() {
    // Cancels the pending end of a lid movement, which would otherwise run on the box's next use.
    GetScene().GetScheduler().CancelTarget(this);
    // A fresh record is made instead of wiping the old one, so anyone still sharing that one sees
    // no change.
    boxData_ = std::make_shared<BoxData>();
    boxData_->boxSize = boxSize_;
    inAnimation_ = false;
    lidOpen_ = false;
    giftBox_ = false;
    SetCurrentStorageSlot(nullptr);
    parts_.collider->SetEnabled(true);
    parts_.body->SetVelocity(glm::vec3(0.0f));
    parts_.body->SetAngularVelocity(glm::vec3(0.0f));
    isPicked_ = false;
    markedForPicking_ = false;
    SetDefaultLayer();
    SetOutline(false);
    RefreshLabel();
}

bool Box::CanTakeItem() const {
    if (!IsOpen() || IsEmpty()) {
        return false;
    }
    const Product* front = GetActualProduct();
    return front != nullptr && front->CanInteract();
}

IInteractable* Box::TakeItem() {
    return RemoveProduct();
}

void Box::LeaveWorld() {
    GetBoxCollider().SetEnabled(false);
}

void Box::SetDefaultLayer() {
    Object().SetLayer(Layers::Box);
}

// A racked box is kinematic and a trigger, so physics neither moves it nor lets it push others;
// null restores a loose body. This sets only the box's side of the link: Interact tells the slot
// itself.
void Box::SetCurrentStorageSlot(StorageSlot* slot) {
    currentStorageSlot_ = slot;
    const bool racked = slot != nullptr;
    parts_.body->SetKinematic(racked);
    parts_.body->SetInterpolate(!racked);
    parts_.collider->SetTrigger(racked);
}

bool Box::Interact(InteractType /*interactType*/) {
    HoldController* hold = HoldController::Instance();
    // Tested before anything changes, so a failed pick-up leaves the box in its rack and its gift
    // flag set.
    if (hold == nullptr) {
        return false; // nobody to carry it
    }
    // Setup keeps a gift box off the manager's list; the first pick-up turns it into an ordinary,
    // listed box.
    if (giftBox_) {
        giftBox_ = false;
        if (BoxManager* manager = BoxManager::Instance()) {
            manager->AddBox(*this);
        }
    }
    if (currentStorageSlot_ != nullptr) {
        currentStorageSlot_->RemoveBox(*this);
        SetCurrentStorageSlot(nullptr);
    }
    hold->PickUpItem(Object(), positionOffset_, rotationOffset_, kSwapSpeed);
    isPicked_ = true;
    return true;
}

void Box::FixedUpdate(float /*dt*/) {
    // While racked, the record keeps the last pose the box had when loose.
    if (currentStorageSlot_ == nullptr) {
        boxData_->pos = GetTransform().Position();
        boxData_->rot = GetTransform().Rotation();
    }
}

void Box::SetOutline(bool on) const {
    for (MeshRenderer* part : parts_.outline) {
        part->SetOutline(on);
    }
}

// Reads the product from the record, so it must be called after each change to the product ID or
// the record itself.
void Box::RefreshLabel() const {
    const ProductSO* product = GetProduct();
    const glm::vec4 color = product != nullptr ? glm::vec4(product->color, 1.0f) : kBlankLabel;
    for (MeshRenderer* part : parts_.labelled) {
        part->SetAccent(color);
    }
}

} // namespace qm
