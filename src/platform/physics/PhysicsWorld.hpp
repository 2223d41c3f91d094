#pragma once

#include "platform/Ray.hpp"
#include "platform/physics/RaycastHit.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

class Collider;
class PhysicsWorldImpl;
class Scene;

// The scene's rigid-body world. It steps once in every fixed step of the scene, after the
// components' FixedUpdate: moved static colliders and kinematic bodies are taken from their
// transforms, the world advances one step, dynamic bodies write their poses back, then contact
// and trigger notifications go out (ContactListener).
//
// Layers are 0..31 and masks have bit n for layer n. Two bodies collide when the layer matrix
// lets their layers meet; a body's layer is its own object's, and a layer change counts from the
// next step. Touches are reported when a dynamic body or a trigger takes part (a trigger also
// notices static colliders and other triggers); static and kinematic solids resting against each
// other are never tested. Queries test each collider's own layer as it is at the time of the
// query, and see colliders where the last step (or SyncTransforms) put them.
class PhysicsWorld {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // The scene's world, made, adopted by the scene and hooked into its fixed step on first use.
    static PhysicsWorld& Attach(Scene& scene);
    static PhysicsWorld* Find(const Scene& scene);

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Every pair of layers collides until told otherwise; the matrix is symmetric.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    std::uint32_t CollisionMask(int layer) const;

    // The first collider along the ray within maxDistance whose layer is in the mask. A ray that
    // starts inside a collider does not hit that one.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask = AllLayers,
                                      bool hitTriggers = false) const;
    // Every such collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask = AllLayers,
                                       bool hitTriggers = false) const;
    // Colliders that touch or overlap the sphere or box, each once.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = AllLayers, bool hitTriggers = false) const;
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation, std::uint32_t layerMask = AllLayers,
                                      bool hitTriggers = false) const;

    // Takes moved transforms into the world now, for a query that must see them before the
    // next step.
    void SyncTransforms();
    // One step of dt seconds; the scene's fixed step calls this.
    void Step(float dt);

    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<PhysicsWorldImpl> impl_;
};

} // namespace qm
