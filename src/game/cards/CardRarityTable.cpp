/*
 * Looks up a rarity's name and multiplier by array index, checking the range first so that no
 * value reads outside the arrays.
 */
#include "game/cards/CardRarityTable.hpp"

namespace qm {

std::string_view CardRarityTable::Name(CardRarity rarity) {
    return IsRarity(rarity) ? CardRarityNameArray[static_cast<std::size_t>(rarity)] : std::string_view();
}

float CardRarityTable::Multiplier(CardRarity rarity) {
    return IsRarity(rarity) ? CardRarityValueMultiplierArray[static_cast<std::size_t>(rarity)] : 0.0f;
}

} // namespace qm
