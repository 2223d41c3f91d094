/*
 * Turns Bullet's ray callbacks into a list of hits. Bullet first asks about each broadphase proxy,
 * then reports narrow-phase hits, which are resolved to a collider and filtered again. The
 * fraction returned tells Bullet how far along the ray to keep looking.
 */
#include "platform/physics/RayCollector.hpp"

#include "platform/physics/PhysicsEntry.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace qm {

RayCollector::RayCollector(const QueryFilter& filter, bool all) : filter_(filter), all_(all) {
    // The exact ray test; the default one is off by up to a collision margin on boxes.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.MayAccept(*proxy);
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const PhysicsEntry* entry = PhysicsEntry::Of(result.m_collisionObject);
    // Without shape info the part is -1, the same index QueryFilter uses for an object that is not
    // a body.
    const int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = entry != nullptr ? entry->ColliderAt(part) : nullptr;
    if (collider == nullptr || !filter_.Accepts(*collider)) {
        return m_closestHitFraction; // not shortened: something further on may still count
    }
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_collisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    const Hit hit{collider, entry->OwnerBody(), result.m_hitFraction, normal};
    m_collisionObject = result.m_collisionObject;
    // Leaving the fraction alone keeps the ray at full length, so farther colliders are still
    // reported, in no sorted order.
    if (all_) {
        hits_.push_back(hit);
        return m_closestHitFraction;
    }
    if (hits_.empty()) {
        hits_.push_back(hit);
    } else if (hit.fraction < hits_.front().fraction) {
        // With 0.6 held, a hit at 0.4 replaces it; an equal fraction keeps the earlier one.
        hits_.front() = hit;
    } else {
        return m_closestHitFraction;
    }
    m_closestHitFraction = hit.fraction;
    return m_closestHitFraction;
}

} // namespace qm
