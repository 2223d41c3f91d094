#include "platform/physics/QueryFilter.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsEntry.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace qm {

bool QueryFilter::Accepts(const Collider& collider) const {
    const int layer = collider.Object().Layer();
    if (layer < 0 || layer >= 32 || (layerMask & (1u << static_cast<unsigned>(layer))) == 0) {
        return false;
    }
    return hitTriggers || !collider.IsTrigger();
}

bool QueryFilter::MayAccept(const btBroadphaseProxy& proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    const PhysicsEntry* entry = PhysicsEntry::Of(object);
    if (entry == nullptr) {
        return false;
    }
    // A body's children can sit on other layers than its own; those are checked one by one.
    if (entry->IsBody()) {
        return true;
    }
    const Collider* collider = entry->ColliderAt(-1);
    return collider != nullptr && Accepts(*collider);
}

} // namespace qm
