/*
 * Keeps the list of display records, the index from product ID to slots, and the list of displays
 * whose price tags need refreshing. Awake adopts the save's list and respawns its displays, or
 * leaves a new store to be seeded from the scene in Start. After that, displays and slots report
 * their own changes, and the lookups read the index. The index and the tracked list hold plain
 * pointers that own nothing, so entries must be removed before their targets go away.
 */
#include "game/shelves/DisplayManager.hpp"

#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/store/SaveController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <algorithm>

namespace qm {

DisplayManager::DisplayManager(std::vector<Display*> defaultDisplays, SaveController* save)
    : defaultDisplayArray_(std::move(defaultDisplays)), save_(save) {}

void DisplayManager::Awake() {
    if (save_ == nullptr) {
        // Without a save, the list made by the member initializer stays in use.
        seedFromScene_ = true;
        return;
    }
    ProgressionContainer& progression = save_->Progression;
    // The list is shared with the progression, so later additions and removals change what is
    // saved without a copy back.
    displayDataList_ = progression.DisplayDataList;
    // Read now: the save controller marks the store as not new when the scene starts.
    seedFromScene_ = progression.IsNew;
    if (!seedFromScene_) {
        RestoreSavedDisplays();
    }
}

void DisplayManager::RestoreSavedDisplays() {
    const FurnitureGenerator* generator = FurnitureGenerator::Instance();
    if (generator == nullptr) {
        return;
    }
    // The loop walks a copy of the pointers, so a change to the shared list during spawning cannot
    // upset it. The records are already listed, hence no AddDisplay here; one whose piece cannot
    // be made stays in the list.
    const std::vector<std::shared_ptr<DisplayData>> saved = *displayDataList_;
    for (const std::shared_ptr<DisplayData>& record : saved) {
        Furniture* piece = generator->SpawnFurniture(record->furnitureID, record->pos, record->rot);
        if (Display* display = piece != nullptr ? piece->Object().GetComponent<Display>() : nullptr) {
            display->SetDisplayData(record);
        }
    }
}

void DisplayManager::Start() {
    for (Display* display : defaultDisplayArray_) {
        if (!seedFromScene_) {
            if (Furniture* piece = display->GetFurniture()) {
                piece->Discard();
            }
        } else {
            // GetDisplayData creates the record and puts the display in service, so a scene
            // display is indexed and listed in one step.
            AddDisplay(display->GetDisplayData());
        }
    }
}

void DisplayManager::AddDisplay(std::shared_ptr<DisplayData> displayData) {
    // Null is ignored, but duplicates are not looked for: callers add a record once.
    if (displayData != nullptr) {
        displayDataList_->push_back(std::move(displayData));
    }
}

void DisplayManager::RemoveDisplay(const std::shared_ptr<DisplayData>& displayData) {
    // Matches by pointer, so a different record with equal contents stays.
    std::erase(*displayDataList_, displayData);
}

void DisplayManager::AddDisplaySlot(int productId, DisplaySlot& slot) {
    std::vector<DisplaySlot*>& slots = displayProductDictionary_[productId];
    // A slot listed twice would be drawn twice as often by the random pick.
    if (std::ranges::find(slots, &slot) == slots.end()) {
        slots.push_back(&slot);
    }
}

void DisplayManager::RemoveDisplaySlot(int productId, DisplaySlot& slot) {
    const auto found = displayProductDictionary_.find(productId);
    if (found == displayProductDictionary_.end()) {
        return;
    }
    std::erase(found->second, &slot);
    // Dropping the emptied entry keeps the rule that a product is a key only while some slot is
    // assigned to it, which GetAvailableProductList relies on.
    if (found->second.empty()) {
        displayProductDictionary_.erase(found);
    }
}

std::optional<std::vector<int>> DisplayManager::GetAvailableProductList() const {
    if (displayProductDictionary_.empty()) {
        return std::nullopt;
    }
    // The map is ordered, so the IDs come out ascending and without repeats.
    std::vector<int> ids;
    for (const auto& [id, slots] : displayProductDictionary_) {
        ids.push_back(id);
    }
    return ids;
}

DisplaySlot* DisplayManager::GetDisplaySlotFromProductID(int productId) const {
    const auto found = displayProductDictionary_.find(productId);
    if (found == displayProductDictionary_.end()) {
        return nullptr;
    }
    std::vector<DisplaySlot*> stocked;
    std::ranges::copy_if(found->second, std::back_inserter(stocked),
                         [](const DisplaySlot* slot) { return !slot->IsEmpty(); });
    // Returning here keeps the draw below from running on an empty range. With five slots of which
    // three are stocked, the draw is among those three.
    if (stocked.empty()) {
        return nullptr;
    }
    const int pick = GetScene().Rand().Range(0, static_cast<int>(stocked.size()));
    return stocked[static_cast<std::size_t>(pick)];
}

DisplaySlot* DisplayManager::GetDisplaySlotFromProductIDNotMarkedForStocking(int productId) const {
    const auto found = displayProductDictionary_.find(productId);
    if (found == displayProductDictionary_.end()) {
        return nullptr;
    }
    // Slots are tried in the order they were registered, and an empty one qualifies. The slot is
    // only returned, not claimed; marking it is left to the caller.
    for (DisplaySlot* slot : found->second) {
        if (slot->GetFurnitureType() != FurnitureType::GlassDisplay && !slot->IsFull() &&
            !slot->MarkedForStocking()) {
            return slot;
        }
    }
    return nullptr;
}

void DisplayManager::RefreshPriceTags(int productId) const {
    // Walks the tracked displays and not the index, because a loose display's slots are not in the
    // index.
    for (const Display* display : trackedDisplays_) {
        display->RefreshPriceTags(productId);
    }
}

void DisplayManager::TrackDisplay(Display& display) {
    if (std::ranges::find(trackedDisplays_, &display) == trackedDisplays_.end()) {
        trackedDisplays_.push_back(&display);
    }
}

void DisplayManager::UntrackDisplay(Display& display) {
    // Called when a display is destroyed, so that no price refresh follows a dangling pointer.
    std::erase(trackedDisplays_, &display);
}

} // namespace qm
