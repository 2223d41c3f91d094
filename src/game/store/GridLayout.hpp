#pragma once

#include "game/store/CatalogEnums.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

// How identical items are arranged: rows along local x, rows of a layer along local z, layers
// stacked up along y. Each layer is centred on offset in x and z; the bottom layer sits at offset.y.
struct GridLayout {
    BoxSize boxSize = BoxSize::_15x15x15;
    std::string productIcon;
    int productCount = 0;
    glm::vec3 productRotation{0.0f}; // Euler degrees
    glm::vec3 offset{0.0f};
    glm::vec3 spacing{0.0f};
    glm::ivec2 dimension{1, 1}; // X places per row, Y rows per layer
    float scaleMultiplier = 1.0f;

    glm::vec3 GetPositionFromIndex(int index) const;
};

} // namespace qm
