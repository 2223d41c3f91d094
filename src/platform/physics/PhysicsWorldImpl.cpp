#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/Scene.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ContactNotifier.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace qm {
namespace {

// Solids closer than this count as touching, so a box resting on the floor stays in contact
// while the solver lets it hover a hair above.
constexpr float kContactOffset = 0.01f;

// The collider's place in its body's frame, from the local values between it and the body, so
// that the body's own motion never shows up as a change.
BodyPlacement PlacementInBody(const Collider& collider, const Transform& body) {
    glm::mat4 chain(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 scale(1.0f);
    for (const Transform* t = &collider.GetTransform(); t != nullptr && t != &body; t = t->Parent()) {
        chain = t->LocalMatrix() * chain;
        rotation = t->LocalRotation() * rotation;
        scale *= t->LocalScale();
    }
    const glm::vec3 bodyScale = body.LossyScale();
    chain = glm::scale(glm::mat4(1.0f), bodyScale) * chain;
    return {glm::vec3(chain * glm::vec4(collider.Center(), 1.0f)), glm::normalize(rotation),
            bodyScale * scale};
}

btTransform StandalonePose(const Collider& collider, const glm::mat4& world) {
    const glm::vec3 position(world * glm::vec4(collider.Center(), 1.0f));
    return ToBullet(position, collider.GetTransform().Rotation());
}

template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
    std::erase(list, value);
}

} // namespace

PhysicsWorldImpl::PhysicsWorldImpl(Scene& scene)
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      queries_(world_), stepSeconds_(scene.GetTime().fixedDeltaTime) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // We update the boxes of static objects ourselves, when they move.
    world_.setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // The scene switches every component off first; whatever is left loses its link to us.
    for (auto& proxy : colliders_) {
        if (proxy->Standalone() != nullptr) {
            world_.removeCollisionObject(proxy->Standalone());
        }
        proxy->Owner().proxy_ = nullptr;
    }
    for (auto& body : bodies_) {
        world_.removeRigidBody(&body->Body());
        body->Owner().proxy_ = nullptr;
    }
}

glm::vec3 PhysicsWorldImpl::Gravity() const {
    return ToGlm(world_.getGravity());
}

void PhysicsWorldImpl::SetGravity(const glm::vec3& gravity) {
    world_.setGravity(ToBullet(gravity));
    for (auto& body : bodies_) {
        body->Body().activate();
    }
}

// ---- registration -------------------------------------------------------------------------

void PhysicsWorldImpl::AddCollider(Collider& collider) {
    if (collider.proxy_ != nullptr) {
        return;
    }
    auto proxy = std::make_unique<ColliderProxy>(collider, nextId_++);
    proxy->registryIndex = colliders_.size();
    collider.proxy_ = proxy.get();
    colliders_.push_back(std::move(proxy));
    Place(*collider.proxy_);
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
    ColliderProxy* proxy = collider.proxy_;
    if (proxy == nullptr) {
        return;
    }
    const std::vector<ContactTracker::Event> exits = contacts_.Forget(proxy->Id());
    Unplace(*proxy);
    collider.proxy_ = nullptr;
    EraseCollider(*proxy);
    Deliver(exits);
}

void PhysicsWorldImpl::RefreshCollider(Collider& collider) {
    if (collider.proxy_ != nullptr) {
        Unplace(*collider.proxy_);
        Place(*collider.proxy_);
    }
}

void PhysicsWorldImpl::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.proxy_ != nullptr) {
        return;
    }
    auto created = std::make_unique<BodyProxy>(*this, rigidbody);
    created->registryIndex = bodies_.size();
    BodyProxy& body = *created;
    rigidbody.proxy_ = created.get();
    bodies_.push_back(std::move(created));

    body.Configure(stepSeconds_, world_.getGravity());
    if (!rigidbody.IsKinematic()) {
        body.Body().setLinearVelocity(ToBullet(rigidbody.velocity_));
        body.Body().setAngularVelocity(ToBullet(rigidbody.angularVelocity_) * body.Body().getAngularFactor());
    }
    const Pose pose = rigidbody.TransformPose();
    body.seenPosition = pose.position;
    body.seenRotation = pose.rotation;
    rigidbody.previous_ = rigidbody.current_ = pose;
    InsertBody(body);
    ClaimColliders(body);
}

