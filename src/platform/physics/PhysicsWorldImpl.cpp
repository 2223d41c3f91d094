#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/LibraryClock.hpp"
#include "platform/Prefetch.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ContactNotifier.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace qm {
namespace {

// Solids closer than this count as touching, so a box resting on the floor stays in contact
// while the solver lets it hover a hair above.
constexpr float kContactOffset = 0.01f;
// How much wider than its object a broad-phase box may stay once the object shrank.
constexpr float kLooseBox = 0.25f;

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

// Room in Bullet's pool of pair tests for ours, which it then hands out like its own.
btDefaultCollisionConstructionInfo ConfigurationInfo() {
    btDefaultCollisionConstructionInfo info;
    info.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(CompoundAlgorithm));
    return info;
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
    : configuration_(ConfigurationInfo()), dispatcher_(&configuration_), broadphase_(&pairs_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_), queries_(world_),
      stepSeconds_(scene.GetTime().fixedDeltaTime) {
    CompoundAlgorithm::Register(dispatcher_, configuration_, compoundFirst_, compoundSecond_);
    pairs_.setOverlapFilterCallback(&filter_);
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // We update the boxes of static objects ourselves, when they move.
    world_.setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // The scene switches every component off first; whatever is left loses its link to us.
    DropGone();
    for (auto& [transform, followers] : followers_) {
        followers.transform->Unwatch();
    }
    followers_.clear();
    for (auto& proxy : colliders_) {
        if (proxy->Standalone() != nullptr) {
            world_.removeCollisionObject(proxy->Standalone());
        }
        proxy->Owner().GetTransform().Unwatch();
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
    collider.GetTransform().Watch(changes_);
    watch_.push_back({proxy.get(), &proxy->GetTransform(), nullptr, nullptr, false});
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
    collider.GetTransform().Unwatch();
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
    // From here on, what moves the body's transform is told.
    FollowPath(body.GetTransform(), body.poseChain, Role::Pose, &body, nullptr);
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
    CountOut(*body);
    world_.removeRigidBody(&body->Body());
    rigidbody.proxy_ = nullptr;
    ForgetChains(*body);
    EraseBody(*body);
    Deliver(exits);
}

void PhysicsWorldImpl::SwitchKinematic(Rigidbody& rigidbody) {
    BodyProxy* body = rigidbody.proxy_;
    if (body == nullptr) {
        return;
    }
    // Bullet sorts bodies into static, kinematic and dynamic when they are added.
    CountOut(*body);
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
    Watch& watch = WatchOf(proxy);
    watch.seenParent = proxy.GetTransform().Parent();
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    // With its body out of the world, it waits until the body joins.
    if (rigidbody == nullptr) {
        InsertStandalone(proxy, nullptr);
    } else if (rigidbody->proxy_ != nullptr && collider.IsTrigger()) {
        InsertStandalone(proxy, rigidbody->proxy_);
    } else if (rigidbody->proxy_ != nullptr) {
        InsertInBody(proxy, *rigidbody->proxy_);
    }
    watch.standalone = proxy.GetPlacement() == ColliderProxy::Placement::Standalone;
    if (watch.standalone) {
        if (!standalones_.empty() && standalones_.back()->registryIndex > proxy.registryIndex) {
            standalonesInOrder_ = false;
        }
        standalones_.push_back(&proxy);
    }
    BodyProxy* body = proxy.Body();
    const bool below = proxy.GetPlacement() == ColliderProxy::Placement::InBody &&
                       &proxy.GetTransform() != &body->GetTransform();
    watch.partOf = below ? body : nullptr;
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
        ForgetChain(proxy);
    } else if (proxy.GetPlacement() == ColliderProxy::Placement::InBody) {
        WakeAround(body->Body());
        body->RemoveChild(proxy);
        std::erase_if(body->parts, [&proxy](const BodyProxy::Part& part) { return part.proxy == &proxy; });
        body->partsDirty = true;
        RefreshPairs(*body);
    }
    if (body != nullptr) {
        EraseValue(body->members, &proxy);
    }
    proxy.Release();
    if (WatchOf(proxy).standalone) {
        EraseValue(standalones_, &proxy);
    }
    WatchOf(proxy).standalone = false;
    WatchOf(proxy).partOf = nullptr;
}

void PhysicsWorldImpl::InsertStandalone(ColliderProxy& proxy, BodyProxy* attachedBody) {
    const Collider& collider = proxy.Owner();
    const Transform& transform = proxy.GetTransform();
    proxy.BuildShape(transform.LossyScale());
    btCollisionObject& object = proxy.MakeStandalone(attachedBody);
    proxy.seenWorld = transform.WorldMatrix();
    proxy.worldCheckedAt = Transform::LatestChangeStamp();
    // Whatever changed up to now is in seenWorld: from here on, the changes are told.
    proxy.worldMarked = false;
    FollowPath(proxy.Owner().GetTransform(), proxy.chain, Role::Place, nullptr, &proxy);
    object.setWorldTransform(StandalonePose(collider, proxy.seenWorld));
    proxy.seenLayer = proxy.Object().Layer();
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
    const Transform& bodyTransform = body.GetTransform();
    const BodyPlacement placement = PlacementInBody(proxy.Owner(), bodyTransform);
    proxy.BuildShape(placement.scale);
    proxy.seenPlacement = placement;
    body.AddChild(proxy, placement);
    body.members.push_back(&proxy);
    // Stamp zero: the next sync looks again.
    body.parts.push_back({&proxy, &proxy.GetTransform(), 0, bodyTransform.LossyScale()});
    body.partsDirty = true;
    RefreshPairs(body);
}

void PhysicsWorldImpl::InsertBody(BodyProxy& body) {
    body.seenLayer = body.Object().Layer();
    world_.addRigidBody(&body.Body(), LayerFilter::Group(body.seenLayer), filter_.MaskBits(body.seenLayer));
    body.Body().activate(true);
    CountIn(body);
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
    std::swap(watch_[index], watch_.back());
    colliders_[index]->registryIndex = index;
    if (watch_[index].standalone) {
        standalonesInOrder_ = false;
    }
    colliders_.pop_back();
    watch_.pop_back();
}

void PhysicsWorldImpl::EraseBody(BodyProxy& body) {
    const std::size_t index = body.registryIndex;
    std::swap(bodies_[index], bodies_.back());
    bodies_[index]->registryIndex = index;
    bodies_.pop_back();
}

// ---- following the scene ------------------------------------------------------------------

void PhysicsWorldImpl::SyncTransforms() {
    const std::uint64_t since = syncedStamp_;
    syncedStamp_ = Transform::LatestChangeStamp();
    SyncParents();
    const bool layersChanged = GameObject::LayerChanges() != layersSeenAt_;
    layersSeenAt_ = GameObject::LayerChanges();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        PrefetchAhead(bodies_, i, [](const BodyProxy& next) { return &next.Owner(); });
        SyncBody(*bodies_[i], since, layersChanged);
    }
    if (!standalonesInOrder_) {
        std::sort(standalones_.begin(), standalones_.end(),
                  [](const ColliderProxy* a, const ColliderProxy* b) {
                      return a->registryIndex < b->registryIndex;
                  });
        standalonesInOrder_ = true;
    }
    for (std::size_t i = 0; i < standalones_.size(); ++i) {
        // Only the marked ones go on to their transforms.
        PrefetchAhead(standalones_, i, [](const ColliderProxy& next) { return &next; });
        SyncStandalone(*standalones_[i], layersChanged);
    }
}

