#pragma once

#include "game/core/StoreLayout.hpp"
#include "game/store/Catalog.hpp"

#include <optional>
#include <string>

namespace qm {

struct CommandLine;

// The catalog and the store's layout every way of running the game starts from.
struct GameContent {
    Catalog catalog;
    StoreLayout layout;
};

// The content folder a run was given, or the built-in one.
std::string ContentDirOf(const CommandLine& options);
// Loads both; on a broken file says what is wrong on stderr and gives nothing.
std::optional<GameContent> LoadGameContent(const std::string& contentDir);

} // namespace qm
