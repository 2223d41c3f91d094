#pragma once

#include <glm/glm.hpp>

namespace qm {

class Collider;
class GameObject;
class Rigidbody;

// A touch between two solid colliders, as seen from one of them. The normal points from the
// other collider towards this one; point and normal are zero when the touch ends.
struct Contact {
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    GameObject* otherObject = nullptr;
    Rigidbody* otherBody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

} // namespace qm
