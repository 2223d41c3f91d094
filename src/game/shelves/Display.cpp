/*
 * Ties a piece of furniture to its slots, its saved record and the store's product index. Awake
 * gathers the slots, after which the record comes either from GetDisplayData, which builds one, or
 * from SetDisplayData, which hands a loaded one down to them. Record and slots share the same
 * quantity objects, so a slot's change is in the saved record at once. SetIsAvailable is the
 * switch between placed and loose: it writes the record and adds or removes the slots in
 * DisplayManager. ClearDisplay and OnPoolReset end a piece's use, the first undoing the
 * registrations and the second dropping the record.
 */
#include "game/shelves/Display.hpp"

#include "game/furniture/Furniture.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "platform/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace qm {

Display::Display(Transform& purchasePositionTransform, FurnitureType furnitureType, bool personalDisplay)
    : purchasePositionTransform_(purchasePositionTransform), furnitureType_(furnitureType),
      personalDisplay_(personalDisplay) {}

void Display::Awake() {
    Object().GetComponentsInChildren(displaySlotArray_);
    for (DisplaySlot* slot : displaySlotArray_) {
        // A slot reads its availability, furniture type and personal flag through this link, and
        // falls back to defaults until it is set.
        slot->SetDisplay(*this);
    }
}

void Display::Start() {
    for (DisplaySlot* slot : displaySlotArray_) {
        slot->Object().SetActive(true);
    }
    if (DisplayManager* manager = DisplayManager::Instance()) {
        manager->TrackDisplay(*this);
    }
}

void Display::OnDestroy() {
    if (DisplayManager* manager = DisplayManager::Instance()) {
        manager->UntrackDisplay(*this);
    }
}

Furniture* Display::GetFurniture() const {
    return Object().GetComponent<Furniture>();
}

const std::shared_ptr<DisplayData>& Display::GetDisplayData() {
    // The record is stored before SetIsAvailable runs, because that method calls back here;
    // finding displayData_ set is what ends the recursion.
    if (displayData_ == nullptr) {
        displayData_ = std::make_shared<DisplayData>();
        const Furniture* furniture = GetFurniture();
        // A display without a Furniture component is recorded with ID -1.
        displayData_->furnitureID = furniture != nullptr ? furniture->FurnitureID() : -1;
        displayData_->pos = GetTransform().Position();
        displayData_->rot = GetTransform().Rotation();
        for (const DisplaySlot* slot : displaySlotArray_) {
            displayData_->displayProductQuantityList.push_back(slot->GetDisplayProductQuantity());
        }
        SetIsAvailable(true);
    }
    return displayData_;
}

void Display::SetDisplayData(std::shared_ptr<DisplayData> displayData) {
    // The record must not be null, as it is read straight away. The same object is kept, not a
    // copy, so later pose and stock changes reach whoever else holds it.
    displayData_ = std::move(displayData);
    if (Furniture* furniture = GetFurniture()) {
        furniture->GetFurnitureData()->isThrown = displayData_->isThrown;
        if (Rigidbody* body = furniture->GetRigidbody()) {
            body->SetKinematic(!displayData_->isThrown);
        }
    }
    // A record from before the display had this many slots gets empty ones, so entry k stays slot k.
    auto& quantities = displayData_->displayProductQuantityList;
    // With 4 slots and a record of 2 entries, two empty entries are appended. Entries beyond the
    // slot count stay in the record unused.
    while (quantities.size() < displaySlotArray_.size()) {
        quantities.push_back(std::make_shared<DisplayProductQuantity>());
    }
    for (std::size_t k = 0; k < displaySlotArray_.size(); ++k) {
        if (quantities[k] == nullptr) {
            quantities[k] = std::make_shared<DisplayProductQuantity>();
        }
        displaySlotArray_[k]->SetDisplayProductQuantity(quantities[k]);
    }
    // Comes after the slots have their records, since registration reads each slot's product ID
    // from them.
    SetIsAvailable(!displayData_->isThrown);
}

void Display::SetIsAvailable(bool available) {
    // The record first: making it puts the display in service, which this call may then undo.
    const std::shared_ptr<DisplayData>& record = GetDisplayData();
    isAvailable_ = available;
    record->isThrown = !available;
    KeepSlotVolumesTriggers();
    DisplayManager* manager = DisplayManager::Instance();
    if (manager == nullptr || personalDisplay_) {
        return;
    }
    // Repeating a call with the same value is harmless: the manager ignores a slot it already
    // lists and one it does not know.
    for (DisplaySlot* slot : displaySlotArray_) {
        const int id = slot->GetDisplayProductQuantity()->productID;
        if (id == -1) {
            continue;
        }
        if (available) {
            manager->AddDisplaySlot(id, *slot);
        } else {
            manager->RemoveDisplaySlot(id, *slot);
        }
    }
}

void Display::KeepSlotVolumesTriggers() const {
    // Lifting and setting the piece down switches every collider under it; the slots' aiming
    // volumes must still push nothing.
    for (const DisplaySlot* slot : displaySlotArray_) {
        if (auto* volume = slot->Object().GetComponent<BoxCollider>()) {
            volume->SetTrigger(true);
        }
    }
}

void Display::Setup() {
    // This also creates the record if there is none, so displayData_ is set when it is added to
    // the manager's list below. That list takes duplicates, so a second Setup would list the
    // record twice.
    SetIsAvailable(false);
    if (Furniture* furniture = GetFurniture()) {
        furniture->GetFurnitureData()->isThrown = true;
        if (Rigidbody* body = furniture->GetRigidbody()) {
            body->SetKinematic(false);
        }
    }
    if (DisplayManager* manager = DisplayManager::Instance()) {
        manager->AddDisplay(displayData_);
    }
}

void Display::ClearDisplay() {
    DisplayManager* manager = DisplayManager::Instance();
    if (manager != nullptr && displayData_ != nullptr) {
        manager->RemoveDisplay(displayData_);
    }
    for (DisplaySlot* slot : displaySlotArray_) {
        const int id = slot->GetDisplayProductQuantity()->productID;
        if (manager != nullptr && id != -1) {
            // The slot leaves the index before Clear, which resets the product ID to -1 and with
            // it the key needed here.
            manager->RemoveDisplaySlot(id, *slot);
        }
        if (!slot->IsEmpty()) {
            slot->Clear();
        }
    }
}

void Display::RefreshPriceTags(int productID) const {
    if (personalDisplay_) {
        return;
    }
    for (DisplaySlot* slot : displaySlotArray_) {
        slot->RefreshPriceTag(productID);
    }
}

void Display::FixedUpdate(float /*dt*/) {
    if (displayData_ != nullptr) {
        displayData_->pos = GetTransform().Position();
        displayData_->rot = GetTransform().Rotation();
    }
}

void Display::OnPoolReset() {
    // Only this display's hold on the record ends; the next GetDisplayData builds a new one for
    // the piece's next use.
    displayData_.reset();
    isAvailable_ = false;
}

} // namespace qm
