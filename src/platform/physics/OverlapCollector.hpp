#pragma once

#include "platform/physics/QueryFilter.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <unordered_set>
#include <vector>

namespace qm {

class Collider;

// Gathers, once each, the colliders that touch a probe object standing outside the world.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0,
                             int index0, const btCollisionObjectWrapper* wrap1, int part1,
                             int index1) override;

    std::vector<Collider*> TakeFound() { return std::move(found_); }

private:
    const btCollisionObject& probe_;
    QueryFilter filter_;
    // In the order first met; the set only answers whether one was met already, which a probe
    // over a whole stocked store asks tens of thousands of times.
    std::vector<Collider*> found_;
    std::unordered_set<const Collider*> seen_;
};

} // namespace qm
