/*
 * Places each unpaid item in the saved records by trying its original slot, then any matching
 * slot, then a box. Before a record is first changed its copy is stored, and every box created is
 * listed. Undo uses these two collections to restore the records and remove the boxes, so it has
 * to follow each write-back before play continues.
 */
#include "game/customers/HeldStockReturn.hpp"

#include "game/boxes/BoxGenerator.hpp"
#include "game/store/BoxSO.hpp"
#include "game/store/DisplayData.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/ProgressionContainer.hpp"

#include <algorithm>

namespace qm {

namespace {

// The record lies on a display the save keeps, holds the item's product in the item's rarity,
// and has the places of that product's grid.
bool Takes(const DisplayProductQuantity& record, const TakenItem& item,
           const ProgressionContainer& progression) {
    // An empty place array means there is no grid to put the item in, so such a record is refused
    // even when product and rarity match.
    if (record.productID != item.productID || record.cardRarity != item.cardRarity ||
        record.displayProductArray.empty()) {
        return false;
    }
    for (const std::shared_ptr<DisplayData>& display : *progression.DisplayDataList) {
        for (const std::shared_ptr<DisplayProductQuantity>& slot : display->displayProductQuantityList) {
            // Compared by address, not by content: a record that is still alive but no longer on a
            // listed display would not be saved with it.
            if (slot.get() == &record) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int HeldStockReturn::WriteBack(const std::vector<TakenItem>& items, ProgressionContainer& progression) {
    int unplaced = 0;
    for (const TakenItem& item : items) {
        // The order is the preference, and the first success ends the attempts, so an item is
        // written in one place at most.
        if (!ToOrigin(item, progression) && !ToSameProduct(item, progression) && !ToBox(item, progression)) {
            ++unplaced;
        }
    }
    return unplaced;
}

void HeldStockReturn::Undo(ProgressionContainer& progression) {
    for (auto& [record, was] : before_) {
        *record = was;
    }
    before_.clear();
    // Boxes are matched by pointer, so others with the same product and count stay in the list.
    std::erase_if(*progression.BoxDataList, [this](const std::shared_ptr<BoxData>& box) {
        return std::ranges::find(added_, box) != added_.end();
    });
    added_.clear();
}

bool HeldStockReturn::ToOrigin(const TakenItem& item, const ProgressionContainer& progression) {
    // The item holds its record weakly; if that record is gone, the lock gives null and the next
    // choice is tried.
    const std::shared_ptr<DisplayProductQuantity> record = item.record.lock();
    return record != nullptr && Takes(*record, item, progression) && Occupy(record, item.place, item);
}

bool HeldStockReturn::ToSameProduct(const TakenItem& item, const ProgressionContainer& progression) {
    for (const std::shared_ptr<DisplayData>& display : *progression.DisplayDataList) {
        for (const std::shared_ptr<DisplayProductQuantity>& record : display->displayProductQuantityList) {
            // A place of -1 is never valid, which makes Occupy look for the first free one.
            if (record != nullptr && Takes(*record, item, progression) && Occupy(record, -1, item)) {
                return true;
            }
        }
    }
    return false;
}

bool HeldStockReturn::ToBox(const TakenItem& item, ProgressionContainer& progression) {
    const IDManager* ids = IDManager::Instance();
    const ProductSO* product = ids != nullptr ? ids->GetProductFromID(item.productID) : nullptr;
    // A missing ID manager leaves the product null and ends here, so ids can be dereferenced
    // further down.
    if (product == nullptr || product->gridLayoutInBoxList.empty() || item.bundleBoxValue > 0.0f) {
        return false;
    }
    const GridLayout& packaging = product->GridLayoutInBox();
    // Only boxes made during this write-back are filled up, which lets Undo simply remove them.
    // With packaging for 6, seven items of one product make a box of 6 and a box of 1.
    for (const std::shared_ptr<BoxData>& box : added_) {
        if (box->productID == item.productID && box->productCount < packaging.productCount) {
            ++box->productCount;
            return true;
        }
    }
    auto box = std::make_shared<BoxData>();
    box->productID = item.productID;
    box->productCount = 1;
    box->boxSize = packaging.boxSize;
    // Resting on the floor under the delivery point, where it would land when made again.
    const BoxGenerator* boxes = BoxGenerator::Instance();
    const BoxSO* kind = ids->GetBoxFromID(static_cast<int>(packaging.boxSize));
    if (boxes != nullptr && kind != nullptr) {
        box->pos = boxes->DeliveryPoint();
        // The position is the box's centre, so half its height rests it on a floor at zero: a box
        // 0.4 high sits at 0.2.
        box->pos.y = 0.5f * kind->size.y;
    } else {
        box->pos = glm::vec3(0.0f, kBelowTheWorld, 0.0f);
    }
    progression.BoxDataList->push_back(box);
    added_.push_back(box);
    return true;
}

bool HeldStockReturn::Occupy(const std::shared_ptr<DisplayProductQuantity>& record, int place,
                             const TakenItem& item) {
    std::vector<int>& places = record->displayProductArray;
    // An out-of-range or occupied place falls back to the first one holding 0. Two items from the
    // same place therefore end up in different ones.
    if (place < 0 || place >= static_cast<int>(places.size()) ||
        places[static_cast<std::size_t>(place)] != 0) {
        const auto free = std::ranges::find(places, 0);
        if (free == places.end()) {
            return false;
        }
        place = static_cast<int>(free - places.begin());
    }
    // Has to come before the change below. When several items go into one record, try_emplace
    // keeps the first copy, the one from before any of them.
    before_.try_emplace(record, *record);
    const auto at = static_cast<std::size_t>(place);
    places[at] = 1;
    if (item.bundleBoxValue > 0.0f) {
        // Gives the value array one entry per place, new ones at zero, so the index is valid even
        // if the array was shorter.
        record->bundleBoxValueArray.resize(places.size(), 0.0f);
        record->bundleBoxValueArray[at] = item.bundleBoxValue;
    }
    return true;
}

} // namespace qm
