/*
 * Gathers the scene's standing colliders, sorts them into floors and obstacles and feeds them to
 * NavigationWorld. Start schedules the first build and ties later ones to FurnitureInteraction: a
 * starting move builds at once, an ending one after the delay. Both routes meet in BuildNavMesh,
 * which uses pending_ to keep at most one delayed build waiting.
 */
#include "game/furniture/NavmeshManager.hpp"

#include "game/core/Layers.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace qm {

namespace {
// Far beyond anything the store builds; the floors decide what can become walkable.
constexpr float kReach = 1000.0f;

// NavBox takes half extents. A BoxCollider of size 2 under a scale of 3 gives 0.5 * 2 * 3 = 3 and
// keeps its rotation; other shapes fall back to their world bounds, unrotated.
NavBox BoxOf(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return {t.TransformPoint(box->Center()), 0.5f * box->Size() * t.LossyScale(), t.Rotation()};
    }
    const Aabb bounds = collider.Bounds();
    return {bounds.Center(), 0.5f * bounds.Size()};
}

float TopOf(const NavBox& box) {
    glm::vec3 lo;
    glm::vec3 hi;
    box.Bounds(lo, hi);
    return hi.y;
}

// Standing in the way for good: static, or a placed piece of furniture.
bool Stands(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    if (body == nullptr) {
        return true;
    }
    // The search goes up through the parents, so a collider on a child object still counts for its
    // piece.
    const Furniture* piece = collider.Object().GetComponentInParent<Furniture>();
    return piece != nullptr && piece->IsPlaced() && body->IsKinematic();
}
} // namespace

void NavmeshManager::Start() {
    BuildNavMeshLater();
    if (FurnitureInteraction* unit = FurnitureInteraction::Instance()) {
        moveStarted_ = unit->OnInteractionStarted.Subscribe([this](Interaction&) { BuildNavMesh(); });
        moveEnded_ = unit->OnInteractionEnd.Subscribe([this](Interaction&) { BuildNavMeshLater(); });
    }
}

void NavmeshManager::OnDestroy() {
    // Both handlers capture this, so they must be unhooked before the manager is gone.
    moveStarted_.Reset();
    moveEnded_.Reset();
}

void NavmeshManager::BuildNavMeshLater() {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.Cancel(pending_);
    pending_ = scheduler.DelayedCall(
        rebuildDelay_, [this] { BuildNavMesh(); }, this);
}

void NavmeshManager::BuildNavMesh() {
    // A direct build makes the waiting one redundant.
    GetScene().GetScheduler().Cancel(pending_);
    pending_ = kNoTween;
    NavGeometry geometry;
    CollectGeometry(geometry);
    // Without a floor the previous navmesh and buildCount_ stay as they were.
    if (!geometry.HasFloor()) {
        return;
    }
    NavigationWorld::Attach(GetScene()).Build(geometry, settings_);
    ++buildCount_;
}

void NavmeshManager::CollectGeometry(NavGeometry& geometry) const {
    PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (world == nullptr) {
        return;
    }
    // Pieces placed this frame count, wherever the last physics step saw them.
    world->SyncTransforms();
    const std::vector<Collider*> found =
        world->OverlapBox(glm::vec3(0.0f), glm::vec3(kReach), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (const Collider* collider : found) {
        if (!collider->IsTrigger() && Stands(*collider)) {
            Add(geometry, *collider);
        }
    }
}

void NavmeshManager::Add(NavGeometry& geometry, const Collider& collider) const {
    const NavBox box = BoxOf(collider);
    // Height is measured in world y. With a maxClimb of 0.4, an untagged static slab topping out
    // at 0.15 is ground and one at 0.9 an obstacle. An untagged placed piece has a Rigidbody, so
    // it stays an obstacle however low it is.
    const bool ground = collider.Object().CompareTag(Tags::Floor) ||
                        (collider.AttachedRigidbody() == nullptr && TopOf(box) <= settings_.maxClimb);
    if (ground) {
        geometry.AddFloor(box);
    } else {
        geometry.AddObstacle(box);
    }
}

} // namespace qm
