#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {

// How a display shelf of a given height divides into levels: a bottom board, then as many levels
// as fit at least `kMinHeight` each, all of one height. The game places its display slots on these
// levels and the window draws the shelf's boards at the same heights, so a product stands on the
// board a player sees.
struct ShelfLevels {
    static constexpr float kBottomBoard = 0.08f;
    static constexpr float kMinHeight = 0.4f;

    static int Count(float height) {
        return std::max(1, static_cast<int>(std::floor((height - kBottomBoard) / kMinHeight)));
    }
    // The top of each level's board, bottom level first.
    static std::vector<float> BoardTops(float height) {
        const int levels = Count(height);
        const float step = (height - kBottomBoard) / static_cast<float>(levels);
        std::vector<float> tops;
        for (int level = 0; level < levels; ++level) {
            tops.push_back(kBottomBoard + static_cast<float>(level) * step);
        }
        return tops;
    }
};

} // namespace qm
