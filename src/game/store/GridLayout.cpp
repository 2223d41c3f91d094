#include "game/store/GridLayout.hpp"

namespace qm {

glm::vec3 GridLayout::GetPositionFromIndex(int index) const {
    // The loader guarantees dimensions of at least one; guard anyway so a bad record cannot divide by zero.
    const int x = dimension.x > 0 ? dimension.x : 1;
    const int y = dimension.y > 0 ? dimension.y : 1;
    return {
        offset.x - spacing.x * static_cast<float>(x - 1) * 0.5f + spacing.x * static_cast<float>(index % x),
        offset.y + spacing.y * static_cast<float>(index / (x * y)),
        offset.z - spacing.z * static_cast<float>(y - 1) * 0.5f +
            spacing.z * static_cast<float>((index / x) % y),
    };
}

} // namespace qm
