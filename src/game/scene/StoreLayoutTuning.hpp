#pragma once

#include "game/core/StoreLayout.hpp"

#include <nlohmann/json.hpp>

namespace qm {

// Reads the "tuning" block of store.json. Every value the game reads is listed with its shape
// and its bounds; an unlisted component or name is refused, as is a value out of its bounds, so
// that a typo cannot silently fall back to a default and a wild value cannot reach the game.
class StoreLayoutTuning {
public:
    static void Read(const nlohmann::json& tuning, const char* file, StoreLayout& layout);
};

} // namespace qm
