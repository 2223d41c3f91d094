#pragma once

namespace qm {
struct Catalog;
struct StoreLayout;
} // namespace qm

namespace qm::bench {

// The game's own content, loaded once for every benchmark that builds the real store; a content
// file that does not load stops the run with its message.
const Catalog& RealCatalog();
const StoreLayout& RealLayout();

} // namespace qm::bench
