#pragma once

#include <cstdint>

namespace qm {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. The scene calls the phases in a fixed order:
// Awake when the object is first active (creation order), OnEnable/OnDisable as the component
// or its object turns on and off, Start once before the component's first Update (all objects
// built with the scene start together, in creation order), then FixedUpdate, Update and
// LateUpdate every frame, and OnDestroy when the object is destroyed at the end of a frame.
// The default FixedUpdate, Update and LateUpdate do nothing and tell the scene so, which then
// stops visiting the component in that phase; an override therefore never calls them.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    // Inline: the physics sync asks for it for every collider every fixed step.
    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate(float /*dt*/) { unusedPhases_ |= kFixedPhase; }
    virtual void Update(float /*dt*/) { unusedPhases_ |= kUpdatePhase; }
    virtual void LateUpdate(float /*dt*/) { unusedPhases_ |= kLatePhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // Called when the object goes back to the pool: clear records and per-use state.
    virtual void OnPoolReset() {}

private:
    friend class GameObject;
    friend class Scene;

    static constexpr std::uint8_t kFixedPhase = 1;
    static constexpr std::uint8_t kUpdatePhase = 2;
    static constexpr std::uint8_t kLatePhase = 4;

    GameObject* object_ = nullptr;
    Transform* transform_ = nullptr; // the object's
    std::uint8_t unusedPhases_ = 0;  // the per-frame phases this type leaves at their defaults
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

} // namespace qm
