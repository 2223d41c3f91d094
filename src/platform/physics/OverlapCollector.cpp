/*
 * Receives the contact points Bullet finds for a probe and reduces them to a list of distinct
 * colliders. The filter is asked twice: needsCollision turns away whole objects by their proxy,
 * and addSingleResult then judges the single collider that was touched.
 */
#include "platform/physics/OverlapCollector.hpp"

#include "platform/physics/PhysicsEntry.hpp"

namespace qm {
namespace {

// A gap of 0.00005 still counts as touching, one of 0.001 doesn't; overlaps have negative
// distances and pass.
constexpr btScalar kTouching = 1e-4f;

} // namespace

OverlapCollector::OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter)
    : probe_(probe), filter_(filter) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.MayAccept(*proxy);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                                           int /*part0*/, int index0, const btCollisionObjectWrapper* wrap1,
                                           int /*part1*/, int index1) {
    // Some pair tests also report near misses within their contact margin.
    if (point.getDistance() > kTouching) {
        return 0;
    }
    // The probe may arrive on either side, and the part index has to come from the opposite one.
    const bool firstIsProbe = wrap0->getCollisionObject() == &probe_;
    const btCollisionObject* other = firstIsProbe ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    const PhysicsEntry* entry = PhysicsEntry::Of(other);
    Collider* collider = entry != nullptr ? entry->ColliderAt(firstIsProbe ? index1 : index0) : nullptr;
    if (collider != nullptr && !seen_.contains(collider) && filter_.Accepts(*collider)) {
        seen_.insert(collider);
        found_.push_back(collider);
    }
    return 0;
}

} // namespace qm
