#pragma once

#include "game/boxes/Box.hpp"
#include "game/player/Interaction.hpp"
#include "game/core/Layers.hpp"
#include "game/store/CatalogEnums.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qm {

class DisplaySlot;
class GameObject;
class StorageSlot;
class TrashBin;
struct RaycastHit;

// The mode of carrying a box: from the pick-up until the box is stored on a rack or thrown.
// Every frame it aims at what the player looks at (a display slot while the box is open, a rack
// slot, a trash bin); the screen's controls open and close the box, move items between the box
// and the aimed slot one at a time (repeating while a control is held), store the box or throw
// it. Every refusal is told in red with the Error cue and changes nothing.
class BoxInteraction : public InteractionOf<Box>, public SceneInstance<BoxInteraction> {
public:
    static constexpr float TIME_FOR_PLACE_TAKE = 0.15f;
    static constexpr float kIntoBinSeconds = 0.5f;
    static constexpr float kRestoreLayerSeconds = 1.0f;
    static constexpr const char* kWrongDisplayPattern = "Can only display in {0}!";
    static constexpr const char* kDisplayFull = "Display Full!";
    static constexpr const char* kProductMismatch = "Product type doesn't match!";
    static constexpr const char* kStorageFull = "Storage Full!";
    static constexpr const char* kBoxKindMismatch = "Box type doesn't match!";
    static constexpr const char* kBoxFull = "Box is full!";
    static constexpr const char* kBoxSizeIncorrect = "Box size incorrect!";
    static constexpr const char* kCantThrow = "Can't throw here!";

    struct Settings {
        float raycastDistance = 3.0f;
        // Display slots, racks and bins. Boxes are left out, so the carried one never hides the view.
        std::uint32_t interactableLayer =
            Layers::DisplaySlotMask | Layers::Mask(Layers::Furniture) | Layers::Mask(Layers::Interactable);
    };

    explicit BoxInteraction(const Settings& settings) : settings_(settings) {}

    InteractionType HandledType() const override { return InteractionType::Box; }

    void OpenBox();
    void CloseBox();
    // The place and take controls: pressed starts the repeat, released stops it.
    void CheckForPlaceItem() { holdingToPlace_ = true; }
    void StopPlaceItem() { holdingToPlace_ = false; }
    void CheckForTakeItem() { holdingToTake_ = true; }
    void StopTakeItem() { holdingToTake_ = false; }
    void PlaceItem();
    void TakeItem();
    void ThrowBox();

    void SetCurrentDisplaySlot(DisplaySlot* slot);
    void SetCurrentStorageSlot(StorageSlot* slot);
    void SetCurrentTrashBin(TrashBin* bin);

    bool IsBoxOpen() const;
    bool IsBoxEmpty() const;
    bool IsBoxFull() const;
    BoxSize GetBoxSize() const;
    // -1 for an empty box (or none held).
    int GetProductId() const;
    int GetProductCountInBox() const;
    // False when no display slot is aimed.
    bool IsDisplaySlotEmpty() const;
    // A display slot (the box open) or a rack's slot is aimed, so placing has somewhere to go.
    bool AimsAtSlot() const { return currentDisplaySlot_ != nullptr || currentStorageSlot_ != nullptr; }

    Box* HeldBox() const { return InteractionOf<Box>::Object(); }
    DisplaySlot* CurrentDisplaySlot() const { return currentDisplaySlot_; }
    StorageSlot* CurrentStorageSlot() const { return currentStorageSlot_; }
    TrashBin* CurrentTrashBin() const { return currentTrashBin_; }
    bool HoldingToPlace() const { return holdingToPlace_; }
    bool HoldingToTake() const { return holdingToTake_; }
    const Settings& GetSettings() const { return settings_; }

    // The lid opened or closed, by whichever control asked.
    Event<> OnLidChanged;
    Event<> OnProductPlaced;
    Event<> OnProductTaken;
    Event<> OnDisplaySlotInteractionStarted;
    Event<> OnDisplaySlotInteractionEnded;
    Event<> OnStorageSlotInteractionStarted;
    Event<> OnStorageSlotInteractionEnded;

protected:
    void Received(Box& box) override;
    void Update(float dt) override;

private:
    void Aim();
    // The nearest hit that is not the carried box; looking into a piece finds its slot behind
    // the piece's own body.
    const RaycastHit* AimedHit(const std::vector<RaycastHit>& hits) const;
    void RepeatPlaceTake();
    void PlaceOnDisplay(Box& box, DisplaySlot& slot);
    void PlaceOnStorage(Box& box, StorageSlot& slot);
    void ThrowIntoBin(Box& box, TrashBin& bin);
    // The box has left the hands: the mode ends and nothing stays aimed or lit.
    void Finish();
    void Refuse(const std::string& message, bool& holding);
    float Now() const;

    Settings settings_;
    DisplaySlot* currentDisplaySlot_ = nullptr;
    StorageSlot* currentStorageSlot_ = nullptr;
    TrashBin* currentTrashBin_ = nullptr;
    bool holdingToPlace_ = false;
    bool holdingToTake_ = false;
    float lastTimeSincePlaceTake_ = -std::numeric_limits<float>::infinity();
};

} // namespace qm
