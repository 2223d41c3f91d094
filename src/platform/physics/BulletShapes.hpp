#pragma once

#include "platform/physics/ColliderShape.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <memory>

namespace qm {

// A Bullet solid for an already scaled collider shape, centred on its own origin (the shape's
// center is where the caller places it).
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled);

} // namespace qm
