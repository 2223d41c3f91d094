/*
 * Holds the boxes of one rack place in two parallel arrays: the shared record, which is what gets
 * saved, and boxArray_, which points at the live boxes. AddBox and RemoveBoxAtIndex change both at
 * the same index and move the box out of or back into BoxManager's care. Loading goes through
 * SetStorageBoxQuantity, which rebuilds boxes from the record and leaves them hidden until Start.
 * Whether the slot is empty or full is judged by the record, so a place can hold a record with no
 * live box.
 */
#include "game/boxes/StorageSlot.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/boxes/Storage.hpp"
#include "game/feedback/ArcFlight.hpp"
#include "game/store/BoxSO.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

StorageSlot::StorageSlot(MeshRenderer* outline, Transform& productArea)
    : outline_(outline), productAreaTransform_(productArea),
      storageBoxQuantity_(std::make_shared<StorageBoxQuantity>()) {}

// A boxID of -1 stands for no kind, so it is never looked up.
const BoxSO* StorageSlot::GetBoxSO() const {
    const IDManager* ids = IDManager::Instance();
    const int id = storageBoxQuantity_->boxID;
    return ids == nullptr || id == -1 ? nullptr : ids->GetBoxFromID(id);
}

const GridLayout* StorageSlot::Layout() const {
    const BoxSO* box = GetBoxSO();
    return box == nullptr ? nullptr : &box->gridLayoutInStorage;
}

// Overwrites the record's contents instead of replacing the pointer, because the rack's
// StorageData shares this object and would otherwise keep the old one.
void StorageSlot::MakePlaces(const BoxSO& box) {
    *storageBoxQuantity_ = StorageBoxQuantity(box);
    boxArray_.assign(storageBoxQuantity_->storageBoxArray.size(), nullptr);
}

void StorageSlot::AddBox(Box& boxToAdd) {
    // The first box decides the kind. This has to precede the search for a place, which returns -1
    // while boxID is -1.
    if (IsEmpty()) {
        MakePlaces(boxToAdd.GetBoxSO());
    }
    const int place = GetFirstAvailableSlot();
    if (place < 0) {
        return; // a full slot: the callers refuse before this
    }
    storageBoxQuantity_->storageBoxArray[static_cast<std::size_t>(place)] = boxToAdd.GetBoxData();
    boxArray_[static_cast<std::size_t>(place)] = &boxToAdd;
    // The layout's positions are in the product area's space, so the box gets its parent before
    // the flight starts.
    boxToAdd.GetTransform().SetParent(&productAreaTransform_, true);
    FlyIn(boxToAdd, boxToAdd.GetBoxSO().gridLayoutInStorage, place);
    boxToAdd.SetCurrentStorageSlot(this);
    boxToAdd.SetIsPicked(false);
    // A racked box is no longer a loose one; RemoveBoxAtIndex registers it again.
    if (BoxManager* manager = BoxManager::Instance()) {
        manager->RemoveBox(boxToAdd);
    }
}

void StorageSlot::FlyIn(Box& box, const GridLayout& layout, int place) {
    // A box thrown away or taken off mid-flight stops flying; its scale stays as it is.
    ArcFlight::Start(GetScene().GetScheduler(), box.GetTransform(), layout.GetPositionFromIndex(place),
                     QuatFromEuler(layout.productRotation));
}

Box* StorageSlot::RemoveBox(Box& box) {
    // A box that is not here gives index -1, which RemoveBoxAtIndex answers with nullptr.
    return IsEmpty() ? nullptr : RemoveBoxAtIndex(GetIndexFromBox(box));
}

Box* StorageSlot::RemoveBoxAtIndex(int index) {
    // The null test also covers a place whose box could not be rebuilt; its record is left alone.
    if (IsEmpty() || index < 0 || index >= static_cast<int>(boxArray_.size()) ||
        boxArray_[static_cast<std::size_t>(index)] == nullptr) {
        return nullptr;
    }
    const auto place = static_cast<std::size_t>(index);
    Box* box = boxArray_[place];
    box->StopInteraction();
    // The other boxes keep their places. With boxes at 0 and 1, taking 0 leaves a gap there, and
    // the next AddBox fills it.
    boxArray_[place] = nullptr;
    storageBoxQuantity_->storageBoxArray[place] = nullptr;
    // Once the last box is gone the slot forgets its kind, so it can take any other.
    if (storageBoxQuantity_->Quantity() == 0) {
        storageBoxQuantity_->boxID = -1;
    }
    // Whoever takes the box moves it on from where it is.
    GetScene().GetScheduler().CancelTarget(&box->Object());
    box->SetCurrentStorageSlot(nullptr);
    if (BoxManager* manager = BoxManager::Instance()) {
        manager->AddBox(*box);
    }
    return box;
}

bool StorageSlot::IsEmpty() const {
    return storageBoxQuantity_->Quantity() == 0;
}

// A slot whose kind cannot be looked up counts as not full. With a productCount of 8, the eighth
// box makes it full.
bool StorageSlot::IsFull() const {
    const GridLayout* layout = Layout();
    if (storageBoxQuantity_->boxID == -1 || layout == nullptr) {
        return false;
    }
    return storageBoxQuantity_->Quantity() >= layout->productCount;
}

