#pragma once

#include "platform/physics/ColliderProxy.hpp"
#include "platform/physics/PhysicsEntry.hpp"
#include "platform/physics/Pose.hpp"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

class GameObject;
class PhysicsWorldImpl;
class Rigidbody;
class Transform;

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
    // The body's own transform and object, which never change for a component.
    Transform& GetTransform() const { return transform_; }
    const GameObject& Object() const { return object_; }
    btRigidBody& Body() { return *body_; }
    const btRigidBody& Body() const { return *body_; }
    Collider* ColliderAt(int part) const override;
    const BodyProxy* OwnerBody() const override { return this; }
    bool IsBody() const override { return true; }

    void AddChild(ColliderProxy& child, const BodyPlacement& placement);
    void RemoveChild(ColliderProxy& child);
    // Moves a child within the shape; the shape's box is made whole again by SettleShape, once
    // for all the children placed in one pass.
    void PlaceChild(ColliderProxy& child, const BodyPlacement& placement);
    void SettleShape() { compound_.Settle(); }
    bool HasChildren() const { return compound_.getNumChildShapes() > 0; }

    // Takes the owner's settings. Kinematic switches need the body out of the world.
    void Configure(float stepSeconds, const btVector3& gravity);
    void UpdateMass();
    void ApplyDamping(float stepSeconds);

    // Colliders attached to the body: its shape's children and the triggers that follow it.
    std::vector<ColliderProxy*> members;
    // A solid child of the body's shape, with what its place in the shape was worked out from:
    // nothing between the collider and the body has changed while their stamps stay at or
    // below placedAtStamp, with the same body scale. Kept apart from the collider's record, in
    // the order the members joined, so that the pass of every step over a body's children
    // reads little besides their transforms.
    struct Part {
        ColliderProxy* proxy;
        const Transform* transform;
        std::uint64_t placedAtStamp;
        glm::vec3 placedBodyScale;
    };
    std::vector<Part> parts;
    // Whether a sync must look at every part: set when one joins or leaves. Otherwise the body's scale and
    // the transforms from the parts' parents up to the body (the parents kept from the last look) tell
    // whether anything below the body moved.
    bool partsDirty = true;
    // Set by the world when one of the transforms in chain changed (or went) since the parts were
    // last synced: only then are the transforms between the parts and the body asked for stamps.
    bool chainMoved = false;
    // The parts whose own transforms changed since the last sync, when nothing else did: only
    // they are looked at. May name colliders that left since (a leaving part marks the body).
    std::vector<const ColliderProxy*> movedParts;
    glm::vec3 partsScale{1.0f};
    std::vector<const Transform*> parents;
    // Every transform from those parents up to, not including, the body (up to the root for a
    // parent no longer below it), as of the last look at every part: sorted, each once. The
    // world is told when one of them changes.
    std::vector<Transform*> chain;
    // The transforms from the body's own up to the root as of the last look at its pose, and
    // whether one of them changed (or went) since: only then are its pose and scale read again.
    std::vector<Transform*> poseChain;
    bool poseMarked = true;
    // The transform's pose as the world last saw or wrote it.
    glm::vec3 seenPosition{0.0f};
    glm::quat seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int seenLayer = -1;
    // Bullet's pose at the last write-back, to skip bodies that did not move.
    btTransform written;
    // A kinematic body's Bullet pose as last read back, bit for bit, and what it read as: most
    // kinematic bodies stand still, and reading the rotation out of the matrix is not free.
    btTransform readFrom;
    Pose readAs;
    bool readValid = false;
    // Asleep at the last write-back: the body's resting contacts are woken when it wakes.
    bool resting = false;
    // Write-backs in a row that found the body asleep: from the second on, its pose and its
    // previous pose are both what Bullet holds, and nothing moves it without waking it.
    int restingWrites = 0;
    std::size_t registryIndex = 0;
    // Counted among the world's dynamic bodies while it is in Bullet's world.
    bool countedDynamic = false;

private:
    // Bullet's compound, whose box, the union of its children's, follows a moved child without a
    // walk over every child when that gives the very box the walk would: the child only widens
    // it, or moves within it clear of its faces.
    class PartsShape final : public btCompoundShape {
    public:
        void MoveChild(int index, const btTransform& transform);
        void Settle();
        void recalculateLocalAabb() override;

    private:
        bool stale_ = false;
    };

    int ChildIndex(const ColliderProxy& child) const;
    btVector3 Inertia(float mass) const;

    PhysicsWorldImpl& world_;
    Rigidbody& owner_;
    Transform& transform_;
    const GameObject& object_;
    PartsShape compound_;
    std::unique_ptr<btRigidBody> body_;
};

} // namespace qm
