#include "platform/physics/BodyProxy.hpp"

#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qm {
namespace {

// Below these speeds for two seconds a body falls asleep. Bullet's own linear default (0.8 m/s)
// would freeze boxes that are still sliding; a lower angular one keeps whole piles of boxes
// awake, rocking on each other's edges.
constexpr float kSleepLinear = 0.2f;
constexpr float kSleepAngular = 1.0f;
constexpr float kMinMass = 1e-4f;

// Bullet scales velocity by (1 - damping)^dt each step; this gives 1 / (1 + drag * dt) instead.
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// The inertia tensor of a solid about the body's origin, from its own principal inertia.
btMatrix3x3 TensorAboutOrigin(const btVector3& principal, const btTransform& local, float mass) {
    const btMatrix3x3& r = local.getBasis();
    btMatrix3x3 diagonal(principal.x(), 0, 0, 0, principal.y(), 0, 0, 0, principal.z());
    btMatrix3x3 tensor = r * diagonal * r.transpose();
    const btVector3& d = local.getOrigin();
    const btScalar d2 = d.length2();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            tensor[i][j] += mass * ((i == j ? d2 : 0.0f) - d[i] * d[j]);
        }
    }
    return tensor;
}

} // namespace

BodyProxy::BodyProxy(PhysicsWorldImpl& world, Rigidbody& owner)
    : world_(world), owner_(owner), transform_(owner.GetTransform()), object_(owner.Object()) {
    btRigidBody::btRigidBodyConstructionInfo info(std::max(owner.Mass(), kMinMass), nullptr, &compound_);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(static_cast<PhysicsEntry*>(this));
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    const Pose pose = owner.TransformPose();
    body_->setWorldTransform(ToBullet(pose.position, pose.rotation));
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    written = body_->getWorldTransform();
}

BodyProxy::~BodyProxy() = default;

Collider* BodyProxy::ColliderAt(int part) const {
    if (part < 0 || part >= compound_.getNumChildShapes()) {
        return nullptr;
    }
    auto* child = static_cast<const ColliderProxy*>(compound_.getChildShape(part)->getUserPointer());
    return child != nullptr ? &child->Owner() : nullptr;
}

int BodyProxy::ChildIndex(const ColliderProxy& child) const {
    const int known = child.childIndex;
    if (known >= 0 && known < compound_.getNumChildShapes() &&
        compound_.getChildShape(known) == child.Shape()) {
        return known;
    }
    for (int i = 0; i < compound_.getNumChildShapes(); ++i) {
        if (compound_.getChildShape(i) == child.Shape()) {
            return i;
        }
    }
    return -1;
}

void BodyProxy::AddChild(ColliderProxy& child, const BodyPlacement& placement) {
    child.childIndex = compound_.getNumChildShapes();
    compound_.addChildShape(ToBullet(placement.position, placement.rotation), child.Shape());
    child.MarkInBody(*this);
    UpdateMass();
}

void BodyProxy::RemoveChild(ColliderProxy& child) {
    if (child.Shape() != nullptr) {
        const int index = ChildIndex(child);
        compound_.removeChildShape(child.Shape());
        // The last child takes the place of the one that left.
        if (index >= 0 && index < compound_.getNumChildShapes()) {
            static_cast<ColliderProxy*>(compound_.getChildShape(index)->getUserPointer())->childIndex = index;
        }
    }
    child.childIndex = -1;
    UpdateMass();
}

void BodyProxy::PlaceChild(ColliderProxy& child, const BodyPlacement& placement) {
    const int index = ChildIndex(child);
    if (index >= 0) {
        child.childIndex = index;
        compound_.MoveChild(index, ToBullet(placement.position, placement.rotation));
        UpdateMass();
    }
}

