#pragma once

#include <cstddef>
#include <memory>

namespace qm {

// A pass over hundreds of objects scattered on the heap, in a store large enough that the last
// pass's objects have left the caches, waits on memory at every visit: first for the object,
// then for what it points at. Asking for the object a few visits ahead, and for what it points
// at once the object itself has had time to arrive, overlaps those waits with the work between.
// Only memory timing changes; what the pass computes does not.
template <typename List, typename Inner>
inline void PrefetchAhead(const List& list, std::size_t i, Inner inner) {
    constexpr std::size_t kObjectAhead = 8;
    constexpr std::size_t kInnerAhead = 4;
    if (i + kObjectAhead < list.size()) {
        __builtin_prefetch(std::to_address(list[i + kObjectAhead]));
    }
    if (i + kInnerAhead < list.size()) {
        __builtin_prefetch(inner(*list[i + kInnerAhead]));
    }
}

} // namespace qm