int StorageSlot::GetBoxCount() const {
    return storageBoxQuantity_->Quantity();
}

int StorageSlot::GetFirstAvailableSlot() const {
    if (storageBoxQuantity_->boxID == -1) {
        return -1;
    }
    const auto& places = storageBoxQuantity_->storageBoxArray;
    // Free means no record, not no live box, so a record whose box was not rebuilt is not
    // overwritten. Records {A, none, B} give 1. The second bound keeps the index valid for
    // boxArray_ too.
    for (std::size_t k = 0; k < places.size() && k < boxArray_.size(); ++k) {
        if (places[k] == nullptr) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

int StorageSlot::GetIndexFromBox(const Box& box) const {
    for (std::size_t k = 0; k < boxArray_.size(); ++k) {
        if (boxArray_[k] == &box) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Gaps are left out, so positions in the result are not place numbers. The result is a copy, which
// stays valid while the slot changes.
std::vector<Box*> StorageSlot::GetBoxList() const {
    std::vector<Box*> boxes;
    for (Box* box : boxArray_) {
        if (box != nullptr) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

FurnitureType StorageSlot::GetFurnitureType() const {
    return storage_ != nullptr ? storage_->GetFurnitureType() : FurnitureType::StorageRack;
}

Furniture* StorageSlot::GetFurniture() const {
    return storage_ != nullptr ? storage_->GetFurniture() : nullptr;
}

bool StorageSlot::IsAvailable() const {
    return storage_ != nullptr && storage_->IsAvailable();
}

glm::vec3 StorageSlot::StoragePosition() const {
    return storage_ != nullptr ? storage_->StoragePositionTransform().Position() : GetTransform().Position();
}

// Adopts the caller's object, so later changes to the slot go straight into the saved record. The
// pointer must not be null.
void StorageSlot::SetStorageBoxQuantity(std::shared_ptr<StorageBoxQuantity> quantity) {
    storageBoxQuantity_ = std::move(quantity);
    boxArray_.clear();
    const GridLayout* layout = Layout();
    // An empty record or an unknown kind leaves boxArray_ empty, but the record is kept as it is.
    if (layout == nullptr || storageBoxQuantity_->Quantity() == 0) {
        return;
    }
    const auto& places = storageBoxQuantity_->storageBoxArray;
    boxArray_.assign(places.size(), nullptr);
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k] != nullptr) {
            boxArray_[k] = RebuildBox(places[k], *layout, static_cast<int>(k));
        }
    }
    // Start will not run again for a slot that has already started, so the boxes are shown here.
    if (Started()) {
        ShowBoxes();
    }
}

Box* StorageSlot::RebuildBox(const std::shared_ptr<BoxData>& record, const GridLayout& layout, int place) {
    // Rack parts are registered before the box generator exists; a rack rebuilt where there is
    // none keeps the records for a scene that can make boxes.
    BoxGenerator* generator = BoxGenerator::Instance();
    Box* box =
        generator != nullptr ? generator->SpawnBox(record->boxSize, record->pos, record->rot) : nullptr;
    if (box == nullptr) {
        return nullptr;
    }
    // The saved pose is replaced by the place's grid pose at once, without the flight AddBox uses.
    Transform& t = box->GetTransform();
    t.SetParent(&productAreaTransform_, false);
    t.SetLocalPosition(layout.GetPositionFromIndex(place));
    t.SetLocalEulerAngles(layout.productRotation);
    // The box shares the slot's record instead of getting a copy, so both describe the same data.
    box->SetBoxData(record);
    // Shown when the slot starts, once the rack stands where it was saved.
    box->Object().SetActive(false);
    box->SetCurrentStorageSlot(this);
    return box;
}

void StorageSlot::Start() {
    ShowBoxes();
}

// Takes a new record instead of blanking the old one, which a rack's StorageData may still share.
// storage_ is kept, as the slot stays with its rack.
void StorageSlot::OnPoolReset() {
    storageBoxQuantity_ = std::make_shared<StorageBoxQuantity>();
    boxArray_.clear();
    markedForStocking_ = false;
    SetOutlineEnabled(false);
}

void StorageSlot::ShowBoxes() const {
    for (Box* box : boxArray_) {
        if (box != nullptr) {
            box->Object().SetActive(true);
        }
    }
}

void StorageSlot::SetOutlineEnabled(bool enabled) const {
    if (outline_ != nullptr) {
        outline_->SetOutline(enabled);
    }
}

void StorageSlot::StartBoxInteraction() const {
    for (Box* box : GetBoxList()) {
        box->StartInteraction();
    }
}

void StorageSlot::StopBoxInteraction() const {
    for (Box* box : GetBoxList()) {
        box->StopInteraction();
    }
}

void StorageSlot::Clear() {
    // Hidden boxes are shown first: only a box in the world can be given back to the pool.
    ShowBoxes();
    // The boxes are copied out so that the slot and its record are already empty when the first
    // Discard runs.
    const std::vector<Box*> boxes = GetBoxList();
    boxArray_.clear();
    *storageBoxQuantity_ = StorageBoxQuantity{};
    for (Box* box : boxes) {
        box->Discard();
    }
}

} // namespace qm