void PhysicsWorldImpl::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy* body = rigidbody.proxy_;
    if (body == nullptr) {
        return;
    }
    if (!rigidbody.IsKinematic()) {
        rigidbody.velocity_ = ToGlm(body->Body().getLinearVelocity());
        rigidbody.angularVelocity_ = ToGlm(body->Body().getAngularVelocity());
    }
    std::vector<ContactTracker::Event> exits;
    const std::vector<ColliderProxy*> members = body->members;
    for (ColliderProxy* member : members) {
        std::vector<ContactTracker::Event> ended = contacts_.Forget(member->Id());
        exits.insert(exits.end(), ended.begin(), ended.end());
        Unplace(*member);
    }
    WakeAround(body->Body());
    world_.removeRigidBody(&body->Body());
    rigidbody.proxy_ = nullptr;
    EraseBody(*body);
    Deliver(exits);
}

void PhysicsWorldImpl::SwitchKinematic(Rigidbody& rigidbody) {
    BodyProxy* body = rigidbody.proxy_;
    if (body == nullptr) {
        return;
    }
    // Bullet sorts bodies into static, kinematic and dynamic when they are added.
    world_.removeRigidBody(&body->Body());
    body->Configure(stepSeconds_, world_.getGravity());
    body->Body().setLinearVelocity(btVector3(0, 0, 0));
    body->Body().setAngularVelocity(btVector3(0, 0, 0));
    body->Body().setInterpolationWorldTransform(body->Body().getWorldTransform());
    body->Body().clearForces();
    InsertBody(*body);
}

void PhysicsWorldImpl::ConfigureBody(Rigidbody& rigidbody) {
    if (rigidbody.proxy_ != nullptr) {
        rigidbody.proxy_->Configure(stepSeconds_, world_.getGravity());
        rigidbody.proxy_->Body().activate();
    }
}

void PhysicsWorldImpl::RefreshFilters() {
    for (auto& proxy : colliders_) {
        if (proxy->Standalone() != nullptr) {
            SetLayer(*proxy, proxy->seenLayer);
        }
    }
    for (auto& body : bodies_) {
        SetLayer(*body, body->seenLayer);
    }
}

// ---- placing colliders --------------------------------------------------------------------

void PhysicsWorldImpl::Place(ColliderProxy& proxy) {
    Collider& collider = proxy.Owner();
    proxy.seenParent = collider.GetTransform().Parent();
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    if (rigidbody == nullptr) {
        InsertStandalone(proxy, nullptr);
    } else if (rigidbody->proxy_ == nullptr) {
        return; // waits until its body joins the world
    } else if (collider.IsTrigger()) {
        InsertStandalone(proxy, rigidbody->proxy_);
    } else {
        InsertInBody(proxy, *rigidbody->proxy_);
    }
}

void PhysicsWorldImpl::Unplace(ColliderProxy& proxy) {
    BodyProxy* body = proxy.Body();
    if (proxy.GetPlacement() == ColliderProxy::Placement::Standalone) {
        btCollisionObject& object = *proxy.Standalone();
        if (object.hasContactResponse()) {
            WakeAround(object);
        }
        world_.removeCollisionObject(&object);
        if (proxy.keptAwake) {
            EraseValue(awake_, &proxy);
            proxy.keptAwake = false;
        }
    } else if (proxy.GetPlacement() == ColliderProxy::Placement::InBody) {
        WakeAround(body->Body());
        body->RemoveChild(proxy);
        RefreshPairs(*body);
    }
    if (body != nullptr) {
        EraseValue(body->members, &proxy);
    }
    proxy.Release();
}

void PhysicsWorldImpl::InsertStandalone(ColliderProxy& proxy, BodyProxy* attachedBody) {
    const Collider& collider = proxy.Owner();
    const Transform& transform = collider.GetTransform();
    proxy.BuildShape(transform.LossyScale());
    btCollisionObject& object = proxy.MakeStandalone(attachedBody);
    proxy.seenWorld = transform.WorldMatrix();
    object.setWorldTransform(StandalonePose(collider, proxy.seenWorld));
    proxy.seenLayer = collider.Object().Layer();
    world_.addCollisionObject(&object, LayerFilter::Group(proxy.seenLayer),
                              filter_.MaskBits(proxy.seenLayer));
    if (attachedBody != nullptr) {
        attachedBody->members.push_back(&proxy);
    }
    KeepAwake(proxy);
    if (object.hasContactResponse()) {
        WakeAround(object);
    }
}

