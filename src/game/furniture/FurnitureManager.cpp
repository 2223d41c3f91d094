/*
 * Sorts the scene's starting pieces by who keeps them, then decides in Awake whether the plain
 * ones or the saved records make up the store. The list of records is shared with the save state,
 * not copied, so AddFurniture and RemoveFurniture change what is saved without a further step.
 * Removal also orders a replacement when the last computer or checkout counter goes.
 */
#include "game/furniture/FurnitureManager.hpp"

#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/store/SaveController.hpp"

#include <algorithm>

namespace qm {

FurnitureManager::FurnitureManager(std::vector<Furniture*> sceneFurniture) {
    for (Furniture* piece : sceneFurniture) {
        if (piece->IsDisplayFurniture()) {
            defaultDisplayArray_.push_back(piece);
        } else if (piece->IsStorageFurniture()) {
            defaultStorageArray_.push_back(piece);
        } else {
            defaultFurnitureArray_.push_back(piece);
        }
    }
}

void FurnitureManager::Awake() {
    // Without a save state the scene's own pieces are the whole store, listed but not saved.
    const SaveController* save = SaveController::Instance();
    if (save != nullptr) {
        furnitureDataList_ = save->Progression.FurnitureDataList;
    }
    // An empty list counts as a new game. The save's list must exist by now, since it is read here
    // without a null check.
    if (save != nullptr && !furnitureDataList_->empty()) {
        RestoreSavedFurniture();
    } else {
        StartFromScene();
    }
}

void FurnitureManager::RestoreSavedFurniture() {
    const FurnitureGenerator* generator = FurnitureGenerator::Instance();
    if (generator == nullptr) {
        return; // the records stay saved for a scene that can make the pieces
    }
    // The copy fixes what the save held at the start, while the live list grows below. If two
    // scene pieces share an ID the save lacks, both join; checked against the live list, the
    // second would be discarded.
    const std::vector<std::shared_ptr<FurnitureData>> saved = *furnitureDataList_;
    for (const std::shared_ptr<FurnitureData>& record : saved) {
        if (Furniture* piece = generator->SpawnFurniture(record->furnitureID, record->pos, record->rot)) {
            piece->SetFurnitureData(record);
        }
    }
    // A saved piece of the same kind replaces the scene's copy; a scene piece the save has never
    // heard of (new in this version of the store) joins the list.
    for (Furniture* piece : defaultFurnitureArray_) {
        const int id = piece->FurnitureID();
        if (std::any_of(saved.begin(), saved.end(),
                        [id](const auto& record) { return record->furnitureID == id; })) {
            piece->Discard();
        } else {
            furnitureDataList_->push_back(piece->GetFurnitureData());
        }
    }
}

void FurnitureManager::StartFromScene() {
    auto list = MakeSharedList<std::shared_ptr<FurnitureData>>();
    for (Furniture* piece : defaultFurnitureArray_) {
        list->push_back(piece->GetFurnitureData());
    }
    // The same list goes to the manager and the save state; giving each its own would cut later
    // changes off from the save.
    furnitureDataList_ = list;
    if (SaveController* save = SaveController::Instance()) {
        save->Progression.FurnitureDataList = list;
    }
}

bool FurnitureManager::Listed(int furnitureID) const {
    return std::any_of(furnitureDataList_->begin(), furnitureDataList_->end(),
                       [furnitureID](const auto& record) { return record->furnitureID == furnitureID; });
}

void FurnitureManager::AddFurniture(std::shared_ptr<FurnitureData> furnitureData) {
    furnitureDataList_->push_back(std::move(furnitureData));
}

void FurnitureManager::RemoveFurniture(const std::shared_ptr<FurnitureData>& furnitureData) {
    if (furnitureData == nullptr) {
        return;
    }
    // Compares pointers, not contents, so another record with the same ID stays.
    std::erase(*furnitureDataList_, furnitureData);
    const int id = furnitureData->furnitureID;
    // Asked after the erase, so the removed record no longer counts. With two checkout records (ID
    // 11), throwing one away ends here; throwing the second finds none listed and goes on to the
    // delivery.
    if ((id != kComputerID && id != kCheckoutID) || Listed(id)) {
        return;
    }
    const FurnitureGenerator* generator = FurnitureGenerator::Instance();
    if (generator == nullptr) {
        return;
    }
    if (Furniture* replacement =
            generator->SpawnFurniture(id, generator->DeliveryLocation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        replacement->Setup();
    }
}

} // namespace qm
