/*
 * Ties a collider to its scene's physics world: enabling attaches the world and adds the collider,
 * disabling removes it, and setting changes in between go through ShapeChanged to refresh its
 * record. A null proxy_ means the world holds no record, so setters called before that just store
 * their values.
 */
#include "platform/physics/Collider.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/ColliderProxy.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace qm {

Collider::~Collider() {
    // Normally gone already (OnDisable); never leave the world pointing at a freed collider.
    if (proxy_ != nullptr) {
        if (PhysicsWorldImpl* world = World()) {
            world->RemoveCollider(*this);
        }
    }
}

PhysicsWorldImpl* Collider::World() const {
    PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    return world != nullptr ? world->impl_.get() : nullptr;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) {
        return;
    }
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (center_ == center) {
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (proxy_ != nullptr) {
        World()->RefreshCollider(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Object().GetComponentInParent<Rigidbody>();
}

Aabb Collider::Bounds() const {
    const Transform& transform = GetTransform();
    // Worked out from the component and its transform alone, so it needs no record in the world
    // and no physics step.
    return Shape().Scaled(transform.LossyScale()).BoundsAt(transform.Position(), transform.Rotation());
}

bool Collider::InWorld() const {
    // A waiting collider has a record but is out of Bullet, so a non-null proxy_ is not enough.
    return proxy_ != nullptr && proxy_->GetPlacement() != ColliderProxy::Placement::Waiting;
}

void Collider::OnEnable() {
    PhysicsWorld::Attach(GetScene()).impl_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (proxy_ != nullptr) {
        World()->RemoveCollider(*this);
    }
}

} // namespace qm
