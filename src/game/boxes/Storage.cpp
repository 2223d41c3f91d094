/*
 * Keeps a rack's record, its slots and its service state in step. The record is made on demand by
 * GetStorageData or handed in by SetStorageData, and it shares the slots' own StorageBoxQuantity
 * objects, so what a slot stores reaches the save without copying. Delivery, loading and changes
 * of the furniture's availability all go through SetIsAvailable, which sets the flag, the record's
 * isThrown and the slots' listing with the manager. Awake must have collected the slots before a
 * record is made or loaded, since both walk storageSlotArray_.
 */
#include "game/boxes/Storage.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/furniture/Furniture.hpp"
#include "platform/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace qm {

Storage::Storage(Transform& storagePositionTransform) : storagePositionTransform_(storagePositionTransform) {}

void Storage::Awake() {
    Object().GetComponentsInChildren(storageSlotArray_);
    for (StorageSlot* slot : storageSlotArray_) {
        slot->SetStorage(*this);
    }
}

void Storage::Start() {
    for (StorageSlot* slot : storageSlotArray_) {
        slot->Object().SetActive(true);
    }
}

Furniture* Storage::GetFurniture() const {
    return Object().GetComponent<Furniture>();
}

const std::shared_ptr<StorageData>& Storage::GetStorageData() {
    if (storageData_ == nullptr) {
        storageData_ = std::make_shared<StorageData>();
        const Furniture* furniture = GetFurniture();
        storageData_->furnitureID = furniture != nullptr ? furniture->FurnitureID() : -1;
        storageData_->pos = GetTransform().Position();
        storageData_->rot = GetTransform().Rotation();
        // The pointers are shared, and slots change their quantity in place, so the record follows
        // them. Entry k belongs to slot k.
        for (const StorageSlot* slot : storageSlotArray_) {
            storageData_->storageBoxQuantityList.push_back(slot->GetStorageBoxQuantity());
        }
        // Must come after storageData_ is set: SetIsAvailable calls GetStorageData again, and the
        // inner call ends at once because it finds the record.
        SetIsAvailable(true);
    }
    return storageData_;
}

// The record must not be null. The slots take their quantities before SetIsAvailable runs, so the
// boxes they rebuild are already there when the colliders are turned into triggers.
void Storage::SetStorageData(std::shared_ptr<StorageData> storageData) {
    storageData_ = std::move(storageData);
    if (Furniture* furniture = GetFurniture()) {
        furniture->GetFurnitureData()->isThrown = storageData_->isThrown;
        if (Rigidbody* body = furniture->GetRigidbody()) {
            body->SetKinematic(!storageData_->isThrown);
        }
    }
    // A record from before the rack had this many slots gets empty ones, so entry k stays slot k.
    auto& quantities = storageData_->storageBoxQuantityList;
    // With four slots and two saved entries, two empty ones are appended. Entries beyond the last
    // slot stay in the record untouched.
    while (quantities.size() < storageSlotArray_.size()) {
        quantities.push_back(std::make_shared<StorageBoxQuantity>());
    }
    for (std::size_t k = 0; k < storageSlotArray_.size(); ++k) {
        storageSlotArray_[k]->SetStorageBoxQuantity(quantities[k]);
    }
    SetIsAvailable(!storageData_->isThrown);
}

void Storage::SetIsAvailable(bool available) {
    // The record first: making it puts the rack in service, which this call may then undo.
    const std::shared_ptr<StorageData>& record = GetStorageData();
    isAvailable_ = available;
    record->isThrown = !available;
    if (StorageManager* manager = StorageManager::Instance()) {
        for (StorageSlot* slot : storageSlotArray_) {
            if (available) {
                manager->AddStorageSlot(*slot);
            } else {
                manager->RemoveStorageSlot(*slot);
            }
        }
    }
    KeepStoredBoxesTriggers();
}

void Storage::KeepStoredBoxesTriggers() const {
    // Lifting and setting the rack down makes every collider under it solid again; racked
    // boxes and the slots' aiming volumes must push nothing.
    for (const StorageSlot* slot : storageSlotArray_) {
        if (auto* volume = slot->Object().GetComponent<BoxCollider>()) {
            volume->SetTrigger(true);
        }
        for (Box* box : slot->GetBoxList()) {
            box->GetBoxCollider().SetTrigger(true);
        }
    }
}

// SetIsAvailable comes first because it makes the record if there is none, so storageData_ is set
// by the time it is listed.
void Storage::Setup() {
    SetIsAvailable(false);
    if (Furniture* furniture = GetFurniture()) {
        furniture->GetFurnitureData()->isThrown = true;
        if (Rigidbody* body = furniture->GetRigidbody()) {
            body->SetKinematic(false);
        }
    }
    if (StorageManager* manager = StorageManager::Instance()) {
        manager->AddStorage(storageData_);
    }
}

void Storage::StartBoxInteraction() const {
    for (const StorageSlot* slot : storageSlotArray_) {
        slot->StartBoxInteraction();
    }
}

void Storage::StopBoxInteraction() const {
    for (const StorageSlot* slot : storageSlotArray_) {
        slot->StopBoxInteraction();
    }
}

void Storage::FurnitureHighlightChanged(bool highlighted) {
    if (highlighted) {
        StartBoxInteraction();
    } else {
        StopBoxInteraction();
    }
}

// The slots leave the manager's list before their boxes go, so a slot being emptied is no longer
// offered. storageData_ itself is held until OnPoolReset.
void Storage::ClearStorage() {
    if (StorageManager* manager = StorageManager::Instance()) {
        if (storageData_ != nullptr) {
            manager->RemoveStorage(storageData_);
        }
        for (StorageSlot* slot : storageSlotArray_) {
            manager->RemoveStorageSlot(*slot);
        }
    }
    for (StorageSlot* slot : storageSlotArray_) {
        if (!slot->IsEmpty()) {
            slot->Clear();
        }
    }
}

// Keeps the saved pose current. It reads the member directly, because GetStorageData would make a
// missing record and put the rack in service.
void Storage::FixedUpdate(float /*dt*/) {
    if (storageData_ != nullptr) {
        storageData_->pos = GetTransform().Position();
        storageData_->rot = GetTransform().Rotation();
    }
}

void Storage::OnPoolReset() {
    storageData_.reset();
    isAvailable_ = false;
}

} // namespace qm
