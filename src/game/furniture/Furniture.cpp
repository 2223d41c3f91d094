/*
 * Keeps a piece's colliders, body, outline and record in step as it is lifted, placed, thrown,
 * discarded and reused. The record's isThrown flag is what tells loose from placed, and the
 * collider methods set it and pass the change on to the parts on the same object. Awake must have
 * cached the components before the rest can work on them. Lifting goes through Interact, while
 * discarding ends in the pool, whose reset drops the record so that the next use starts with a new
 * one.
 */
#include "game/furniture/Furniture.hpp"

#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/IFurniturePart.hpp"
#include "game/furniture/PlacingMode.hpp"
#include "game/player/HoldController.hpp"
#include "game/core/Layers.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

namespace {
// The preview is a child of the piece while it rests; nothing of it belongs to the piece itself.
template <typename T>
std::vector<T*> OwnComponents(const GameObject& piece, const PlacingMode* preview) {
    // Without this filter, switching the piece's colliders or outline would also switch those of
    // the preview.
    std::vector<T*> found;
    piece.GetComponentsInChildren(found);
    if (preview != nullptr) {
        std::erase_if(found,
                      [preview](T* c) { return c->GetTransform().IsChildOf(preview->GetTransform()); });
    }
    return found;
}
} // namespace

Furniture::Furniture(const Settings& settings) : settings_(settings) {}

void Furniture::Awake() {
    FindParts();
}

void Furniture::FindParts() {
    std::vector<PlacingMode*> previews;
    Object().GetComponentsInChildren(previews);
    // Found first, because the two filtered searches below need to know which children belong to
    // the preview.
    placingMode_ = previews.empty() ? nullptr : previews.front();
    furnitureRb_ = Object().GetComponent<Rigidbody>();
    colliderArray_ = OwnComponents<Collider>(Object(), placingMode_);
    outline_ = OwnComponents<MeshRenderer>(Object(), placingMode_);
}

// Looks only at components on the piece's own object, not its children, and searches afresh on
// each call, so parts added after Awake are found too.
std::vector<IFurniturePart*> Furniture::Parts() const {
    std::vector<IFurniturePart*> parts;
    for (const auto& c : Object().Components()) {
        if (auto* part = dynamic_cast<IFurniturePart*>(c.get())) {
            parts.push_back(part);
        }
    }
    return parts;
}

void Furniture::SetAvailable(bool available) {
    for (IFurniturePart* part : Parts()) {
        part->FurnitureAvailabilityChanged(available);
    }
}

void Furniture::StartInteraction() {
    highlighted_ = true;
    for (MeshRenderer* r : outline_) {
        r->SetOutline(true);
    }
    for (IFurniturePart* part : Parts()) {
        part->FurnitureHighlightChanged(true);
    }
}

void Furniture::StopInteraction() {
    highlighted_ = false;
    for (MeshRenderer* r : outline_) {
        r->SetOutline(false);
    }
    for (IFurniturePart* part : Parts()) {
        part->FurnitureHighlightChanged(false);
    }
}

bool Furniture::Interact(InteractType /*interactType*/) {
    HoldController* hold = HoldController::Instance();
    if (hold == nullptr || !CanBeLifted()) {
        return false; // no hands to lift it into, or the piece must stay where it is
    }
    // Must be read before DisableColliders marks the record loose, or a lifted piece would look as
    // if it had been thrown. A piece without a record counts as not thrown.
    thrownWhenLifted_ = IsThrown();
    hold->PickUpItem(Object(), settings_.positionOffset, settings_.rotationOffset, kSwapSpeed);
    DisableColliders();
    return true;
}

// The returned reference is to the member itself, so it shows a later replacement or reset; copy
// the pointer to hold on to one record.
const std::shared_ptr<FurnitureData>& Furniture::GetFurnitureData() {
    if (furnitureData_ == nullptr) {
        furnitureData_ = std::make_shared<FurnitureData>();
        furnitureData_->furnitureID = settings_.furnitureID;
        furnitureData_->pos = GetTransform().Position();
        furnitureData_->rot = GetTransform().Rotation();
        // Making the record also stops physics from moving the piece, so a caller that wants it
        // loose must free the body afterwards, as Setup does.
        if (furnitureRb_ != nullptr) {
            furnitureRb_->SetKinematic(true);
        }
    }
    return furnitureData_;
}

// Sets only the record and the body; colliders and parts keep their state until EnableColliders or
// DisableColliders is called. A null record leaves the body as it was.
void Furniture::SetFurnitureData(std::shared_ptr<FurnitureData> data) {
    furnitureData_ = std::move(data);
    if (furnitureRb_ != nullptr && furnitureData_ != nullptr) {
        furnitureRb_->SetKinematic(!furnitureData_->isThrown);
    }
}

void Furniture::EnableColliders(bool isThrown) {
    for (Collider* c : colliderArray_) {
        c->SetEnabled(true);
    }
    GetFurnitureData()->isThrown = isThrown;
    SetAvailable(!isThrown);
}

void Furniture::DisableColliders() {
    for (Collider* c : colliderArray_) {
        c->SetEnabled(false);
    }
    GetFurnitureData()->isThrown = true;
    SetAvailable(false);
}

void Furniture::Setup() {
    // The first call may create the record and make the body kinematic, so the body is freed only
    // after it.
    GetFurnitureData()->isThrown = true;
    if (furnitureRb_ != nullptr) {
        furnitureRb_->SetKinematic(false);
    }
    if (FurnitureManager* manager = FurnitureManager::Instance()) {
        manager->AddFurniture(furnitureData_);
    }
}

void Furniture::Discard() {
    // A pooled piece is inactive, so a second call does not remove or return it twice.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    if (FurnitureManager* manager = FurnitureManager::Instance()) {
        // Has to come before the return to the pool, because OnPoolReset lets go of the record
        // that identifies the piece to the manager.
        manager->RemoveFurniture(furnitureData_);
    }
    for (IFurniturePart* part : Parts()) {
        part->FurnitureDiscarded();
    }
    ResetParts();
    ResetFurniture();
    GetScene().Pool().Give(Object());
}

void Furniture::ResetFurniture() {
    EnableColliders(true);
    if (furnitureRb_ != nullptr) {
        furnitureRb_->SetVelocity(glm::vec3(0.0f));
        furnitureRb_->SetAngularVelocity(glm::vec3(0.0f));
    }
    // A piece thrown into a bin was moved to the default layer; this makes it a furniture target
    // again.
    Object().SetLayerRecursively(Layers::Furniture);
}

void Furniture::FixedUpdate(float /*dt*/) {
    // Displays and racks keep the pose in their own records.
    if (furnitureData_ == nullptr || settings_.isDisplayFurniture || settings_.isStorageFurniture) {
        return;
    }
    furnitureData_->pos = GetTransform().Position();
    furnitureData_->rot = GetTransform().Rotation();
}

void Furniture::OnPoolReset() {
    furnitureData_.reset();
    interactionType_ = InteractionType::Furniture;
    // Clears the outline and tells the parts, so the next use does not appear already highlighted.
    if (highlighted_) {
        StopInteraction();
    }
    if (placingMode_ != nullptr && placingMode_->GetTransform().Parent() != &GetTransform()) {
        // A piece taken back while it was being moved keeps its preview for the next use.
        placingMode_->Object().SetActive(false);
        placingMode_->GetTransform().SetParent(&GetTransform(), false);
    }
}

} // namespace qm