void PhysicsWorldImpl::SyncParents() {
    // Only a collider's own transform changing can give it another parent, or move it within
    // its body: the transforms that changed listed themselves, most steps a handful of the
    // thousands stocked on shelves.
    Transform::TakeChanges(changes_, taken_);
    DropGone();
    moved_.clear();
    for (const Transform* transform : taken_) {
        if (transform == nullptr) {
            continue;
        }
        MarkFollowers(*transform);
        for (const auto& component : transform->Owner().Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider != nullptr && collider->proxy_ != nullptr) {
                moved_.push_back(collider->proxy_);
            }
        }
    }
    // In the registry's order, as a pass over every collider meets them: re-placed colliders
    // join their bodies' shapes in this order, which the simulation follows.
    std::sort(moved_.begin(), moved_.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
        return a->registryIndex < b->registryIndex;
    });
    for (ColliderProxy* proxy : moved_) {
        const Watch& watch = WatchOf(*proxy);
        if (watch.partOf != nullptr) {
            watch.partOf->movedParts.push_back(proxy);
        }
        // Under another parent it may now belong to another body, or to none.
        if (watch.transform->Parent() != watch.seenParent) {
            Unplace(*proxy);
            Place(*proxy);
        }
    }
}

void PhysicsWorldImpl::SyncBody(BodyProxy& body, std::uint64_t since, bool layersChanged) {
    Rigidbody& rigidbody = body.Owner();
    if (layersChanged && body.Object().Layer() != body.seenLayer) {
        SetLayer(body, body.Object().Layer());
    }
    // Nothing from the body's transform up changed since its pose was last taken: it is where
    // Bullet has it, and its scale is the one its parts were last placed with.
    const bool posed = body.poseMarked;
    if (posed) {
        body.poseMarked = false;
        FollowPath(body.GetTransform(), body.poseChain, Role::Pose, &body, nullptr);
        const Transform& transform = body.GetTransform();
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        if (position != body.seenPosition || rotation != body.seenRotation) {
            Teleport(body, position, rotation);
        }
    }
    if (rigidbody.movePosition_ || rigidbody.moveRotation_) {
        ApplyMove(body);
    }
    SyncChildren(body, since, posed);
}

