/*
 * Loads test and shipped content on first use into function-local statics, so callers share one
 * const copy. When a load throws, the static stays uninitialised and the next call tries again.
 */
#include "support/TestCatalog.hpp"

#include "game/scene/StoreLayoutLoader.hpp"
#include "game/store/CatalogLoader.hpp"

#include <filesystem>
#include <stdexcept>

namespace qm::test {

namespace {
Catalog LoadOrThrow(const std::filesystem::path& dir) {
    CatalogLoadResult result = CatalogLoader::Load(dir);
    if (!result.Ok()) {
        throw std::runtime_error("catalog " + dir.string() + " does not load: " + result.error);
    }
    return std::move(*result.catalog);
}
} // namespace

const Catalog& SmallCatalog() {
    static const Catalog catalog = LoadOrThrow(std::filesystem::path(QM_TEST_DATA_DIR) / "catalog-small");
    return catalog;
}

const Catalog& RealCatalog() {
    static const Catalog catalog = LoadOrThrow(std::filesystem::path(QM_CONTENT_DIR) / "catalog");
    return catalog;
}

const StoreLayout& RealLayout() {
    static const StoreLayout layout = [] {
        // RealCatalog() is called while the layout is still being built, so the catalog is
        // finished first and destroyed after the layout.
        StoreLayoutLoadResult result =
            StoreLayoutLoader::Load(std::filesystem::path(QM_CONTENT_DIR) / "scene", RealCatalog());
        if (!result.Ok()) {
            throw std::runtime_error("the store layout does not load: " + result.error);
        }
        return std::move(*result.layout);
    }();
    return layout;
}

} // namespace qm::test
