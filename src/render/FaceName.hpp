#pragma once

#include <optional>
#include <string_view>

namespace qm {

// The painted faces named by the world: "card:<id>:<rarity>:<element>" for a card and
// "pack:<element>:<type>" for a card pack, all whole numbers. Names come from saves and
// content by way of the objects, so anything out of range or malformed names no face.
struct CardFaceName {
    static constexpr int kMaxCardID = 1000000;
    static constexpr int kRarities = 14;
    static constexpr int kGhostRarity = 13;

    int cardID = 0;
    int rarity = 0;
    int element = 0;

    static std::optional<CardFaceName> Parse(std::string_view name);
    bool IsGhost() const { return rarity == kGhostRarity; }
};

struct PackFaceName {
    static constexpr int kPackTypes = 4;

    int element = 0;
    int packType = 0;

    static std::optional<PackFaceName> Parse(std::string_view name);
};

// The card elements in order: Water, Fire, Air, Earth, Electric, Ice, Cosmos, Crystal.
inline constexpr int kCardElements = 8;

} // namespace qm
