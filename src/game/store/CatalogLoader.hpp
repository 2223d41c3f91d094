#pragma once

#include "game/store/Catalog.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

// Either the whole catalog or the first problem found; a failed load carries no catalog at all.
struct CatalogLoadResult {
    std::optional<Catalog> catalog;
    std::string error; // "file: record: field: what is wrong", empty on success

    bool Ok() const { return catalog.has_value(); }
};

// Reads the catalog folder: boxes.json, furniture.json, products.json, cards.json,
// licenses.json, sections.json, storage.json, objectives.json, sounds.json and daylight.json.
// Every field is checked for presence, type and range, references are resolved, and unknown
// fields are refused, so that a typo cannot silently fall back to a default.
//
// productList is assembled as: the ordinary products (IDs 1..n in file order), one product per
// card of the regular, primordial and ghost lists in that order (ID kCardProductIDOffset + card
// ID, made from the shared card product of cards.json), then the bundle box (kBundleProductID).
// Box kinds take their ID from their size name and their size in metres from it:
// "_AxBxC" is A cm wide (x), B cm deep (z) and C cm tall (y).
class CatalogLoader {
public:
    static constexpr int kBundleProductID = 1001;
    static constexpr int kCardProductIDOffset = 2000;
    static constexpr int kObjectiveStepCount = 71;
    // Cards one opened pack draws; a pack's pool of regular cards must hold at least this many.
    static constexpr int kPackCardCount = 5;

    static CatalogLoadResult Load(const std::filesystem::path& dir);
};

} // namespace qm
