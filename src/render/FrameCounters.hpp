#pragma once

#include <cstddef>

namespace qm {

// What one frame cost the GPU side: draw calls and what they drew.
struct FrameCounters {
    int drawCalls = 0;
    std::size_t batches = 0;
    std::size_t instances = 0;
    std::size_t texts = 0;
};

} // namespace qm
