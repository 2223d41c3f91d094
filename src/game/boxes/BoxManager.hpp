#pragma once

#include "game/store/BoxData.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class SaveController;

class Box;

// The boxes lying loose in the world (not on a rack). Their records are the save's own list of
// loose boxes, so registering or unregistering a box is what the next save writes.
class BoxManager : public Component, public SceneInstance<BoxManager> {
public:
    explicit BoxManager(SaveController& save) : save_(save) {}

    // Ignored when the box is already registered.
    void AddBox(Box& box);
    // Ignored when the box is not registered.
    void RemoveBox(Box& box);
    const std::vector<Box*>& GetBoxList() const { return boxList_; }
    const SharedList<std::shared_ptr<BoxData>>& BoxDataList() const { return boxDataList_; }

protected:
    // Adopts the saved list and puts its boxes back into the world.
    void Awake() override;

private:
    SaveController& save_;
    SharedList<std::shared_ptr<BoxData>> boxDataList_;
    std::vector<Box*> boxList_;
};

} // namespace qm
