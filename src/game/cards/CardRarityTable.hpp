#pragma once

#include "game/store/CatalogEnums.hpp"

#include <array>
#include <string_view>

namespace qm {

// The display name and value multiplier of every card rarity, indexed by the rarity's value.
// The foil family (6 to 11) repeats the regular family (0 to 5) in the same order; Primordial
// and Ghost belong to the special cards alone.
class CardRarityTable {
public:
    static constexpr std::array<std::string_view, kCardRarityCount> CardRarityNameArray = {
        "Basic",
        "First Edition",
        "Silver Edition",
        "Gold Edition",
        "EX",
        "Full Art",
        "Basic Foil",
        "First Edition Foil",
        "Silver Edition Foil",
        "Gold Edition Foil",
        "EX Foil",
        "Full Art Foil",
        "Primordial",
        "Ghost"};
    // Single precision exactly as written: every card value is made from these floats.
    static constexpr std::array<float, kCardRarityCount> CardRarityValueMultiplierArray = {
        1.0f,  1.418f,   5.254f,    16.454f,   54.454f,    211.0f,     18.4f,
        68.0f, 271.181f, 1101.272f, 2335.136f, 11614.136f, 33154.953f, 54695.773f};

    static bool IsRarity(CardRarity rarity) {
        return IsValidEnum<CardRarity>(static_cast<int>(rarity), kCardRarityCount);
    }
    // "" for a value that is no rarity.
    static std::string_view Name(CardRarity rarity);
    // 0 for a value that is no rarity, so such a card is worth nothing rather than anything.
    static float Multiplier(CardRarity rarity);
    // Foil, primordial and ghost: what the pack reveal greets as a special find.
    static bool IsSpecialFind(CardRarity rarity) { return static_cast<int>(rarity) > 5; }
    static bool IsFoil(CardRarity rarity) {
        return rarity >= CardRarity::BasicFoil && rarity <= CardRarity::FullArtFoil;
    }
};

} // namespace qm
