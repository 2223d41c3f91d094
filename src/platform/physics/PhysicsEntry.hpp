#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <cstdint>

namespace qm {

class BodyProxy;
class Collider;

// What a Bullet collision object stands for: a collider on its own, or a body made of colliders.
// Every collision object of the world points at one through its user pointer.
class PhysicsEntry {
public:
    virtual ~PhysicsEntry() = default;

    // The collider behind a hit or contact on the given part (a child index of a body's shape).
    virtual Collider* ColliderAt(int part) const = 0;
    // The body the entry's colliders move with; colliders of one body never touch each other.
    virtual const BodyProxy* OwnerBody() const = 0;
    // A body's parts are separate colliders, possibly on different layers.
    virtual bool IsBody() const = 0;

    static PhysicsEntry* Of(const btCollisionObject* object) {
        return static_cast<PhysicsEntry*>(object->getUserPointer());
    }

    // The last step the entry took part in while it was not active by the end of it: a static
    // moved just before the step, or a body that fell asleep during it.
    std::uint64_t lastActiveStep = 0;

protected:
    PhysicsEntry() = default;
    PhysicsEntry(const PhysicsEntry&) = default;
    PhysicsEntry& operator=(const PhysicsEntry&) = default;
};

} // namespace qm
