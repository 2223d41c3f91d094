#pragma once

#include "platform/physics/QueryFilter.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <vector>

namespace qm {

class BodyProxy;
class Collider;

// Gathers the colliders a ray meets: only the nearest, or all of them.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider = nullptr;
        const BodyProxy* body = nullptr; // the body the collider moves with, if any
        btScalar fraction = 1.0f;
        btVector3 normal{0, 0, 0};
    };

    RayCollector(const QueryFilter& filter, bool all);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    const std::vector<Hit>& Hits() const { return hits_; }

private:
    QueryFilter filter_;
    bool all_;
    std::vector<Hit> hits_;
};

} // namespace qm
