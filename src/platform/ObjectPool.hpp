#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

namespace qm {

class GameObject;
class Scene;
class Transform;

// Reuses template instances. A returned object is made inactive and reset: every delayed call
// and tween aimed at it is cancelled first, its components clear their per-use state, its layer
// goes back to the template's own, and it is detached from its parent.
class ObjectPool {
public:
    explicit ObjectPool(Scene& scene) : scene_(scene) {}

    GameObject* Take(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation);
    GameObject* Take(const std::string& templateName, Transform& parent);
    // Giving back an object that is already back (or not active) does nothing.
    void Give(GameObject& object);
    void Give(GameObject& object, float delaySeconds);

    std::size_t IdleCount(const std::string& templateName) const;
    std::size_t LiveCount() const { return live_; }
    // Every object made so far per template, in use or idle.
    std::map<std::string, std::size_t> Sizes() const;
    // The scene tells the pool about objects it destroys.
    void Forget(const GameObject& object);

private:
    struct Entry {
        int layer = 0;
        std::uint64_t use = 0; // counts takes, so a late delayed return spares the next use
    };
    GameObject* TakeIdle(const std::string& templateName);
    GameObject* Activate(GameObject* object);

    Scene& scene_;
    std::map<std::string, std::vector<GameObject*>> idle_;
    std::map<const GameObject*, Entry> entries_;
    std::size_t live_ = 0;
};

} // namespace qm
