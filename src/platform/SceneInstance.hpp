#pragma once

namespace qm {

// The scene-wide Instance of a manager: set when the scene creates it, cleared when it goes,
// so that tests can build one scene after another. Derive as `class X : public Component,
// public SceneInstance<X>`.
template <typename T>
class SceneInstance {
public:
    static T* Instance() { return instance_; }

protected:
    SceneInstance() { instance_ = static_cast<T*>(this); }
    ~SceneInstance() {
        if (instance_ == static_cast<T*>(this)) {
            instance_ = nullptr;
        }
    }
    SceneInstance(const SceneInstance&) = delete;
    SceneInstance& operator=(const SceneInstance&) = delete;

private:
    inline static T* instance_ = nullptr;
};

} // namespace qm
