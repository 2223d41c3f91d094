#pragma once

#include "game/core/StoreLayout.hpp"
#include "game/store/Catalog.hpp"

namespace qm::test {

// tests/data/catalog-small, loaded once: a few products of every kind, a handful of cards, the
// full objective chain. Throws with the loader's message if the files do not load.
const Catalog& SmallCatalog();
// content/catalog, loaded once, as the game ships it.
const Catalog& RealCatalog();
// content/scene/store.json against the real catalog, loaded once.
const StoreLayout& RealLayout();

} // namespace qm::test
