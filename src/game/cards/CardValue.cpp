#include "game/cards/CardValue.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/store/CardSO.hpp"
#include "platform/Format.hpp"

namespace qm {

float CardValue(float baseValue, CardRarity rarity) {
    // The product is a float on purpose: a double would round some midpoints the other way.
    const float product = baseValue * CardRarityTable::Multiplier(rarity);
    return round2(product);
}

float CardValue(const CardSO& card, CardRarity rarity) {
    return CardValue(card.cardValue, rarity);
}

} // namespace qm
