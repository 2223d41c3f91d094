#pragma once

#include "platform/Component.hpp"
#include "platform/physics/Aabb.hpp"
#include "platform/physics/ColliderShape.hpp"

#include <glm/glm.hpp>

namespace qm {

class ColliderProxy;
class PhysicsWorldImpl;
class Rigidbody;

// A solid or trigger volume on an object. A collider moves with the nearest Rigidbody on its
// object or its parents (it becomes part of that body's shape); without one it is static and
// follows its transform only when that changes. A trigger pushes nothing and is found by rays
// and overlaps only when they ask for triggers. The collider's layer is its object's layer.
//
// The first collider or body enabled in a scene attaches the scene's PhysicsWorld.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    Rigidbody* AttachedRigidbody() const;
    // World bounds of the collider as its transform stands now.
    Aabb Bounds() const;
    // In the physics world: enabled on an active object, and its body (if any) in the world too.
    bool InWorld() const;

    // The solid in the object's space, before the object's scale.
    virtual ColliderShape Shape() const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this after their dimensions change.
    void ShapeChanged();

private:
    friend class ContactNotifier;
    friend class PhysicsWorldImpl;

    PhysicsWorldImpl* World() const;

    ColliderProxy* proxy_ = nullptr;
    glm::vec3 center_{0.0f};
    bool trigger_ = false;
};

} // namespace qm
