#pragma once

#include <glm/glm.hpp>

namespace qm {

class Collider;
class GameObject;
class Rigidbody;

// Where a ray met a collider. The rigidbody is the body the collider moves with, if any.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace qm
