/*
 * Keeps one physics world per scene and passes its calls to a PhysicsWorldImpl, which holds the
 * Bullet objects and all simulation state. Attach ties the world to the scene's fixed step, and
 * each Step syncs moved transforms before simulating. Queries do no such sync, so a transform
 * moved since the last step is seen at its old place unless SyncTransforms runs first.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/Scene.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

namespace qm {

PhysicsWorld& PhysicsWorld::Attach(Scene& scene) {
    // A second call must stop here: another hook would step the simulation twice in each fixed
    // step.
    if (PhysicsWorld* existing = Find(scene)) {
        return *existing;
    }
    PhysicsWorld& world = scene.AdoptService(std::make_unique<PhysicsWorld>(scene));
    // The scene outlives the world it owns, so the hook never runs after the world is gone.
    scene.AddFixedStepHook([&world](float dt) { world.Step(dt); });
    return world;
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    return scene.GetService<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<PhysicsWorldImpl>(scene)) {}

// Defined here because unique_ptr needs the complete PhysicsWorldImpl to delete it, and the header
// only declares it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const {
    return impl_->Gravity();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // Also wakes the bodies, since sleeping ones would otherwise hang where they rested.
    impl_->SetGravity(gravity);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Refreshing refilters every body and standalone collider and wakes them, so an unchanged
    // setting skips it.
    if (impl_->Filter().Collides(a, b) != collide) {
        impl_->Filter().SetCollision(a, b, collide);
        impl_->RefreshFilters();
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->Filter().Collides(a, b);
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return impl_->Filter().Mask(layer);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) const {
    return impl_->Queries().Raycast(ray, maxDistance, {layerMask, hitTriggers});
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                 bool hitTriggers) const {
    return impl_->Queries().RaycastAll(ray, maxDistance, {layerMask, hitTriggers});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask, bool hitTriggers) const {
    // A negative radius counts as zero: -2 queries like 0. The shape only has to live through this
    // call.
    btSphereShape sphere(std::max(radius, 0.0f));
    return impl_->Queries().Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)),
                                    {layerMask, hitTriggers});
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, std::uint32_t layerMask,
                                                bool hitTriggers) const {
    // Clamped per axis, so (1, -2, 3) becomes (1, 0, 3).
    btBoxShape box(ToBullet(glm::max(halfExtents, glm::vec3(0.0f))));
    return impl_->Queries().Overlap(box, ToBullet(center, glm::normalize(rotation)),
                                    {layerMask, hitTriggers});
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
    // A zero, negative or NaN dt returns before anything is synced or reported.
    impl_->Step(dt);
}

std::size_t PhysicsWorld::ColliderCount() const {
    return impl_->ColliderCount();
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl_->BodyCount();
}

} // namespace qm
