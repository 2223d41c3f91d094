/*
 * Converts the catalog enums to their names and back. Each enum has one table in which the
 * position of a name is the integer value of its member. The ToString overloads index that table
 * through NameOf, and the FromString functions search it through Parse. Both directions share the
 * table, so a name that is written can be read again.
 */
#include "game/store/CatalogEnums.hpp"

#include <array>

namespace qm {

namespace {
// Order is the rule for this table and the ones below: "_20x10x7" stands at index 2 because
// BoxSize::_20x10x7 is 2. A surplus name does not compile, but a forgotten one does, leaving an
// empty name at the end.
constexpr std::array<std::string_view, kBoxSizeCount> kBoxSizeNames = {"_15x15x15", "_20x20x10", "_20x10x7",
                                                                       "_20x20x20", "_8x8x8",    "_30x20x20"};
constexpr std::array<std::string_view, kFurnitureTypeCount> kFurnitureTypeNames = {
    "Shelf",    "Fridge",        "Freezer",   "Bin",   "GlassDisplay", "StorageRack",
    "Computer", "CheckoutTable", "PlayTable", "Radio", "Workbench"};
constexpr std::array<std::string_view, kDisplayHeightCount> kDisplayHeightNames = {"LOW", "MID", "HIGH"};
// The six plain editions come first and their foils follow in the same order, six places on: "Ex"
// is at 4 and "ExFoil" at 10.
constexpr std::array<std::string_view, kCardRarityCount> kCardRarityNames = {"Basic",
                                                                             "FirstEdition",
                                                                             "SilverEdition",
                                                                             "GoldEdition",
                                                                             "Ex",
                                                                             "FullArt",
                                                                             "BasicFoil",
                                                                             "FirstEditionFoil",
                                                                             "SilverEditionFoil",
                                                                             "GoldEditionFoil",
                                                                             "ExFoil",
                                                                             "FullArtFoil",
                                                                             "Primordial",
                                                                             "Ghost"};
constexpr std::array<std::string_view, kCardElementCount> kCardElementNames = {
    "Water", "Fire", "Air", "Earth", "Electric", "Ice", "Cosmos", "Crystal"};
constexpr std::array<std::string_view, kCardPackTypeCount> kCardPackTypeNames = {"Basic", "Primordial",
                                                                                 "Ghost", "Ultimate"};
// "Other" stays at 3, ahead of "CardPacksOpened", because the enum numbers them so; a new type
// goes at the end of both.
constexpr std::array<std::string_view, kObjectiveTypeCount> kObjectiveTypeNames = {
    "Checkout", "ProductOrdered", "FurnitureOrdered", "Other", "CardPacksOpened"};
constexpr std::array<std::string_view, kCartProductCount> kCartProductNames = {"PRODUCT", "FURNITURE", "BOX"};

template <typename E, std::size_t N>
std::string_view NameOf(E v, const std::array<std::string_view, N>& names) {
    // The unsigned cast turns a negative value into a huge index, so the one comparison below
    // catches both ends of the range. For BoxSize, 5 gives "_30x20x20", while 6 and -1 both give
    // "?".
    const auto i = static_cast<std::size_t>(v);
    // The "?" is in none of the tables, so parsing it back yields nothing.
    return i < N ? names[i] : std::string_view("?");
}

// E appears only in the return type and cannot be deduced, which is why each caller names it.
template <typename E, std::size_t N>
std::optional<E> Parse(std::string_view s, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        // The match is exact and case-sensitive: "LOW" is found at index 0 and becomes
        // DisplayHeight::LOW, while "Low" runs through the whole table and gives nullopt.
        if (names[i] == s) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}
} // namespace

// The view returned here and by the other overloads points at a string literal, so it stays valid
// for the whole run and needs no copy.
std::string_view ToString(BoxSize v) {
    return NameOf(v, kBoxSizeNames);
}
std::string_view ToString(FurnitureType v) {
    return NameOf(v, kFurnitureTypeNames);
}
std::string_view ToString(DisplayHeight v) {
    return NameOf(v, kDisplayHeightNames);
}
std::string_view ToString(CardRarity v) {
    return NameOf(v, kCardRarityNames);
}
std::string_view ToString(CardElement v) {
    return NameOf(v, kCardElementNames);
}
// Pack types share words with rarities but not numbers: "Ghost" is 2 here and 13 as a CardRarity,
// so integers must not be carried from one enum to the other.
std::string_view ToString(CardPackType v) {
    return NameOf(v, kCardPackTypeNames);
}
std::string_view ToString(ObjectiveType v) {
    return NameOf(v, kObjectiveTypeNames);
}
std::string_view ToString(CartProduct v) {
    return NameOf(v, kCartProductNames);
}

std::optional<BoxSize> BoxSizeFromString(std::string_view s) {
    return Parse<BoxSize>(s, kBoxSizeNames);
}
std::optional<FurnitureType> FurnitureTypeFromString(std::string_view s) {
    return Parse<FurnitureType>(s, kFurnitureTypeNames);
}
std::optional<DisplayHeight> DisplayHeightFromString(std::string_view s) {
    return Parse<DisplayHeight>(s, kDisplayHeightNames);
}
std::optional<CardRarity> CardRarityFromString(std::string_view s) {
    return Parse<CardRarity>(s, kCardRarityNames);
}
std::optional<CardElement> CardElementFromString(std::string_view s) {
    return Parse<CardElement>(s, kCardElementNames);
}
std::optional<CardPackType> CardPackTypeFromString(std::string_view s) {
    return Parse<CardPackType>(s, kCardPackTypeNames);
}
std::optional<ObjectiveType> ObjectiveTypeFromString(std::string_view s) {
    return Parse<ObjectiveType>(s, kObjectiveTypeNames);
}
// Order line kinds are spelled in capitals, so "PRODUCT" parses and "Product" does not.
std::optional<CartProduct> CartProductFromString(std::string_view s) {
    return Parse<CartProduct>(s, kCartProductNames);
}

} // namespace qm