namespace {

// The latest change of any transform from this one up to, not including, the body's.
std::uint64_t LatestChangeBelow(const Transform& from, const Transform& body) {
    std::uint64_t latest = 0;
    for (const Transform* t = &from; t != nullptr && t != &body; t = t->Parent()) {
        latest = std::max(latest, t->ChangeStamp());
    }
    return latest;
}

// The latest change of any transform from this one up to the root.
std::uint64_t LatestChangeAbove(const Transform& from) {
    std::uint64_t latest = 0;
    for (const Transform* t = &from; t != nullptr; t = t->Parent()) {
        latest = std::max(latest, t->ChangeStamp());
    }
    return latest;
}

// The latest change of any transform from a child of a body up to, not including, the body's,
// for the children in turn: siblings share everything above themselves, so the walk up from a
// parent is remembered for the next child under it.
class ChangeBelowBody {
public:
    // Every parent walked up from is noted in parents.
    ChangeBelowBody(const Transform& body, std::vector<const Transform*>& parents)
        : body_(body), parents_(parents) {}

    std::uint64_t Of(const Transform& collider) {
        if (&collider == &body_) {
            return 0;
        }
        const Transform* parent = collider.Parent();
        if (parent == nullptr || parent == &body_) {
            return collider.ChangeStamp();
        }
        if (parent != parent_) {
            parent_ = parent;
            aboveCollider_ = LatestChangeBelow(*parent, body_);
            parents_.push_back(parent);
        }
        return std::max(collider.ChangeStamp(), aboveCollider_);
    }

private:
    const Transform& body_;
    std::vector<const Transform*>& parents_;
    const Transform* parent_ = nullptr;
    std::uint64_t aboveCollider_ = 0;
};

// Whether anything from these parents of a body's parts up to the body changed. Only the
// parents are kept: each is the current parent of a part still in the body (a part that left
// or moved to another parent has marked the body already), so it is alive, and the walk up
// from it follows the hierarchy as it stands now.
bool ChangedSince(const std::vector<const Transform*>& parents, const Transform& body, std::uint64_t since) {
    return std::any_of(parents.begin(), parents.end(), [&body, since](const Transform* parent) {
        return LatestChangeBelow(*parent, body) > since;
    });
}

} // namespace

