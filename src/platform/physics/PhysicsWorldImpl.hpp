#pragma once

#include "platform/Transform.hpp"
#include "platform/physics/BodyProxy.hpp"
#include "platform/physics/ColliderProxy.hpp"
#include "platform/physics/CompoundAlgorithm.hpp"
#include "platform/physics/ContactTracker.hpp"
#include "platform/physics/LayerFilter.hpp"
#include "platform/physics/PairCache.hpp"
#include "platform/physics/PhysicsQueries.hpp"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qm {

class Collider;
class Rigidbody;
class Scene;

// The Bullet side of PhysicsWorld: the records of every enabled collider and body, keeping
// Bullet's objects in step with the scene's transforms.
class PhysicsWorldImpl {
public:
    explicit PhysicsWorldImpl(Scene& scene);
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;
    ~PhysicsWorldImpl();

    LayerFilter& Filter() { return filter_; }
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    void RefreshFilters();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // The collider's shape or trigger flag changed; its contacts carry on.
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void SwitchKinematic(Rigidbody& body);
    void ConfigureBody(Rigidbody& body);

    void SyncTransforms();
    void Step(float dt);

    const PhysicsQueries& Queries() const { return queries_; }

    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t BodyCount() const { return bodies_.size(); }

private:
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    void InsertStandalone(ColliderProxy& proxy, BodyProxy* attachedBody);
    void InsertInBody(ColliderProxy& proxy, BodyProxy& body);
    void InsertBody(BodyProxy& body);
    void ClaimColliders(BodyProxy& body);
    void EraseCollider(ColliderProxy& proxy);
    void EraseBody(BodyProxy& body);

    // What the sync reads of each collider.
    struct Watch {
        ColliderProxy* proxy;
        const Transform* transform;
        const Transform* seenParent;
        // The body whose shape holds the collider, when it sits below the body's own object.
        BodyProxy* partOf;
        bool standalone;
    };
    Watch& WatchOf(const ColliderProxy& proxy) { return watch_[proxy.registryIndex]; }

    // The transforms between a body's parts and the body, from a body up to the root and from a
    // standalone collider up to the root are followed through the change list, so that the pass
    // of every step over a large store asks only what was marked instead of walking every chain.
    struct Followers {
        Transform* transform;
        // Bodies with parts below it, bodies at or below it, standalone colliders at or below it.
        std::vector<BodyProxy*> parts;
        std::vector<BodyProxy*> poses;
        std::vector<ColliderProxy*> standalones;
    };
    enum class Role { Parts, Pose, Place };
    void Follow(Transform& transform, Role role, BodyProxy* body, ColliderProxy* standalone);
    void Unfollow(const Transform* transform, Role role, BodyProxy* body, ColliderProxy* standalone);
    // The path from a transform up to the root, kept in path and followed in the role.
    void FollowPath(Transform& from, std::vector<Transform*>& path, Role role, BodyProxy* body,
                    ColliderProxy* standalone);
    void FollowParts(BodyProxy& body);
    // From the transforms kept to those followed now: lets go of what left, follows what came,
    // and keeps now's list (now is left with the old one). Holds(list, t): whether list has t.
    template <typename Holds>
    void Refollow(std::vector<Transform*>& kept, std::vector<Transform*>& now, Holds holds, Role role,
                  BodyProxy* body, ColliderProxy* standalone);
    void ForgetChains(BodyProxy& body);
    void ForgetChain(ColliderProxy& proxy);
    void MarkFollowers(const Transform& transform);
    void DropGone();

    void SyncParents();
    void SyncBody(BodyProxy& body, std::uint64_t since, bool layersChanged);
    void SyncChildren(BodyProxy& body, std::uint64_t since, bool posed);
    void SyncStandalone(ColliderProxy& proxy, bool layersChanged);
    void Teleport(BodyProxy& body, const glm::vec3& position, const glm::quat& rotation);
    void ApplyMove(BodyProxy& body);
    void WriteBack();
    void SettleStatics();
    void CollectContacts();
    // Notices a body falling asleep or waking, for the contacts it keeps at rest.
    void WatchRest(BodyProxy& body);
    // Whether Bullet left the object out of this step's collision work (asleep or an unmoved
    // static): its contact points are as they were.
    bool SatOut(const btCollisionObject& object) const;
    bool SatOut(const Collider& collider) const;

    void SetLayer(ColliderProxy& proxy, int layer);
    void SetLayer(BodyProxy& body, int layer);
    void Refilter(btCollisionObject& object, int layer);
    void KeepAwake(ColliderProxy& proxy);
    void RefreshPairs(BodyProxy& body);
    void Tighten(btBroadphaseProxy& handle);
    void WakeAround(const btCollisionObject& object);
    void CountIn(BodyProxy& body);
    void CountOut(BodyProxy& body);
    void Deliver(const std::vector<ContactTracker::Event>& events);

    btDefaultCollisionConfiguration configuration_;
    CompoundAlgorithm::CreateFunc compoundFirst_{false};
    CompoundAlgorithm::CreateFunc compoundSecond_{true};
    btCollisionDispatcher dispatcher_;
    PairCache pairs_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    LayerFilter filter_;
    // Declared before the Bullet world so that they outlive it: its destructor still reads them.
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    // Beside colliders_, index for index: what the sync of every step reads of each collider,
    // in one array, so that the pass over the standalone ones reads little else.
    std::vector<Watch> watch_;
    // The colliders that stand on their own (a few hundred of the store's thousands), for the
    // pass of every step over them, which goes in the registry's order.
    std::vector<ColliderProxy*> standalones_;
    bool standalonesInOrder_ = true;
    // The colliders' and followed transforms that changed since the last sync, listed by the
    // transforms themselves (nulls where one is no longer watched), and the sync's working copies.
    Transform::ChangeList changes_;
    std::vector<Transform*> taken_;
    // Keyed by the followed transform; touched only when chains are learnt or something changed.
    std::unordered_map<const Transform*, Followers> followers_;
    std::vector<Transform*> chainScratch_;
    std::vector<ColliderProxy*> moved_;
    // GameObject::LayerChanges() at the last sync: while it stands, no collider's layer moved.
    std::uint64_t layersSeenAt_ = static_cast<std::uint64_t>(-1);
    // Dynamic bodies in Bullet's world: without any, there is nothing to wake.
    std::size_t dynamicBodies_ = 0;
    // The newest transform stamp when the last sync began: anything changed since is newer.
    std::uint64_t syncedStamp_ = 0;
    btDiscreteDynamicsWorld world_;
    PhysicsQueries queries_;
    ContactTracker contacts_;
    std::vector<ColliderProxy*> awake_;
    std::uint64_t steps_ = 0;
    std::uint64_t nextId_ = 1;
    float stepSeconds_;
};

} // namespace qm
