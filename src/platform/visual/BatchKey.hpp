#pragma once

#include "platform/visual/MeshShape.hpp"

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace qm {

// What makes two drawn objects share one instanced draw: the same mesh (shape, and the size
// for shapes built per size, in whole millimetres) and the same texture.
struct BatchKey {
    MeshShape shape = MeshShape::Box;
    glm::ivec3 sizeMm{0};
    std::string texture;

    bool operator==(const BatchKey& other) const = default;
};

struct BatchKeyHash {
    std::size_t operator()(const BatchKey& key) const {
        std::size_t h = std::hash<int>()(static_cast<int>(key.shape));
        for (int i = 0; i < 3; ++i) {
            h = h * 1000003u ^ std::hash<int>()(key.sizeMm[i]);
        }
        return h * 31u ^ std::hash<std::string>()(key.texture);
    }
};

} // namespace qm
