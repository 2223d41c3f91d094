/*
 * Groups the prices the player controls into one save record.
 */
#pragma once

#include "game/store/ProductPrice.hpp"
#include "game/store/SaveFields.hpp"

#include <memory>

namespace qm {

struct PriceContainer {
    // PriceController adopts this same list object on Awake, so pointing the member at another
    // list afterwards would cut its edits off from the save.
    SharedList<std::shared_ptr<ProductPrice>> PlayerProductPriceList =
        MakeSharedList<std::shared_ptr<ProductPrice>>();
    float PlayerEventFee = 0.0f; // per hour of a play-table event

    static constexpr auto SaveFields() {
        return std::tuple{Field("PlayerProductPriceList", &PriceContainer::PlayerProductPriceList),
                          Field("PlayerEventFee", &PriceContainer::PlayerEventFee)};
    }
};

} // namespace qm
