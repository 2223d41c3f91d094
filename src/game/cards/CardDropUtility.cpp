/*
 * Draws one rarity per call: packs with special cards try those first, and a miss falls through to
 * the regular lists. A Basic pack uses two random numbers and an Ultimate pack up to four, so
 * adding or skipping a roll shifts every later result of the same seed.
 */
#include "game/cards/CardDropUtility.hpp"

#include "platform/Random.hpp"

namespace qm {

namespace {

float Roll(Random& random) {
    return random.Range(0.0f, 100.0f);
}

bool Hits(Random& random, float threshold) {
    return Roll(random) <= threshold;
}

} // namespace

CardRarity CardDropUtility::GenerateCardRarity(CardPackType cardPackType, Random& random) {
    switch (cardPackType) {
    case CardPackType::Ultimate:
        if (Hits(random, GhostCardChance)) {
            return CardRarity::Ghost;
        }
        // Rolled only after a ghost miss, so the 0.2 percent applies to the remaining 99.9.
        if (Hits(random, PrimordialCardChance)) {
            return CardRarity::Primordial;
        }
        break;
    case CardPackType::Ghost:
        if (Hits(random, GhostCardChance)) {
            return CardRarity::Ghost;
        }
        break;
    case CardPackType::Primordial:
        if (Hits(random, PrimordialCardChance)) {
            return CardRarity::Primordial;
        }
        break;
    case CardPackType::Basic:
        break;
    }
    return RegularRarity(random);
}

CardRarity CardDropUtility::RegularRarity(Random& random) {
    // A is rolled before B: the order of the draws is part of what a seed reproduces.
    const float a = Roll(random);
    const bool foil = Roll(random) <= FoilCardChance;
    // With a = 0.3, a foil card passes 0.05 and 0.2 and stops at 0.5, GoldEditionFoil; a normal
    // card stops at once at 0.5, FullArt.
    const auto& thresholds = foil ? FoilCardDropChanceArray : NormalCardDropChanceArray;
    const auto& rarities = foil ? FoilCardRarityArray : NormalCardRarityArray;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (a <= thresholds[i]) {
            return rarities[i];
        }
    }
    return CardRarity::Basic;
}

} // namespace qm
