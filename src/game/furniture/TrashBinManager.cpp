/*
 * Keeps plain pointers to bins it does not own; TrashBin adds itself and takes itself off when
 * discarded or destroyed.
 */
#include "game/furniture/TrashBinManager.hpp"

#include "game/furniture/TrashBin.hpp"
#include "platform/GameObject.hpp"

#include <algorithm>

namespace qm {

void TrashBinManager::AddTrashBin(TrashBin& trashBin) {
    // A bin can register twice, when its record is first read and when one is assigned.
    if (std::find(trashBinList_.begin(), trashBinList_.end(), &trashBin) == trashBinList_.end()) {
        trashBinList_.push_back(&trashBin);
    }
}

void TrashBinManager::RemoveTrashBin(TrashBin& trashBin) {
    std::erase(trashBinList_, &trashBin);
}

TrashBin* TrashBinManager::GetAvailableTrashBin() const {
    for (TrashBin* bin : trashBinList_) {
        if (bin->Object().ActiveInHierarchy() && !bin->Object().PendingDestroy()) {
            return bin;
        }
    }
    return nullptr;
}

} // namespace qm
