#pragma once

#include "game/store/DisplayData.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

class Display;
class DisplaySlot;
class SaveController;

// The store's displays: their records are the save's own list of displays (the slots' contents
// live inside them), and the slots of displays in service are indexed by product for customers
// and restockers. A slot stays indexed under its product while empty; the lookups skip it.
class DisplayManager : public Component, public SceneInstance<DisplayManager> {
public:
    // The displays standing in the scene, which serve a new store, and the save whose list of
    // displays is adopted. Without a save (a scene that keeps none) the store is a new one whose
    // displays are listed here alone.
    DisplayManager(std::vector<Display*> defaultDisplays, SaveController* save);

    void AddDisplay(std::shared_ptr<DisplayData> displayData);
    void RemoveDisplay(const std::shared_ptr<DisplayData>& displayData);
    void AddDisplaySlot(int productId, DisplaySlot& slot);
    void RemoveDisplaySlot(int productId, DisplaySlot& slot);

    // Every product some slot in service is assigned to, even if empty; none for an empty index.
    std::optional<std::vector<int>> GetAvailableProductList() const;
    // A random slot in service holding the product, for a customer; nullptr when none has any.
    DisplaySlot* GetDisplaySlotFromProductID(int productId) const;
    // The first slot a restocker may fill: not on a glass display, not full, not claimed.
    DisplaySlot* GetDisplaySlotFromProductIDNotMarkedForStocking(int productId) const;
    // A price was confirmed: every tag of that product shows it, on loose displays too.
    void RefreshPriceTags(int productId) const;
    // Every display in the world, for the price tags; a display is tracked from its start.
    void TrackDisplay(Display& display);
    void UntrackDisplay(Display& display);
    const std::vector<Display*>& TrackedDisplays() const { return trackedDisplays_; }

    const SharedList<std::shared_ptr<DisplayData>>& DisplayDataList() const { return displayDataList_; }
    const std::map<int, std::vector<DisplaySlot*>>& DisplayProductDictionary() const {
        return displayProductDictionary_;
    }

protected:
    // Adopts the saved list; a saved store gets its displays back where they stood, items and all.
    void Awake() override;
    // The displays standing in the scene serve a new store; a saved store has its own.
    void Start() override;

private:
    void RestoreSavedDisplays();

    std::vector<Display*> defaultDisplayArray_;
    SaveController* save_;
    SharedList<std::shared_ptr<DisplayData>> displayDataList_ =
        MakeSharedList<std::shared_ptr<DisplayData>>();
    std::map<int, std::vector<DisplaySlot*>> displayProductDictionary_;
    std::vector<Display*> trackedDisplays_;
    bool seedFromScene_ = false;
};

} // namespace qm
