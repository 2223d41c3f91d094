#pragma once

namespace qm {

// The scene-wide Instance of a manager: set when the scene creates it, cleared when it goes,
// so that tests can build one scene after another. Derive as `class X : public Component,
// public SceneInstance<X>`.
template <typename T>
class SceneInstance {
public:
    // The base is stored rather than T itself: T is not yet built while this constructor runs.
    static T* Instance() { return instance_ == nullptr ? nullptr : static_cast<T*>(instance_); }

protected:
    SceneInstance() { instance_ = this; }
    ~SceneInstance() {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }
    SceneInstance(const SceneInstance&) = delete;
    SceneInstance& operator=(const SceneInstance&) = delete;

private:
    inline static SceneInstance* instance_ = nullptr;
};

} // namespace qm
