#include "platform/physics/BulletShapes.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace qm {

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled) {
    switch (scaled.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(scaled.radius);
    case ColliderShape::Kind::Capsule:
        return std::make_unique<btCapsuleShape>(scaled.radius, 2.0f * scaled.CapsuleHalfSegment());
    case ColliderShape::Kind::Box:
        break;
    }
    // Bullet keeps the outer faces where we ask and shrinks its margin for thin boxes.
    return std::make_unique<btBoxShape>(
        btVector3(scaled.halfExtents.x, scaled.halfExtents.y, scaled.halfExtents.z));
}

} // namespace qm
