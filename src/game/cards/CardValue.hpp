#pragma once

#include "game/store/CatalogEnums.hpp"

namespace qm {

struct CardSO;

// The one money value of a card in a rarity: the base value times the rarity's multiplier,
// rounded to cents with a midpoint going to the even cent, all in single precision. A new
// collection entry, a drawn card, the start-up repair and a card rebuilt on a display all use it,
// so the same card in the same rarity is worth the same everywhere.
float CardValue(float baseValue, CardRarity rarity);
float CardValue(const CardSO& card, CardRarity rarity);

} // namespace qm