void PhysicsWorldImpl::SyncChildren(BodyProxy& body, std::uint64_t since, bool posed) {
    const Transform& bodyTransform = body.GetTransform();
    // Every sync leaves partsScale at the body's scale.
    const glm::vec3 bodyScale = posed ? bodyTransform.LossyScale() : body.partsScale;
    // A shelf's items are children of its body: most steps nothing below the body moved, and
    // when one flies in or out, the others stay put.
    // The chains are asked only when one of their transforms is known to have changed.
    const bool whole = body.partsDirty || bodyScale != body.partsScale ||
                       (body.chainMoved && ChangedSince(body.parents, bodyTransform, since));
    if (!whole) {
        body.chainMoved = false;
        if (body.movedParts.empty()) {
            return;
        }
    }
    std::vector<const ColliderProxy*>& moved = body.movedParts;
    std::vector<const Transform*> unusedParents;
    if (whole) {
        body.partsDirty = false;
        body.partsScale = bodyScale;
        body.parents.clear();
        moved.clear();
    } else {
        // The parents of the parts are those of the last whole look: no part changed parent.
        std::sort(moved.begin(), moved.end());
    }
    ChangeBelowBody changes(bodyTransform, whole ? body.parents : unusedParents);
    bool changed = false;
    for (BodyProxy::Part& part : body.parts) {
        // Every other part has not changed since it was last placed.
        if (!whole && !std::binary_search(moved.begin(), moved.end(), part.proxy)) {
            continue;
        }
        // A new centre puts the collider in afresh, so only the transforms and the body's scale
        // can move a part here.
        if (changes.Of(*part.transform) <= part.placedAtStamp && bodyScale == part.placedBodyScale) {
            continue;
        }
        part.placedAtStamp = Transform::LatestChangeStamp();
        part.placedBodyScale = bodyScale;
        ColliderProxy& member = *part.proxy;
        const BodyPlacement placement = PlacementInBody(member.Owner(), bodyTransform);
        if (placement == member.seenPlacement) {
            continue;
        }
        if (!changed) {
            // What rested on the body where the child was no longer does; where it goes, the
            // body's own contacts wake what it meets.
            WakeAround(body.Body());
        }
        if (placement.scale != member.BuiltScale()) {
            body.RemoveChild(member);
            member.BuildShape(placement.scale);
            body.AddChild(member, placement);
        } else {
            body.PlaceChild(member, placement);
        }
        member.seenPlacement = placement;
        changed = true;
    }
    moved.clear();
    if (whole) {
        std::sort(body.parents.begin(), body.parents.end());
        body.parents.erase(std::unique(body.parents.begin(), body.parents.end()), body.parents.end());
        FollowParts(body);
    }
    body.SettleShape();
    if (changed) {
        RefreshPairs(body);
    }
}

