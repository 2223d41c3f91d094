/*
 * Ties the racks in the world to the save's list of rack records and finds slots for boxes. Awake
 * adopts the list and respawns its racks; Start then either lists the scene's own racks or
 * discards them, depending on the flag Awake read. Racks add and remove their slots here as they
 * go in and out of service, and the searches walk that list in order.
 */
#include "game/boxes/StorageManager.hpp"

#include "game/boxes/Storage.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/GameObject.hpp"

#include <algorithm>

namespace qm {

void StorageManager::Awake() {
    ProgressionContainer& progression = save_.Progression;
    storageDataList_ = progression.StorageDataList;
    // Read now: the save controller marks the store as not new when the scene starts.
    seedFromScene_ = progression.IsNew;
    RestoreSavedRacks();
}

void StorageManager::RestoreSavedRacks() {
    const FurnitureGenerator* generator = FurnitureGenerator::Instance();
    if (generator == nullptr) {
        return;
    }
    // Walks a copy, so a change to the shared list while racks are being spawned cannot upset the
    // loop.
    const std::vector<std::shared_ptr<StorageData>> saved = *storageDataList_;
    for (const std::shared_ptr<StorageData>& record : saved) {
        Furniture* piece = generator->SpawnFurniture(record->furnitureID, record->pos, record->rot);
        // The record is already in the list, so it is not added again. If no rack can be made, the
        // record stays listed.
        if (Storage* storage = piece != nullptr ? piece->Object().GetComponent<Storage>() : nullptr) {
            storage->SetStorageData(record);
        }
    }
}

void StorageManager::Start() {
    const FurnitureManager* furniture = FurnitureManager::Instance();
    if (furniture == nullptr) {
        return;
    }
    for (Furniture* piece : furniture->DefaultStorageFurniture()) {
        Storage* storage = piece->Object().GetComponent<Storage>();
        if (!seedFromScene_) {
            piece->Discard();
        } else if (storage != nullptr) {
            // GetStorageData makes the record on first use, which also lists the rack's slots.
            AddStorage(storage->GetStorageData());
        }
    }
}

void StorageManager::AddStorage(std::shared_ptr<StorageData> storageData) {
    storageDataList_->push_back(std::move(storageData));
}

void StorageManager::RemoveStorage(const std::shared_ptr<StorageData>& storageData) {
    // Compares pointers, so another record with equal contents stays.
    std::erase(*storageDataList_, storageData);
}

void StorageManager::AddStorageSlot(StorageSlot& slot) {
    // One rack can add its slots twice in a row: SetIsAvailable(true) without a record makes one,
    // which lists the slots, and then lists them again itself.
    if (std::ranges::find(storageSlotList_, &slot) == storageSlotList_.end()) {
        storageSlotList_.push_back(&slot);
    }
}

void StorageManager::RemoveStorageSlot(StorageSlot& slot) {
    std::erase(storageSlotList_, &slot);
}

std::vector<Box*> StorageManager::GetBoxList() const {
    std::vector<Box*> boxes;
    for (const StorageSlot* slot : storageSlotList_) {
        const std::vector<Box*> onSlot = slot->GetBoxList();
        boxes.insert(boxes.end(), onSlot.begin(), onSlot.end());
    }
    return boxes;
}

StorageSlot* StorageManager::GetStorageSlotFromBoxIDNotMarkedForStocking(int boxID) const {
    for (StorageSlot* slot : storageSlotList_) {
        // An empty slot carries -1, so asking for -1 must not match it. For kind 3, a full slot of
        // 3 is passed over and the next one with room is returned.
        if (slot->IsAvailable() && !slot->IsFull() && !slot->MarkedForStocking() &&
            slot->GetStorageBoxQuantity()->boxID == boxID && boxID != -1) {
            return slot;
        }
    }
    return nullptr;
}

StorageSlot* StorageManager::GetEmptyStorageSlot() const {
    for (StorageSlot* slot : storageSlotList_) {
        if (slot->IsAvailable() && slot->IsEmpty() && !slot->MarkedForStocking()) {
            return slot;
        }
    }
    return nullptr;
}

} // namespace qm
