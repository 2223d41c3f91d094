#pragma once

#include "platform/physics/Aabb.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

// The solid a collider stands for, in its object's space: a box, a sphere, or a capsule whose
// axis is the object's y, placed at center.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;         // sphere and capsule
    float height = 2.0f;         // capsule, from tip to tip

    // The same solid under an object's scale. Spheres and capsules stay round, so they take the
    // largest of the axes that widen them.
    ColliderShape Scaled(const glm::vec3& scale) const;
    // World bounds with the object's origin at position, turned by rotation.
    Aabb BoundsAt(const glm::vec3& position, const glm::quat& rotation) const;
    float Volume() const;
    // Half the length of the capsule's straight part (0 for a capsule no taller than it is wide).
    float CapsuleHalfSegment() const;
};

} // namespace qm
