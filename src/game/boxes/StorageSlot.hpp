#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/StorageBoxQuantity.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace qm {

class Box;
class Furniture;
class MeshRenderer;
class Storage;
class Transform;
struct BoxSO;
struct GridLayout;

// One place of a storage rack for boxes of a single kind, stacked in the kind's storage grid.
// Place k of the slot's record and of its box list describe the same box, whose own record
// lies in the slot's record.
class StorageSlot : public Component {
public:

    // The outline is the slot's own highlight (may be null); the boxes are laid out in the
    // product area's space.
    StorageSlot(MeshRenderer* outline, Transform& productArea);

    // The caller has checked that the rack is in service, the slot empty or of the box's kind,
    // and not full.
    void AddBox(Box& boxToAdd);
    // The box leaves the rack and lies loose again (registered); nullptr when not on the slot.
    Box* RemoveBox(Box& box);
    Box* RemoveBoxAtIndex(int index);

    bool IsEmpty() const;
    bool IsFull() const;
    int GetBoxCount() const;
    // The first free place, or -1.
    int GetFirstAvailableSlot() const;
    int GetIndexFromBox(const Box& box) const;
    std::vector<Box*> GetBoxList() const;

    // The kind of the slot's boxes; nullptr for an empty slot.
    const BoxSO* GetBoxSO() const;
    Storage* GetStorage() const { return storage_; }
    FurnitureType GetFurnitureType() const;
    Furniture* GetFurniture() const;
    bool IsAvailable() const;
    // Where a restocker stands to use the rack.
    glm::vec3 StoragePosition() const;
    const std::shared_ptr<StorageBoxQuantity>& GetStorageBoxQuantity() const { return storageBoxQuantity_; }
    // Loading: takes the saved record and rebuilds its boxes, hidden until the slot starts.
    void SetStorageBoxQuantity(std::shared_ptr<StorageBoxQuantity> quantity);
    bool MarkedForStocking() const { return markedForStocking_; }
    void SetMarkedForStocking(bool marked) { markedForStocking_ = marked; }

    void SetOutlineEnabled(bool enabled) const;
    void StartBoxInteraction() const;
    void StopBoxInteraction() const;
    // Throws every box on the slot away.
    void Clear();

    // The rack the slot belongs to; set by the rack when it wakes.
    void SetStorage(Storage& storage) { storage_ = &storage; }

protected:
    void Start() override;
    // A rack taken from the pool again starts with empty slots of its own.
    void OnPoolReset() override;

private:
    const GridLayout* Layout() const;
    void MakePlaces(const BoxSO& box);
    void FlyIn(Box& box, const GridLayout& layout, int place);
    Box* RebuildBox(const std::shared_ptr<BoxData>& record, const GridLayout& layout, int place);
    void ShowBoxes() const;

    Storage* storage_ = nullptr;
    MeshRenderer* outline_;
    Transform& productAreaTransform_;
    std::shared_ptr<StorageBoxQuantity> storageBoxQuantity_;
    std::vector<Box*> boxArray_;
    bool markedForStocking_ = false;
};

} // namespace qm
