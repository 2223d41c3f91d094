#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

// A world position and rotation, without scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace qm
