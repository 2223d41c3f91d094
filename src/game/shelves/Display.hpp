#pragma once

#include "game/furniture/IFurniturePart.hpp"
#include "game/store/CatalogEnums.hpp"
#include "game/store/DisplayData.hpp"
#include "platform/Component.hpp"

#include <memory>
#include <vector>

namespace qm {

class DisplaySlot;
class Furniture;
class Transform;

// The display role of a piece of furniture customers buy from: its slots, its saved record
// (which holds the slots' records) and whether it serves. A display serves only while placed;
// a loose one keeps its items but its slots are offered to nobody.
class Display : public Component, public IFurniturePart {
public:
    // The catalog's kind of a display for the player's own collection: shown, never sold.
    static constexpr const char* kPersonalDisplayKind = "PersonalDisplay";

    // The slots are the piece's DisplaySlot children in creation order, which is also the order
    // of their saved records.
    Display(Transform& purchasePositionTransform, FurnitureType furnitureType, bool personalDisplay);

    // Read: the record, made on first use from the piece's ID and pose, which puts it in service.
    const std::shared_ptr<DisplayData>& GetDisplayData();
    // Loading a saved display: its pose state, its slots' items, its service.
    void SetDisplayData(std::shared_ptr<DisplayData> displayData);
    bool IsAvailable() const { return isAvailable_; }
    void SetIsAvailable(bool available);
    // A freshly delivered display: loose, moved by physics, and in the saved list.
    void Setup();
    // The display is thrown away: its record is forgotten and its items given back.
    void ClearDisplay();
    void RefreshPriceTags(int productID) const;

    FurnitureType GetFurnitureType() const { return furnitureType_; }
    Furniture* GetFurniture() const;
    Transform& PurchasePositionTransform() const { return purchasePositionTransform_; }
    bool PersonalDisplay() const { return personalDisplay_; }
    const std::vector<DisplaySlot*>& DisplaySlotArray() const { return displaySlotArray_; }

    // IFurniturePart
    void FurnitureAvailabilityChanged(bool available) override { SetIsAvailable(available); }
    void FurnitureDiscarded() override { ClearDisplay(); }

protected:
    void Awake() override;
    void Start() override;
    // The saved pose follows the piece while it is carried or falls.
    void FixedUpdate(float dt) override;
    void OnPoolReset() override;
    void OnDestroy() override;

private:
    void KeepSlotVolumesTriggers() const;

    Transform& purchasePositionTransform_;
    FurnitureType furnitureType_;
    bool personalDisplay_;
    std::vector<DisplaySlot*> displaySlotArray_;
    std::shared_ptr<DisplayData> displayData_;
    bool isAvailable_ = false;
};

} // namespace qm
