#pragma once

#include "game/store/BoxData.hpp"
#include "game/store/SaveFields.hpp"

#include <memory>
#include <vector>

namespace qm {

struct BoxSO;

// The contents of one storage slot, shared by the slot and its rack's record. Place k holds
// the very BoxData of the box lying there, or null when the place is free.
struct StorageBoxQuantity {
    int boxID = -1; // the BoxSO kind on the slot, -1 when empty
    std::vector<std::shared_ptr<BoxData>> storageBoxArray;

    StorageBoxQuantity() = default;
    // A slot given over to one box kind, with all its places free.
    explicit StorageBoxQuantity(const BoxSO& box);

    // Boxes on the slot; 0 for an empty slot whatever its array still holds.
    int Quantity() const;

    static constexpr auto SaveFields() {
        return std::tuple{
            Field("boxID", &StorageBoxQuantity::boxID),
            Field("storageBoxArray", &StorageBoxQuantity::storageBoxArray, BadElement::LeaveEmpty)};
    }
};

} // namespace qm
