#pragma once

#include "game/core/IBoxRack.hpp"
#include "game/furniture/IFurniturePart.hpp"
#include "game/store/CatalogEnums.hpp"
#include "game/store/StorageData.hpp"
#include "platform/Component.hpp"

#include <memory>
#include <vector>

namespace qm {

class Furniture;
class StorageSlot;
class Transform;

// The storage role of a rack: its slots, its saved record (which holds the slots' records and
// so the racked boxes) and whether it serves. A rack serves only while placed; a loose rack keeps
// its boxes but its slots are out of everybody's reach.
class Storage : public Component, public IFurniturePart, public IBoxRack {
public:
    // The slots are the rack's StorageSlot children in creation order; the stand point is where a
    // restocker stands to use them.
    explicit Storage(Transform& storagePositionTransform);

    // Read: the record, made on first use from the rack's ID and pose, which puts the rack in service.
    const std::shared_ptr<StorageData>& GetStorageData();
    // Loading a saved rack: its pose state, its slots' boxes, its service.
    void SetStorageData(std::shared_ptr<StorageData> storageData);
    bool IsAvailable() const { return isAvailable_; }
    void SetIsAvailable(bool available);
    // A freshly delivered rack: loose, moved by physics, and in the saved list.
    void Setup();
    void StartBoxInteraction() const;
    void StopBoxInteraction() const;
    // The rack is thrown away: its record is forgotten and its boxes discarded.
    void ClearStorage();

    FurnitureType GetFurnitureType() const { return FurnitureType::StorageRack; }
    Furniture* GetFurniture() const;
    Transform& StoragePositionTransform() const { return storagePositionTransform_; }
    const std::vector<StorageSlot*>& StorageSlotArray() const { return storageSlotArray_; }

    // IFurniturePart
    void FurnitureAvailabilityChanged(bool available) override { SetIsAvailable(available); }
    void FurnitureHighlightChanged(bool highlighted) override;
    void FurnitureDiscarded() override { ClearStorage(); }

protected:
    void Awake() override;
    // The slots (and the boxes loaded onto them) appear once the rack stands in the world.
    void Start() override;
    void FixedUpdate(float dt) override;
    void OnPoolReset() override;

private:
    void KeepStoredBoxesTriggers() const;

    Transform& storagePositionTransform_;
    std::vector<StorageSlot*> storageSlotArray_;
    std::shared_ptr<StorageData> storageData_;
    bool isAvailable_ = false;
};

} // namespace qm