void PhysicsWorldImpl::InsertInBody(ColliderProxy& proxy, BodyProxy& body) {
    const BodyPlacement placement = PlacementInBody(proxy.Owner(), body.Owner().GetTransform());
    proxy.BuildShape(placement.scale);
    proxy.seenPlacement = placement;
    proxy.placedAtStamp = 0; // a new body: the next sync looks again
    body.AddChild(proxy, placement);
    body.members.push_back(&proxy);
    RefreshPairs(body);
}

void PhysicsWorldImpl::InsertBody(BodyProxy& body) {
    body.seenLayer = body.Owner().Object().Layer();
    world_.addRigidBody(&body.Body(), LayerFilter::Group(body.seenLayer), filter_.MaskBits(body.seenLayer));
    body.Body().activate(true);
}

void PhysicsWorldImpl::ClaimColliders(BodyProxy& body) {
    std::vector<Collider*> found;
    body.Owner().Object().GetComponentsInChildren(found);
    for (Collider* collider : found) {
        ColliderProxy* proxy = collider->proxy_;
        if (proxy != nullptr && proxy->Body() != &body && collider->AttachedRigidbody() == &body.Owner()) {
            Unplace(*proxy);
            Place(*proxy);
        }
    }
}

void PhysicsWorldImpl::EraseCollider(ColliderProxy& proxy) {
    const std::size_t index = proxy.registryIndex;
    std::swap(colliders_[index], colliders_.back());
    colliders_[index]->registryIndex = index;
    colliders_.pop_back();
}

void PhysicsWorldImpl::EraseBody(BodyProxy& body) {
    const std::size_t index = body.registryIndex;
    std::swap(bodies_[index], bodies_.back());
    bodies_[index]->registryIndex = index;
    bodies_.pop_back();
}

// ---- following the scene ------------------------------------------------------------------

void PhysicsWorldImpl::SyncTransforms() {
    SyncParents();
    for (auto& body : bodies_) {
        SyncBody(*body);
    }
    for (auto& proxy : colliders_) {
        if (proxy->GetPlacement() == ColliderProxy::Placement::Standalone) {
            SyncStandalone(*proxy);
        }
    }
}

void PhysicsWorldImpl::SyncParents() {
    // A collider moved under another parent may now belong to another body, or to none.
    for (auto& proxy : colliders_) {
        if (proxy->Owner().GetTransform().Parent() != proxy->seenParent) {
            Unplace(*proxy);
            Place(*proxy);
        }
    }
}

void PhysicsWorldImpl::SyncBody(BodyProxy& body) {
    Rigidbody& rigidbody = body.Owner();
    const int layer = rigidbody.Object().Layer();
    if (layer != body.seenLayer) {
        SetLayer(body, layer);
    }
    const Transform& transform = rigidbody.GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (position != body.seenPosition || rotation != body.seenRotation) {
        Teleport(body, position, rotation);
    }
    if (rigidbody.movePosition_ || rigidbody.moveRotation_) {
        ApplyMove(body);
    }
    SyncChildren(body);
}

namespace {

// The latest change of any transform from the collider up to, not including, its body.
std::uint64_t LatestChangeBelow(const Transform& collider, const Transform& body) {
    std::uint64_t latest = 0;
    for (const Transform* t = &collider; t != nullptr && t != &body; t = t->Parent()) {
        latest = std::max(latest, t->ChangeStamp());
    }
    return latest;
}

} // namespace

void PhysicsWorldImpl::SyncChildren(BodyProxy& body) {
    const Transform& bodyTransform = body.Owner().GetTransform();
    const glm::vec3 bodyScale = bodyTransform.LossyScale();
    bool changed = false;
    for (ColliderProxy* member : body.members) {
        if (member->GetPlacement() != ColliderProxy::Placement::InBody) {
            continue;
        }
        // A shelf's items are children of its body: most steps nothing below the body moved.
        const Collider& collider = member->Owner();
        if (LatestChangeBelow(collider.GetTransform(), bodyTransform) <= member->placedAtStamp &&
            collider.Center() == member->placedCenter && bodyScale == member->placedBodyScale) {
            continue;
        }
        member->placedAtStamp = Transform::LatestChangeStamp();
        member->placedCenter = collider.Center();
        member->placedBodyScale = bodyScale;
        const BodyPlacement placement = PlacementInBody(member->Owner(), bodyTransform);
        if (placement == member->seenPlacement) {
            continue;
        }
        if (placement.scale != member->BuiltScale()) {
            body.RemoveChild(*member);
            member->BuildShape(placement.scale);
            body.AddChild(*member, placement);
        } else {
            body.PlaceChild(*member, placement);
        }
        member->seenPlacement = placement;
        changed = true;
    }
    if (changed) {
        RefreshPairs(body);
    }
}

