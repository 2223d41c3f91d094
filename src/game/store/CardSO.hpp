/*
 * Plain record of one card's authored data, whose two IDs stay at -1 until they are filled in.
 */
#pragma once

#include "game/store/CatalogEnums.hpp"

#include <string>

namespace qm {

struct CardSO {
    int ID = -1;
    int productID = -1;
    std::string cardIcon;
    std::string elementIcon;
    std::string cardName;
    std::string cardDescription;
    int cardAttack = 0;
    int cardHealth = 0;
    float cardValue = 0.0f; // dollars, in Basic rarity
    CardElement cardElement = CardElement::Water;
};

} // namespace qm
