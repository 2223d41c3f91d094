#pragma once

#include "platform/physics/PhysicsEntry.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

class btCollisionShape;

namespace qm {

class Collider;
class Component;
class ContactListener;
class GameObject;
class Transform;

// Where a collider sits in its body's frame (the body's object origin, unscaled) and the scale
// its solid takes there.
struct BodyPlacement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    bool operator==(const BodyPlacement&) const = default;
};

// The world's record of one enabled collider: its Bullet solid and, when it stands on its own
// (static, or a trigger), its own collision object. A collider waits, out of Bullet, while its
// body is out of the world.
class ColliderProxy final : public PhysicsEntry {
public:
    enum class Placement { Waiting, Standalone, InBody };
    struct ListenerRef {
        Component* component;
        ContactListener* listener;
    };

    ColliderProxy(Collider& collider, std::uint64_t id);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy() override;

    Collider& Owner() const { return collider_; }
    // The collider's own transform and object, which never change for a component.
    const Transform& GetTransform() const { return transform_; }
    const GameObject& Object() const { return gameObject_; }
    std::uint64_t Id() const { return id_; }
    Collider* ColliderAt(int /*part*/) const override { return &collider_; }
    const BodyProxy* OwnerBody() const override { return body_; }
    bool IsBody() const override { return false; }

    Placement GetPlacement() const { return placement_; }
    BodyProxy* Body() const { return body_; }

    // The solid, rebuilt for the given scale.
    btCollisionShape& BuildShape(const glm::vec3& scale);
    btCollisionShape* Shape() const { return shape_.get(); }
    const glm::vec3& BuiltScale() const { return builtScale_; }

    // Gives the collider a collision object of its own (attached to a body for a trigger that
    // moves with one).
    btCollisionObject& MakeStandalone(BodyProxy* attachedBody);
    btCollisionObject* Standalone() const { return object_.get(); }
    void MarkInBody(BodyProxy& body);
    // Back to waiting; the caller has taken its Bullet parts out of the world.
    void Release();

    // Components that hear this collider's touches: on its object and on its body's object.
    const std::vector<ListenerRef>& Listeners();

    // What the world last took from the scene, to notice changes cheaply.
    glm::mat4 seenWorld{0.0f};
    // seenWorld still holds while no transform from the collider up has a later stamp.
    std::uint64_t worldCheckedAt = 0;
    // For one standing on its own: the transforms from its own up to the root as of the last look
    // at its place in the world. The world is told when one of them changes (or goes) and marks
    // the collider; until then the pass of every step reads none of them.
    std::vector<Transform*> chain;
    BodyPlacement seenPlacement;
    // Its place among the children of its body's shape, while it is one.
    int childIndex = -1;
    int seenLayer = -1;
    // Kept active for the coming step, so that Bullet tests it against sleeping neighbours.
    bool keptAwake = false;
    bool worldMarked = false;
    std::size_t registryIndex = 0;

private:
    void CollectListeners(const GameObject& object);

    Collider& collider_;
    const Transform& transform_;
    const GameObject& gameObject_;
    std::uint64_t id_;
    Placement placement_ = Placement::Waiting;
    BodyProxy* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    glm::vec3 builtScale_{1.0f};
    std::vector<ListenerRef> listeners_;
    const GameObject* listenersOf_[2] = {nullptr, nullptr};
    std::size_t listenerComponents_[2] = {0, 0};
};

} // namespace qm