void PhysicsWorldImpl::SyncStandalone(ColliderProxy& proxy) {
    const Collider& collider = proxy.Owner();
    btCollisionObject& object = *proxy.Standalone();
    const int layer = collider.Object().Layer();
    if (layer != proxy.seenLayer) {
        SetLayer(proxy, layer);
    }
    const glm::mat4 world = collider.GetTransform().WorldMatrix();
    if (world == proxy.seenWorld) {
        return;
    }
    proxy.seenWorld = world;
    const bool solid = object.hasContactResponse();
    if (solid) {
        WakeAround(object);
    }
    const glm::vec3 scale = collider.GetTransform().LossyScale();
    if (scale != proxy.BuiltScale()) {
        // Pairs keep algorithms made for the old solid: take the object out while it changes.
        world_.removeCollisionObject(&object);
        object.setCollisionShape(&proxy.BuildShape(scale));
        world_.addCollisionObject(&object, LayerFilter::Group(layer), filter_.MaskBits(layer));
    }
    object.setWorldTransform(StandalonePose(collider, world));
    world_.updateSingleAabb(&object);
    KeepAwake(proxy);
    if (solid) {
        WakeAround(object);
    }
}

void PhysicsWorldImpl::Teleport(BodyProxy& body, const glm::vec3& position, const glm::quat& rotation) {
    const btTransform pose = ToBullet(position, rotation);
    btRigidBody& bullet = body.Body();
    bullet.setWorldTransform(pose);
    bullet.setInterpolationWorldTransform(pose);
    bullet.activate(true);
    world_.updateSingleAabb(&bullet);
    body.seenPosition = position;
    body.seenRotation = rotation;
    body.written = pose;
    body.Owner().previous_ = body.Owner().current_ = {position, rotation};
}

void PhysicsWorldImpl::ApplyMove(BodyProxy& body) {
    Rigidbody& rigidbody = body.Owner();
    Transform& transform = rigidbody.GetTransform();
    const glm::vec3 position = rigidbody.movePosition_.value_or(body.seenPosition);
    const glm::quat rotation = glm::normalize(rigidbody.moveRotation_.value_or(body.seenRotation));
    rigidbody.movePosition_.reset();
    rigidbody.moveRotation_.reset();
    transform.SetPositionAndRotation(position, rotation);
    if (!rigidbody.IsKinematic()) {
        Teleport(body, transform.Position(), transform.Rotation());
        return;
    }
    // Only the target changes: Bullet gives the body the speed that reaches it in one step.
    btRigidBody& bullet = body.Body();
    bullet.setWorldTransform(ToBullet(position, rotation));
    bullet.activate(true);
    world_.updateSingleAabb(&bullet);
    body.seenPosition = transform.Position();
    body.seenRotation = transform.Rotation();
}

// ---- stepping -----------------------------------------------------------------------------

void PhysicsWorldImpl::Step(float dt) {
    if (!(dt > 0.0f)) {
        return;
    }
    if (dt != stepSeconds_) {
        stepSeconds_ = dt;
        for (auto& body : bodies_) {
            body->ApplyDamping(dt);
        }
    }
    SyncTransforms();
    // No substeps: the scene's fixed step is the simulation's step.
    world_.stepSimulation(dt, 0, dt);
    SettleStatics();
    WriteBack();
    CollectContacts();
}

