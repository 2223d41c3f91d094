/*
 * Gives the physics tests a scene with an attached physics world, makers for common boxes, and a
 * component that records contact notifications. Tests build objects, advance time with Run, and
 * then query the world or read a ContactLog placed on one of the objects. Scene and world live and
 * die together, so references to objects must not outlast the PhysicsTestWorld.
 */
#pragma once

#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/ContactListener.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// A scene with a physics world, stepped one fixed step (0.02 s) per frame.
class PhysicsTestWorld {
public:
    static constexpr float kStep = 0.02f;

    PhysicsTestWorld() : world_(PhysicsWorld::Attach(scene_)) {}

    Scene& GetScene() { return scene_; }
    PhysicsWorld& World() { return world_; }
    // Straight down onto a point from 5 m above it.
    std::optional<RaycastHit> Down(const glm::vec3& at) {
        // The ray spans from 5 m above the point to 5 m below it, so something lower down can be
        // hit when the point itself is empty. Triggers are not reported.
        return world_.Raycast({at + glm::vec3(0.0f, 5.0f, 0.0f), {0.0f, -1.0f, 0.0f}}, 10.0f);
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            scene_.Tick(kStep);
        }
    }

    // A static slab whose top face is at y = 0.
    GameObject& Floor(int layer = 0) {
        GameObject& floor = scene_.CreateObject("Floor");
        floor.SetTag("Floor");
        floor.SetLayer(layer);
        // The slab is 1 m thick and placed by its centre, hence half a metre down.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
        return floor;
    }

    // It is static because it gets no Rigidbody; callers turn it into a trigger through its
    // collider.
    GameObject& StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          int layer = 0) {
        GameObject& box = scene_.CreateObject(name);
        box.SetLayer(layer);
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>(size);
        return box;
    }

    GameObject& DynamicBox(const std::string& name, const glm::vec3& position, float size = 0.5f,
                           float mass = 1.0f) {
        GameObject& box = scene_.CreateObject(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>(glm::vec3(size));
        box.AddComponent<Rigidbody>(mass);
        return box;
    }

private:
    // Must stay declared before world_, which is obtained by attaching to this scene in the
    // constructor.
    Scene scene_;
    PhysicsWorld& world_;
};

// Writes every notification as "kind:other object name" (collisions also keep their contacts).
class ContactLog : public Component, public ContactListener {
public:
    std::vector<std::string> entries;
    std::vector<Contact> contacts;
    // Counted over all colliders together and kept out of entries, which would otherwise grow with
    // every step of a lasting overlap.
    int stays = 0;

    void OnCollisionEnter(const Contact& contact) override { Note("collision-enter", contact); }
    void OnCollisionExit(const Contact& contact) override { Note("collision-exit", contact); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back("trigger-enter:" + other.Object().Name());
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        entries.push_back("trigger-exit:" + other.Object().Name());
    }

private:
    void Note(const char* kind, const Contact& contact) {
        entries.push_back(std::string(kind) + ":" + contact.otherObject->Name());
        // Filled on enter and on exit alike but not by triggers, so its indices match those of
        // entries only while no trigger has been noted.
        contacts.push_back(contact);
    }
};

} // namespace qm::test
