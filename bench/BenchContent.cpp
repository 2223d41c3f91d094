/*
 * Two function-local statics are each filled by a lambda on first call, and the layout is loaded
 * against the catalog.
 */
#include "BenchContent.hpp"

#include "game/scene/StoreLayoutLoader.hpp"
#include "game/store/CatalogLoader.hpp"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace qm::bench {

const Catalog& RealCatalog() {
    static const Catalog catalog = [] {
        // If this throws, the static stays uninitialised, so the next call tries the load again.
        CatalogLoadResult result = CatalogLoader::Load(std::filesystem::path(QM_CONTENT_DIR) / "catalog");
        if (!result.Ok()) {
            throw std::runtime_error("the catalog does not load: " + result.error);
        }
        return std::move(*result.catalog);
    }();
    return catalog;
}

const StoreLayout& RealLayout() {
    static const StoreLayout layout = [] {
        // Calling RealCatalog() here completes the catalog first, so it is also destroyed after
        // the layout; its load error can surface from this call.
        StoreLayoutLoadResult result =
            StoreLayoutLoader::Load(std::filesystem::path(QM_CONTENT_DIR) / "scene", RealCatalog());
        if (!result.Ok()) {
            throw std::runtime_error("the store layout does not load: " + result.error);
        }
        return std::move(*result.layout);
    }();
    return layout;
}

} // namespace qm::bench
