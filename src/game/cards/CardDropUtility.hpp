#pragma once

#include "game/store/CatalogEnums.hpp"

#include <array>

namespace qm {

class Random;

// The chance table of pack draws, in percent. Each threshold list is cumulative and paired
// entry by entry with its rarities; the last threshold (100) always hits.
class CardDropUtility {
public:
    static constexpr float FoilCardChance = 7.5f;
    static constexpr float PrimordialCardChance = 0.2f;
    static constexpr float GhostCardChance = 0.1f;
    static constexpr std::array<float, 6> NormalCardDropChanceArray = {0.5f,  2.0f,  6.0f,
                                                                       10.0f, 20.0f, 100.0f};
    static constexpr std::array<CardRarity, 6> NormalCardRarityArray = {
        CardRarity::FullArt,       CardRarity::Ex,           CardRarity::GoldEdition,
        CardRarity::SilverEdition, CardRarity::FirstEdition, CardRarity::Basic};
    static constexpr std::array<float, 6> FoilCardDropChanceArray = {0.05f, 0.2f, 0.5f, 1.0f, 2.5f, 100.0f};
    static constexpr std::array<CardRarity, 6> FoilCardRarityArray = {
        CardRarity::FullArtFoil,       CardRarity::ExFoil,           CardRarity::GoldEditionFoil,
        CardRarity::SilverEditionFoil, CardRarity::FirstEditionFoil, CardRarity::BasicFoil};

    // One card's rarity for a pack of this type. Every roll is a fresh real number in the closed
    // range 0..100 and hits when it is at most the threshold: the special rolls first (ghost, then
    // primordial, for the packs that have them), then the regular roll A and the foil roll B.
    static CardRarity GenerateCardRarity(CardPackType cardPackType, Random& random);

private:
    static CardRarity RegularRarity(Random& random);
};

} // namespace qm
