#pragma once

#include "platform/Component.hpp"
#include "platform/Transform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qm {

class Scene;

// A scene object: a name, an active flag, a layer, a tag, a transform and components.
// Objects are created and destroyed only through their Scene.
class GameObject {
public:
    GameObject(Scene& scene, std::uint64_t id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& GetScene() const { return scene_; }
    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Asked for every ticking component several times a frame; the answer only changes when some
    // object is switched on or off or moves under another parent, which the scene's activity
    // generation counts.
    bool ActiveInHierarchy() const {
        return activeCacheGeneration_ == *activityGeneration_ ? activeCache_ : RefreshActive();
    }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // Rises at every change of any object's layer, so that a system can skip asking each of
    // its objects for its layer while nothing changed one.
    static std::uint64_t LayerChanges();
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // The template this object was built from ("" for hand-made objects), used by the pool.
    const std::string& TemplateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }
    bool PendingDestroy() const { return pendingDestroy_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // A phase the type leaves at its default is known from the start, so the scene never
        // visits it there, not even while the object waits switched off in a pool.
        ref.unusedPhases_ |= DefaultPhases<T>();
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
            if (T* found = t->Owner().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const Transform* child : transform_.Children()) {
            child->Owner().GetComponentsInChildren(out);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;

    // The per-frame phases T does not override. An override the object cannot name here (not
    // public) counts as one.
    template <typename T>
    static constexpr std::uint8_t DefaultPhases() {
        using Phase = void (Component::*)(float);
        std::uint8_t phases = 0;
        if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Phase>; }) {
            phases |= Component::kFixedPhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Phase>; }) {
            phases |= Component::kUpdatePhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Phase>; }) {
            phases |= Component::kLatePhase;
        }
        return phases;
    }

    void Attach(std::unique_ptr<Component> component);
    bool RefreshActive() const;
    void PropagateActivation(bool nowActive);

    // What the scene's per-frame passes ask of every object comes first, in one cache line.
    Scene& scene_;
    const std::uint64_t* activityGeneration_;         // the scene's
    mutable std::uint64_t activeCacheGeneration_ = 0; // the scene's activity generation of activeCache_
    mutable bool activeCache_ = true;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    std::uint64_t id_;
    std::string name_;
    std::string tag_;
    std::string templateName_;
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace qm
