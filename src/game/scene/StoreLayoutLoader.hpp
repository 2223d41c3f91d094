#pragma once

#include "game/core/StoreLayout.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

struct Catalog;

struct StoreLayoutLoadResult {
    std::optional<StoreLayout> layout;
    std::string error; // "store.json: record: field: what is wrong", empty on success

    bool Ok() const { return layout.has_value(); }
};

// Reads content/scene/store.json strictly: every field checked, section and furniture IDs
// resolved against the catalog, unknown fields refused. A failed load carries no layout.
class StoreLayoutLoader {
public:
    static constexpr const char* kFileName = "store.json";
    static StoreLayoutLoadResult Load(const std::filesystem::path& sceneDir, const Catalog& catalog);
};

} // namespace qm
