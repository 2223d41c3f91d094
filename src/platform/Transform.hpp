#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace qm {

class GameObject;

// Position, rotation and scale relative to a parent. Axes: y is up, an object looks along
// its local -z (forward) with +x to its right, as in OpenGL. Angles are in degrees where a
// method takes Euler angles.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& Owner() const { return owner_; }

    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        Touch();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    glm::vec3 EulerAngles() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, -1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    // keepWorld keeps the world pose; otherwise the local values stay and the world pose moves.
    void SetParent(Transform* parent, bool keepWorld = true);
    bool IsChildOf(const Transform& other) const;

    // When the local values or the parent last changed, on one clock for every transform: a
    // stamp above one taken earlier means a change since then.
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    static std::uint64_t LatestChangeStamp();

    // For a system that follows a few of many transforms (the physics world): a watched
    // transform puts itself in the system's list at its first change (local values or parent)
    // after the list was last taken, so that the system visits only what changed instead of
    // asking every transform. Watches are counted; the last Unwatch leaves a null where the
    // transform was listed, so the list never holds a transform that may be gone. One destroyed
    // while still watched does the same and leaves its address in gone, for the system to drop
    // whatever it keeps under that address without reading it.
    struct ChangeList {
        std::vector<Transform*> changed;
        std::vector<const Transform*> gone;
    };
    void Watch(ChangeList& changes);
    void Unwatch();
    // Moves everything listed (nulls too) into taken; each transform lists itself afresh at its
    // next change.
    static void TakeChanges(ChangeList& changes, std::vector<Transform*>& taken);

private:
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    void Touch();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::uint64_t changeStamp_ = 0;
    std::vector<Transform*> children_;
    ChangeList* changes_ = nullptr;
    std::size_t listedAt_ = kUnlisted;
    std::uint32_t watchers_ = 0;
};

// Euler angles in degrees, applied as yaw (y), then pitch (x), then roll (z).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

} // namespace qm