void PhysicsWorldImpl::WriteBack() {
    for (auto& body : bodies_) {
        Rigidbody& rigidbody = body->Owner();
        const btTransform& pose = body->Body().getWorldTransform();
        rigidbody.previous_ = rigidbody.current_;
        if (rigidbody.IsKinematic()) {
            rigidbody.current_ = {ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())};
            continue;
        }
        if (pose == body->written) {
            continue;
        }
        body->written = pose;
        const glm::vec3 position = ToGlm(pose.getOrigin());
        const glm::quat rotation = ToGlm(pose.getRotation());
        Transform& transform = rigidbody.GetTransform();
        transform.SetPositionAndRotation(position, rotation);
        body->seenPosition = transform.Position();
        body->seenRotation = transform.Rotation();
        rigidbody.current_ = {position, rotation};
    }
}

void PhysicsWorldImpl::SettleStatics() {
    for (ColliderProxy* proxy : awake_) {
        proxy->Standalone()->setActivationState(ISLAND_SLEEPING);
        proxy->keptAwake = false;
    }
    awake_.clear();
}

void PhysicsWorldImpl::CollectContacts() {
    contacts_.BeginStep();
    const int manifolds = dispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        const PhysicsEntry* entry0 = PhysicsEntry::Of(object0);
        const PhysicsEntry* entry1 = PhysicsEntry::Of(object1);
        const bool sensing = !object0->hasContactResponse() || !object1->hasContactResponse();
        // A trigger needs a real overlap; solids only need to be close.
        const float reach = sensing ? 0.0f : kContactOffset;
        const Collider* lastA = nullptr;
        const Collider* lastB = nullptr;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() >= reach) {
                continue;
            }
            Collider* a = entry0->ColliderAt(point.m_index0);
            Collider* b = entry1->ColliderAt(point.m_index1);
            if (a == nullptr || b == nullptr || a->proxy_ == nullptr || b->proxy_ == nullptr ||
                (a == lastA && b == lastB)) {
                continue;
            }
            lastA = a;
            lastB = b;
            const glm::vec3 where = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contacts_.Observe(a->proxy_->Id(), *a, b->proxy_->Id(), *b, sensing, where,
                              ToGlm(point.m_normalWorldOnB));
        }
    }
    Deliver(contacts_.FinishStep());
}

// ---- helpers ------------------------------------------------------------------------------

void PhysicsWorldImpl::SetLayer(ColliderProxy& proxy, int layer) {
    proxy.seenLayer = layer;
    Refilter(*proxy.Standalone(), layer);
    KeepAwake(proxy);
}

void PhysicsWorldImpl::SetLayer(BodyProxy& body, int layer) {
    body.seenLayer = layer;
    Refilter(body.Body(), layer);
    body.Body().activate(true);
}

void PhysicsWorldImpl::Refilter(btCollisionObject& object, int layer) {
    btBroadphaseProxy* handle = object.getBroadphaseHandle();
    if (handle == nullptr) {
        return;
    }
    handle->m_collisionFilterGroup = LayerFilter::Group(layer);
    handle->m_collisionFilterMask = filter_.MaskBits(layer);
    // Pairs were let through under the old layer: the broad phase finds them afresh, and the
    // object is tested in the coming step even against sleeping neighbours.
    world_.refreshBroadphaseProxy(&object);
}

void PhysicsWorldImpl::KeepAwake(ColliderProxy& proxy) {
    proxy.Standalone()->setActivationState(ACTIVE_TAG);
    if (!proxy.keptAwake) {
        proxy.keptAwake = true;
        awake_.push_back(&proxy);
    }
}

void PhysicsWorldImpl::RefreshPairs(BodyProxy& body) {
    btRigidBody& bullet = body.Body();
    if (bullet.getBroadphaseHandle() != nullptr) {
        // Contact points remember child indices of the old shape; have them found afresh.
        broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(bullet.getBroadphaseHandle(),
                                                                   &dispatcher_);
        world_.updateSingleAabb(&bullet);
    }
    bullet.activate(true);
}

void PhysicsWorldImpl::WakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!other->isStaticOrKinematicObject()) {
                other->activate();
            }
            return true;
        }
    } waker;
    if (object.getBroadphaseHandle() == nullptr) {
        return;
    }
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 slack(kContactOffset, kContactOffset, kContactOffset);
    broadphase_.aabbTest(min - slack, max + slack, waker);
}

void PhysicsWorldImpl::Deliver(const std::vector<ContactTracker::Event>& events) {
    if (!events.empty()) {
        ContactNotifier(contacts_).Deliver(events);
    }
}

} // namespace qm
