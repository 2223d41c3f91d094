#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class TrashBin;

// The store's trash bins in the order they were registered, so restockers can find one.
class TrashBinManager : public Component, public SceneInstance<TrashBinManager> {
public:
    void AddTrashBin(TrashBin& trashBin);
    void RemoveTrashBin(TrashBin& trashBin);
    // The first listed bin that still stands in the world; nullptr when there is none.
    TrashBin* GetAvailableTrashBin() const;
    const std::vector<TrashBin*>& TrashBins() const { return trashBinList_; }
    // Items destroyed by any bin since the scene started, inside boxes or one by one.
    void CountDisposed(int items) { disposedItems_ += items; }
    int DisposedItems() const { return disposedItems_; }

private:
    std::vector<TrashBin*> trashBinList_;
    int disposedItems_ = 0;
};

} // namespace qm
