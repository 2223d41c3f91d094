#pragma once

#include "platform/Ray.hpp"
#include "platform/physics/QueryFilter.hpp"
#include "platform/physics/RaycastHit.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <optional>
#include <vector>

namespace qm {

class Collider;

// Rays and overlap tests against a Bullet world whose objects are our colliders.
class PhysicsQueries {
public:
    explicit PhysicsQueries(btCollisionWorld& world) : world_(world) {}

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) const;
    // Colliders touching the shape at the pose; the shape is not in the world.
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose,
                                   const QueryFilter& filter) const;

private:
    btCollisionWorld& world_;
};

} // namespace qm
