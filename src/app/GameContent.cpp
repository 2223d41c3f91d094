/*
 * Picks the content folder and loads the catalog and then the layout from its subfolders. The
 * layout loader takes the catalog, which fixes the order. Either failure ends in nullopt, so a
 * caller never holds half the content.
 */
#include "app/GameContent.hpp"

#include "app/CommandLine.hpp"
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/store/CatalogLoader.hpp"

#include <cstdio>

namespace qm {

std::string ContentDirOf(const CommandLine& options) {
    return options.contentDir.empty() ? std::string(QM_CONTENT_DIR) : options.contentDir;
}

std::optional<GameContent> LoadGameContent(const std::string& contentDir) {
    CatalogLoadResult catalog = CatalogLoader::Load(contentDir + "/catalog");
    if (!catalog.Ok()) {
        std::fprintf(stderr, "quillmere: the game's content is broken and it cannot start:\n%s\n",
                     catalog.error.c_str());
        return std::nullopt;
    }
    StoreLayoutLoadResult layout = StoreLayoutLoader::Load(contentDir + "/scene", *catalog.catalog);
    if (!layout.Ok()) {
        std::fprintf(stderr, "quillmere: the store's layout is broken and the game cannot start:\n%s\n",
                     layout.error.c_str());
        return std::nullopt;
    }
    // Both results passed Ok() above; their contents are moved out, as the results end here.
    return GameContent{std::move(*catalog.catalog), std::move(*layout.layout)};
}

} // namespace qm
