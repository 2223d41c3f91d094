#pragma once

#include <cstdint>
#include <vector>

namespace qm {

// A texture painted in code, RGBA8, rows from the bottom of the picture up (as OpenGL takes them).
struct PaintedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return rgba.empty(); }
};

} // namespace qm
