/*
 * Defines the catalog's enums, the number of members in each, and their conversions to and from
 * text. Each enum runs from 0 without gaps, and both the name tables and IsValidEnum depend on
 * that. A new member therefore goes at the end, together with a higher count and a new name in the
 * table.
 */
#pragma once

#include <optional>
#include <string_view>

namespace qm {

// Integer values are fixed: saves and order lines store them as integers.
enum class BoxSize { _15x15x15 = 0, _20x20x10 = 1, _20x10x7 = 2, _20x20x20 = 3, _8x8x8 = 4, _30x20x20 = 5 };
// Always the last value plus one, here 5 + 1. It also sets the size of the name table, so the two
// change together.
inline constexpr int kBoxSizeCount = 6;

enum class FurnitureType {
    Shelf = 0,
    Fridge = 1,
    Freezer = 2,
    Bin = 3,
    GlassDisplay = 4,
    StorageRack = 5,
    Computer = 6,
    CheckoutTable = 7,
    PlayTable = 8,
    Radio = 9,
    Workbench = 10,
};
inline constexpr int kFurnitureTypeCount = 11;

enum class DisplayHeight { LOW = 0, MID = 1, HIGH = 2 };
inline constexpr int kDisplayHeightCount = 3;

// A foil is its plain edition plus 6: GoldEdition is 3 and GoldEditionFoil is 9. Primordial and
// Ghost have no foil.
enum class CardRarity {
    Basic = 0,
    FirstEdition = 1,
    SilverEdition = 2,
    GoldEdition = 3,
    Ex = 4,
    FullArt = 5,
    BasicFoil = 6,
    FirstEditionFoil = 7,
    SilverEditionFoil = 8,
    GoldEditionFoil = 9,
    ExFoil = 10,
    FullArtFoil = 11,
    Primordial = 12,
    Ghost = 13,
};
// Counts Primordial and Ghost too, unlike the default of 12 in Catalog::CardRarityCount, which
// equals the number of members before them.
inline constexpr int kCardRarityCount = 14;

enum class CardElement {
    Water = 0,
    Fire = 1,
    Air = 2,
    Earth = 3,
    Electric = 4,
    Ice = 5,
    Cosmos = 6,
    Crystal = 7
};
inline constexpr int kCardElementCount = 8;

enum class CardPackType { Basic = 0, Primordial = 1, Ghost = 2, Ultimate = 3 };
inline constexpr int kCardPackTypeCount = 4;

enum class ObjectiveType {
    Checkout = 0,
    ProductOrdered = 1,
    FurnitureOrdered = 2,
    Other = 3,
    CardPacksOpened = 4
};
inline constexpr int kObjectiveTypeCount = 5;

enum class CartProduct { PRODUCT = 0, FURNITURE = 1, BOX = 2 };
inline constexpr int kCartProductCount = 3;

// Member names as the game shows them ("Can only display in GlassDisplay!").
std::string_view ToString(BoxSize v);
// A value outside the enum gives "?" rather than failing.
std::string_view ToString(FurnitureType v);
std::string_view ToString(DisplayHeight v);
std::string_view ToString(CardRarity v);
std::string_view ToString(CardElement v);
std::string_view ToString(CardPackType v);
std::string_view ToString(ObjectiveType v);
std::string_view ToString(CartProduct v);

// Parses a member name; empty when the text names no member.
std::optional<BoxSize> BoxSizeFromString(std::string_view s);
// Spelling and case must match the member name exactly.
std::optional<FurnitureType> FurnitureTypeFromString(std::string_view s);
std::optional<DisplayHeight> DisplayHeightFromString(std::string_view s);
std::optional<CardRarity> CardRarityFromString(std::string_view s);
std::optional<CardElement> CardElementFromString(std::string_view s);
std::optional<CardPackType> CardPackTypeFromString(std::string_view s);
std::optional<ObjectiveType> ObjectiveTypeFromString(std::string_view s);
std::optional<CartProduct> CartProductFromString(std::string_view s);

// True when the integer is a member's value (used to bound loaded data).
template <typename E>
constexpr bool IsValidEnum(int value, int count) {
    // E takes no part in the test, so the caller must pass the count that belongs to it: with
    // kBoxSizeCount, 5 passes and 6 does not.
    return value >= 0 && value < count;
}

} // namespace qm
