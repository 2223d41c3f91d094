#pragma once

namespace qm {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. The scene calls the phases in a fixed order:
// Awake when the object is first active (creation order), OnEnable/OnDisable as the component
// or its object turns on and off, Start once before the component's first Update (all objects
// built with the scene start together, in creation order), then FixedUpdate, Update and
// LateUpdate every frame, and OnDestroy when the object is destroyed at the end of a frame.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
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
    virtual void FixedUpdate(float /*dt*/) {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // Called when the object goes back to the pool: clear records and per-use state.
    virtual void OnPoolReset() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

} // namespace qm