void PhysicsWorldImpl::SyncStandalone(ColliderProxy& proxy, bool layersChanged) {
    if (layersChanged && proxy.Object().Layer() != proxy.seenLayer) {
        SetLayer(proxy, proxy.Object().Layer());
    }
    // Most static colliders never move: nothing marks them, and for most of the others their
    // stamps answer without working out the matrix.
    if (!proxy.worldMarked) {
        return;
    }
    proxy.worldMarked = false;
    FollowPath(proxy.Owner().GetTransform(), proxy.chain, Role::Place, nullptr, &proxy);
    const Transform& transform = proxy.GetTransform();
    if (LatestChangeAbove(transform) <= proxy.worldCheckedAt) {
        return;
    }
    proxy.worldCheckedAt = Transform::LatestChangeStamp();
    const glm::mat4 world = transform.WorldMatrix();
    if (world == proxy.seenWorld) {
        return;
    }
    proxy.seenWorld = world;
    const Collider& collider = proxy.Owner();
    btCollisionObject& object = *proxy.Standalone();
    const int layer = proxy.seenLayer; // as the object is now, after any change above
    const bool solid = object.hasContactResponse();
    if (solid) {
        WakeAround(object);
    }
    const glm::vec3 scale = transform.LossyScale();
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
    // Lists itself for the next sync; what follows it and is synced later in this one must see
    // the change now.
    MarkFollowers(transform);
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

// ---- following chains of transforms -------------------------------------------------------

void PhysicsWorldImpl::Follow(Transform& transform, Role role, BodyProxy* body, ColliderProxy* standalone) {
    auto [found, fresh] = followers_.try_emplace(&transform);
    Followers& followers = found->second;
    if (fresh) {
        followers.transform = &transform;
        transform.Watch(changes_);
    }
    switch (role) {
    case Role::Parts:
        followers.parts.push_back(body);
        break;
    case Role::Pose:
        followers.poses.push_back(body);
        break;
    case Role::Place:
        followers.standalones.push_back(standalone);
        break;
    }
}

void PhysicsWorldImpl::Unfollow(const Transform* transform, Role role, BodyProxy* body,
                                ColliderProxy* standalone) {
    const auto found = followers_.find(transform);
    if (found == followers_.end()) {
        return;
    }
    Followers& followers = found->second;
    switch (role) {
    case Role::Parts:
        EraseValue(followers.parts, body);
        break;
    case Role::Pose:
        EraseValue(followers.poses, body);
        break;
    case Role::Place:
        EraseValue(followers.standalones, standalone);
        break;
    }
    if (followers.parts.empty() && followers.poses.empty() && followers.standalones.empty()) {
        followers.transform->Unwatch();
        followers_.erase(found);
    }
}

template <typename Holds>
void PhysicsWorldImpl::Refollow(std::vector<Transform*>& kept, std::vector<Transform*>& now, Holds holds,
                                Role role, BodyProxy* body, ColliderProxy* standalone) {
    for (Transform* t : kept) {
        if (!holds(now, t)) {
            Unfollow(t, role, body, standalone);
        }
    }
    for (Transform* t : now) {
        if (!holds(kept, t)) {
            Follow(*t, role, body, standalone);
        }
    }
    kept.swap(now);
}

void PhysicsWorldImpl::FollowPath(Transform& from, std::vector<Transform*>& path, Role role, BodyProxy* body,
                                  ColliderProxy* standalone) {
    DropGone();
    std::vector<Transform*>& now = chainScratch_;
    now.clear();
    for (Transform* t = &from; t != nullptr; t = t->Parent()) {
        now.push_back(t);
    }
    if (now == path) {
        return;
    }
    // A path to the root is a handful of transforms: looking through it beats sorting it.
    Refollow(
        path, now,
        [](const std::vector<Transform*>& list, const Transform* t) {
            return std::find(list.begin(), list.end(), t) != list.end();
        },
        role, body, standalone);
}

void PhysicsWorldImpl::FollowParts(BodyProxy& body) {
    DropGone();
    // The chains walked up from the parents, each transform once; sorted to compare with the
    // last ones.
    std::vector<Transform*>& chain = chainScratch_;
    chain.clear();
    const Transform& bodyTransform = body.GetTransform();
    std::uint64_t latest = 0;
    for (const Transform* parent : body.parents) {
        for (Transform* t = &parent->Owner().GetTransform(); t != nullptr && t != &bodyTransform;
             t = t->Parent()) {
            chain.push_back(t);
            latest = std::max(latest, t->ChangeStamp());
        }
    }
    std::sort(chain.begin(), chain.end());
    chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
    // One changed since this sync began, before it was followed (a kinematic body moved earlier in
    // this pass), is still a change for the next sync.
    body.chainMoved = latest > syncedStamp_;
    if (chain == body.chain) {
        return;
    }
    Refollow(
        body.chain, chain,
        [](const std::vector<Transform*>& list, const Transform* t) {
            return std::binary_search(list.begin(), list.end(), t);
        },
        Role::Parts, &body, nullptr);
}

void PhysicsWorldImpl::ForgetChains(BodyProxy& body) {
    DropGone();
    for (Transform* t : body.chain) {
        Unfollow(t, Role::Parts, &body, nullptr);
    }
    for (Transform* t : body.poseChain) {
        Unfollow(t, Role::Pose, &body, nullptr);
    }
    body.chain.clear();
    body.poseChain.clear();
    body.chainMoved = false;
    body.poseMarked = false;
}

void PhysicsWorldImpl::ForgetChain(ColliderProxy& proxy) {
    DropGone();
    for (Transform* t : proxy.chain) {
        Unfollow(t, Role::Place, nullptr, &proxy);
    }
    proxy.chain.clear();
    proxy.worldMarked = false;
}

void PhysicsWorldImpl::MarkFollowers(const Transform& transform) {
    const auto found = followers_.find(&transform);
    if (found == followers_.end()) {
        return;
    }
    for (BodyProxy* body : found->second.parts) {
        body->chainMoved = true;
    }
    for (BodyProxy* body : found->second.poses) {
        body->poseMarked = true;
    }
    for (ColliderProxy* proxy : found->second.standalones) {
        proxy->worldMarked = true;
    }
}

void PhysicsWorldImpl::DropGone() {
    // A followed transform destroyed while still on a chain: the chain changed under whatever
    // follows it, which looks afresh. Its address is only compared, never read.
    for (const Transform* gone : changes_.gone) {
        const auto found = followers_.find(gone);
        if (found == followers_.end()) {
            continue;
        }
        for (BodyProxy* body : found->second.parts) {
            body->chainMoved = true;
            std::erase(body->chain, gone);
        }
        for (BodyProxy* body : found->second.poses) {
            body->poseMarked = true;
            std::erase(body->poseChain, gone);
        }
        for (ColliderProxy* proxy : found->second.standalones) {
            proxy->worldMarked = true;
            std::erase(proxy->chain, gone);
        }
        followers_.erase(found);
    }
    changes_.gone.clear();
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
    ++steps_;
    SyncTransforms();
    // No substeps: the scene's fixed step is the simulation's step.
    InLibrary<PhysicsClock>([&] { world_.stepSimulation(dt, 0, dt); });
    SettleStatics();
    WriteBack();
    CollectContacts();
}

void PhysicsWorldImpl::WriteBack() {
    for (auto& body : bodies_) {
        WatchRest(*body);
        if (body->restingWrites > 2) {
            continue;
        }
        Rigidbody& rigidbody = body->Owner();
        const btTransform& pose = body->Body().getWorldTransform();
        rigidbody.previous_ = rigidbody.current_;
        if (rigidbody.IsKinematic()) {
            if (!body->readValid || std::memcmp(&pose, &body->readFrom, sizeof(btTransform)) != 0) {
                body->readFrom = pose;
                body->readAs = {ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())};
                body->readValid = true;
            }
            rigidbody.current_ = body->readAs;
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

void PhysicsWorldImpl::WatchRest(BodyProxy& body) {
    const bool active = body.Body().isActive();
    // Kinematic bodies are read back every step: they move without waking.
    body.restingWrites = active || !body.countedDynamic ? 0 : body.restingWrites + 1;
    if (active == !body.resting) {
        return;
    }
    body.resting = !active;
    if (active) {
        for (const ColliderProxy* member : body.members) {
            contacts_.Wake(member->Id());
        }
    } else {
        body.lastActiveStep = steps_;
    }
}

bool PhysicsWorldImpl::SatOut(const btCollisionObject& object) const {
    return !object.isActive() && PhysicsEntry::Of(&object)->lastActiveStep != steps_;
}

bool PhysicsWorldImpl::SatOut(const Collider& collider) const {
    const ColliderProxy* proxy = collider.proxy_;
    if (proxy == nullptr) {
        return false;
    }
    switch (proxy->GetPlacement()) {
    case ColliderProxy::Placement::Standalone:
        return SatOut(*proxy->Standalone());
    case ColliderProxy::Placement::InBody:
        return SatOut(proxy->Body()->Body());
    case ColliderProxy::Placement::Waiting:
        break;
    }
    return false;
}

void PhysicsWorldImpl::SettleStatics() {
    for (ColliderProxy* proxy : awake_) {
        proxy->lastActiveStep = steps_;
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
        // Neither side took part in this step: the touch is as it was, and stays at rest.
        if (!sensing && SatOut(*object0) && SatOut(*object1)) {
            continue;
        }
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
    Deliver(contacts_.FinishStep(
        [this](const Collider& first, const Collider& second) { return SatOut(first) && SatOut(second); }));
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
    contacts_.Wake(proxy.Id());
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
        pairs_.cleanProxyFromPairs(bullet.getBroadphaseHandle(), &dispatcher_);
        world_.updateSingleAabb(&bullet);
        Tighten(*bullet.getBroadphaseHandle());
    }
    bullet.activate(true);
}

void PhysicsWorldImpl::Tighten(btBroadphaseProxy& handle) {
    // The broad phase widens a moving object's box as it grows but never narrows it while the
    // object keeps moving or changing. After an item that flew onto a shelf from afar has landed,
    // the shelf's box would still span the whole way the item came, and the shelf stay paired
    // with every slot volume along it, each pair tested in every step while the shelf is awake.
    auto& proxy = static_cast<btDbvtProxy&>(handle);
    // Boxes in the set of objects at rest are exact.
    if (proxy.stage == btDbvtBroadphase::STAGECOUNT) {
        return;
    }
    const btVector3 margin(gDbvtMargin, gDbvtMargin, gDbvtMargin);
    btDbvtVolume snug = btDbvtVolume::FromMM(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin);
    const btVector3 slack(kLooseBox, kLooseBox, kLooseBox);
    const btDbvtVolume& held = proxy.leaf->volume;
    if (btDbvtVolume::FromMM(snug.Mins() - slack, snug.Maxs() + slack).Contain(held)) {
        return;
    }
    broadphase_.m_sets[0].update(proxy.leaf, snug);
    // What the broad phase would drop in a later step, dropped now.
    for (btBroadphaseProxy* partner : pairs_.PartnersOf(&handle)) {
        if (!Intersect(proxy.leaf->volume, static_cast<btDbvtProxy*>(partner)->leaf->volume)) {
            pairs_.removeOverlappingPair(&handle, partner, &dispatcher_);
        }
    }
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
    // Only dynamic bodies wake; a store of shelves and fixtures often has none at all.
    if (dynamicBodies_ == 0 || object.getBroadphaseHandle() == nullptr) {
        return;
    }
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 slack(kContactOffset, kContactOffset, kContactOffset);
    broadphase_.aabbTest(min - slack, max + slack, waker);
}

void PhysicsWorldImpl::CountIn(BodyProxy& body) {
    body.countedDynamic = !body.Owner().IsKinematic();
    if (body.countedDynamic) {
        ++dynamicBodies_;
    }
}

void PhysicsWorldImpl::CountOut(BodyProxy& body) {
    if (body.countedDynamic) {
        --dynamicBodies_;
        body.countedDynamic = false;
    }
}

void PhysicsWorldImpl::Deliver(const std::vector<ContactTracker::Event>& events) {
    if (!events.empty()) {
        ContactNotifier(contacts_).Deliver(events);
    }
}

} // namespace qm
