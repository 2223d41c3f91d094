#pragma once

#include <cstdint>

namespace qm {

// The player opened a box (its lid is up and its products are in it); `boxObjectId` is the box's
// scene object.
struct BoxOpened {
    std::uint64_t boxObjectId = 0;
};

} // namespace qm