namespace {

// Whether the union's lower face along an axis, low, stays the walk's when a child's lower face
// goes from before to after, setting it to the new value if so. Where faces are equal the walk
// keeps the first child's, which only matters for zeros of opposite signs; and a face the child
// may have been alone on cannot recede without a walk.
bool KeepLowFace(btScalar& low, btScalar before, btScalar after) {
    if (after < low) {
        low = after;
        return true;
    }
    if (after > low) {
        return before > low;
    }
    if (!(after == low)) {
        return false;
    }
    return low != 0.0f ? before >= low
                       : std::bit_cast<std::uint32_t>(before) == std::bit_cast<std::uint32_t>(after);
}

} // namespace

void BodyProxy::PartsShape::MoveChild(int index, const btTransform& transform) {
    const btCompoundShapeChild& child = getChildList()[index];
    btVector3 oldMin;
    btVector3 oldMax;
    child.m_childShape->getAabb(child.m_transform, oldMin, oldMax);
    updateChildTransform(index, transform, false);
    if (stale_) {
        return;
    }
    btVector3 newMin;
    btVector3 newMax;
    child.m_childShape->getAabb(child.m_transform, newMin, newMax);
    for (int i = 0; i < 3 && !stale_; ++i) {
        // The upper face is the lower one of the mirrored boxes.
        btScalar high = -m_localAabbMax[i];
        stale_ = !KeepLowFace(m_localAabbMin[i], oldMin[i], newMin[i]) ||
                 !KeepLowFace(high, -oldMax[i], -newMax[i]);
        m_localAabbMax[i] = -high;
    }
}

void BodyProxy::PartsShape::Settle() {
    if (stale_) {
        recalculateLocalAabb();
    }
}

void BodyProxy::PartsShape::recalculateLocalAabb() {
    btCompoundShape::recalculateLocalAabb();
    stale_ = false;
}

btVector3 BodyProxy::Inertia(float mass) const {
    const int count = compound_.getNumChildShapes();
    if (count == 0) {
        // A body without solids still turns; treat it as a ball of half a metre.
        return btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
    }
    float totalVolume = 0.0f;
    std::vector<float> volumes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto* child = static_cast<const ColliderProxy*>(compound_.getChildShape(i)->getUserPointer());
        volumes[static_cast<std::size_t>(i)] = child->Owner().Shape().Scaled(child->BuiltScale()).Volume();
        totalVolume += volumes[static_cast<std::size_t>(i)];
    }
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        const float share = totalVolume > 0.0f ? volumes[static_cast<std::size_t>(i)] / totalVolume
                                               : 1.0f / static_cast<float>(count);
        btVector3 principal;
        compound_.getChildShape(i)->calculateLocalInertia(mass * share, principal);
        const btMatrix3x3 part = TensorAboutOrigin(principal, compound_.getChildTransform(i), mass * share);
        for (int r = 0; r < 3; ++r) {
            tensor[r] += part[r];
        }
    }
    return btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
}

void BodyProxy::UpdateMass() {
    if (owner_.IsKinematic()) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        // Mass zero marks a body static; ours stays kinematic so that it can move and sleep.
        body_->setCollisionFlags((body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::max(owner_.Mass(), kMinMass);
        body_->setMassProps(mass, Inertia(mass));
        body_->setCollisionFlags(body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                                btCollisionObject::CF_KINEMATIC_OBJECT));
    }
    body_->updateInertiaTensor();
}

void BodyProxy::ApplyDamping(float stepSeconds) {
    body_->setDamping(DampingFor(owner_.Drag(), stepSeconds), DampingFor(owner_.AngularDrag(), stepSeconds));
}

void BodyProxy::Configure(float stepSeconds, const btVector3& gravity) {
    UpdateMass();
    ApplyDamping(stepSeconds);
    const glm::bvec3 frozen = owner_.FrozenRotation();
    const btVector3 factor(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f);
    body_->setAngularFactor(factor);
    body_->setAngularVelocity(body_->getAngularVelocity() * factor);
    if (owner_.UseGravity()) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(gravity);
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    if (owner_.IsKinematic()) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
}

} // namespace qm
