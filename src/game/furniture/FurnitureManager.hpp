#pragma once

#include "game/store/FurnitureData.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class Furniture;

// Keeps the saved list of plain furniture (pieces that are neither displays nor storage racks,
// which their own managers save) and puts it back into the world when the scene is made. The
// store never loses its last computer or checkout counter: throwing it away delivers a new one.
class FurnitureManager : public Component, public SceneInstance<FurnitureManager> {
public:
    static constexpr int kComputerID = 10;
    static constexpr int kCheckoutID = 11;

    // The pieces standing in the scene for a new game, of every kind; the plain ones are this
    // manager's, the displays and racks are kept for their managers.
    explicit FurnitureManager(std::vector<Furniture*> sceneFurniture);

    void AddFurniture(std::shared_ptr<FurnitureData> furnitureData);
    void RemoveFurniture(const std::shared_ptr<FurnitureData>& furnitureData);

    const SharedList<std::shared_ptr<FurnitureData>>& FurnitureDataList() const { return furnitureDataList_; }
    const std::vector<Furniture*>& DefaultFurniture() const { return defaultFurnitureArray_; }
    const std::vector<Furniture*>& DefaultDisplayFurniture() const { return defaultDisplayArray_; }
    const std::vector<Furniture*>& DefaultStorageFurniture() const { return defaultStorageArray_; }

protected:
    void Awake() override;

private:
    void RestoreSavedFurniture();
    void StartFromScene();
    bool Listed(int furnitureID) const;

    std::vector<Furniture*> defaultFurnitureArray_;
    std::vector<Furniture*> defaultDisplayArray_;
    std::vector<Furniture*> defaultStorageArray_;
    SharedList<std::shared_ptr<FurnitureData>> furnitureDataList_;
};

} // namespace qm
