#pragma once

#include "game/store/SaveFields.hpp"
#include "game/store/StorageData.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class SaveController;

class Box;
class StorageSlot;

// The store's storage racks: their records are the save's own list of racks (the racked boxes
// live inside them), and the slots of the racks in service are listed for the restockers.
class StorageManager : public Component, public SceneInstance<StorageManager> {
public:
    explicit StorageManager(SaveController& save) : save_(save) {}

    // No test for a record already listed.
    void AddStorage(std::shared_ptr<StorageData> storageData);
    void RemoveStorage(const std::shared_ptr<StorageData>& storageData);
    // Listed once, in the order the racks came into service.
    void AddStorageSlot(StorageSlot& slot);
    void RemoveStorageSlot(StorageSlot& slot);

    // Every box on the slots in service.
    std::vector<Box*> GetBoxList() const;
    // The first slot in service holding boxes of the kind, not full and not reserved; an empty
    // slot never matches.
    StorageSlot* GetStorageSlotFromBoxIDNotMarkedForStocking(int boxID) const;
    // The first empty slot in service not reserved.
    StorageSlot* GetEmptyStorageSlot() const;

    const SharedList<std::shared_ptr<StorageData>>& StorageDataList() const { return storageDataList_; }
    const std::vector<StorageSlot*>& StorageSlotList() const { return storageSlotList_; }

protected:
    // Adopts the saved list and puts its racks back where they stood, boxes and all.
    void Awake() override;
    // The racks standing in the scene serve a new store; a saved store has its own racks.
    void Start() override;

private:
    SaveController& save_;
    void RestoreSavedRacks();

    SharedList<std::shared_ptr<StorageData>> storageDataList_;
    std::vector<StorageSlot*> storageSlotList_;
    bool seedFromScene_ = false;
};

} // namespace qm
