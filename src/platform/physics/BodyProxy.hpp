#pragma once

#include "platform/physics/ColliderProxy.hpp"
#include "platform/physics/PhysicsEntry.hpp"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

class PhysicsWorldImpl;
class Rigidbody;

// The world's record of one Rigidbody in the world: a Bullet body whose shape is a compound of
// the solid colliders that move with it.
class BodyProxy final : public PhysicsEntry {
public:
    BodyProxy(PhysicsWorldImpl& world, Rigidbody& owner);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy() override;

    PhysicsWorldImpl& World() const { return world_; }
    Rigidbody& Owner() const { return owner_; }
    btRigidBody& Body() { return *body_; }
    const btRigidBody& Body() const { return *body_; }
    Collider* ColliderAt(int part) const override;
    const BodyProxy* OwnerBody() const override { return this; }
    bool IsBody() const override { return true; }

    void AddChild(ColliderProxy& child, const BodyPlacement& placement);
    void RemoveChild(ColliderProxy& child);
    void PlaceChild(ColliderProxy& child, const BodyPlacement& placement);
    bool HasChildren() const { return compound_.getNumChildShapes() > 0; }

    // Takes the owner's settings. Kinematic switches need the body out of the world.
    void Configure(float stepSeconds, const btVector3& gravity);
    void UpdateMass();
    void ApplyDamping(float stepSeconds);

    // Colliders attached to the body: its shape's children and the triggers that follow it.
    std::vector<ColliderProxy*> members;
    // The transform's pose as the world last saw or wrote it.
    glm::vec3 seenPosition{0.0f};
    glm::quat seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int seenLayer = -1;
    // Bullet's pose at the last write-back, to skip bodies that did not move.
    btTransform written;
    std::size_t registryIndex = 0;

private:
    int ChildIndex(const ColliderProxy& child) const;
    btVector3 Inertia(float mass) const;

    PhysicsWorldImpl& world_;
    Rigidbody& owner_;
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> body_;
};

} // namespace qm
