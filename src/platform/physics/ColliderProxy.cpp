/*
 * Holds the Bullet side of one collider and moves it between waiting, standing alone and being
 * part of a body. BuildShape comes first, since MakeStandalone hands that solid to a new collision
 * object; Release drops the object but keeps the solid. The listener list is cached and depends on
 * which body is currently attached.
 */
#include "platform/physics/ColliderProxy.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/BodyProxy.hpp"
#include "platform/physics/BulletShapes.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ContactListener.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace qm {

ColliderProxy::ColliderProxy(Collider& collider, std::uint64_t id)
    : collider_(collider), transform_(collider.GetTransform()), gameObject_(collider.Object()), id_(id) {}

ColliderProxy::~ColliderProxy() = default;

btCollisionShape& ColliderProxy::BuildShape(const glm::vec3& scale) {
    // This frees the previous solid, so whatever in Bullet still points to it must be given the
    // returned one before it is used again.
    shape_ = MakeBulletShape(collider_.Shape().Scaled(scale));
    shape_->setUserPointer(this);
    builtScale_ = scale;
    return *shape_;
}

btCollisionObject& ColliderProxy::MakeStandalone(BodyProxy* attachedBody) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    // Stored as a PhysicsEntry pointer, unlike the shape's, which is a ColliderProxy pointer: a
    // void pointer must be cast back to the very type that went in.
    object_->setUserPointer(static_cast<PhysicsEntry*>(this));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider_.IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object_->setCollisionFlags(flags);
    placement_ = Placement::Standalone;
    body_ = attachedBody;
    return *object_;
}

void ColliderProxy::MarkInBody(BodyProxy& body) {
    placement_ = Placement::InBody;
    body_ = &body;
}

void ColliderProxy::Release() {
    object_.reset();
    placement_ = Placement::Waiting;
    body_ = nullptr;
}

const std::vector<ColliderProxy::ListenerRef>& ColliderProxy::Listeners() {
    // Components are only ever added to an object (never removed while it lives), so a count
    // that has not moved means the list still holds.
    const GameObject* own = &collider_.Object();
    const GameObject* bodyObject = body_ != nullptr ? &body_->Owner().Object() : nullptr;
    // With the body on the collider's own object, a second pass would list each listener twice.
    if (bodyObject == own) {
        bodyObject = nullptr;
    }
    // Both the objects and their component counts must match: a collider that moves to another
    // body, or an object going from 3 components to 4, causes a new collection.
    const bool fresh = listenersOf_[0] == own && listenersOf_[1] == bodyObject &&
                       listenerComponents_[0] == own->Components().size() &&
                       (bodyObject == nullptr || listenerComponents_[1] == bodyObject->Components().size());
    if (!fresh) {
        listeners_.clear();
        listenersOf_[0] = own;
        listenersOf_[1] = bodyObject;
        listenerComponents_[0] = own->Components().size();
        CollectListeners(*own);
        if (bodyObject != nullptr) {
            listenerComponents_[1] = bodyObject->Components().size();
            CollectListeners(*bodyObject);
        }
    }
    return listeners_;
}

void ColliderProxy::CollectListeners(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
            listeners_.push_back({component.get(), listener});
        }
    }
}

} // namespace qm
