#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"

namespace qm {

// One entry of the card collection: copies held of one card in one rarity.
struct CardQuantity {
    int cardID = -1;
    int quantity = 0;
    CardRarity rarity = CardRarity::Basic;
    float value = 0.0f; // dollars, fixed when the entry is made

    CardQuantity() = default;
    CardQuantity(int cardID_, int quantity_, CardRarity rarity_, float value_)
        : cardID(cardID_), quantity(quantity_), rarity(rarity_), value(value_) {}

    static constexpr auto SaveFields() {
        return std::tuple{Field("cardID", &CardQuantity::cardID), Field("quantity", &CardQuantity::quantity),
                          Field("rarity", &CardQuantity::rarity), Field("value", &CardQuantity::value)};
    }
};

} // namespace qm
