/*
 * Keeps a pose relative to a parent and works out world values by walking up the parent chain on
 * each call, with nothing cached. Setters go through Touch, which stamps the change from one
 * counter shared by all transforms and, while watched, lists the transform in the ChangeList.
 * TakeChanges hands that list over and lets its entries be listed again.
 */
#include "platform/Transform.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace qm {

namespace {
std::uint64_t g_changeClock = 0;
} // namespace

void Transform::Touch() {
    changeStamp_ = ++g_changeClock;
    // Listed once between takes, however often it changes. The index is kept so that the entry can
    // later be nulled in place, without shifting the indices other transforms hold.
    if (changes_ != nullptr && listedAt_ == kUnlisted) {
        listedAt_ = changes_->changed.size();
        changes_->changed.push_back(this);
    }
}

Transform::~Transform() {
    // Its watchers let go first; should one not, its list must not keep a freed transform.
    if (changes_ == nullptr) {
        return;
    }
    if (listedAt_ != kUnlisted) {
        changes_->changed[listedAt_] = nullptr;
    }
    changes_->gone.push_back(this);
}

void Transform::Watch(ChangeList& changes) {
    // Only the first watch sets the list; later ones just raise the count, so simultaneous
    // watchers have to share one ChangeList.
    if (watchers_++ == 0) {
        changes_ = &changes;
    }
}

void Transform::Unwatch() {
    // Testing for zero first keeps a surplus call from wrapping the unsigned count.
    if (watchers_ == 0 || --watchers_ > 0) {
        return;
    }
    if (listedAt_ != kUnlisted) {
        changes_->changed[listedAt_] = nullptr;
        listedAt_ = kUnlisted;
    }
    changes_ = nullptr;
}

void Transform::TakeChanges(ChangeList& changes, std::vector<Transform*>& taken) {
    taken.clear();
    taken.swap(changes.changed);
    for (Transform* t : taken) {
        if (t != nullptr) {
            // Without this reset Touch would take the transform for still listed, and its later
            // changes would go unreported.
            t->listedAt_ = kUnlisted;
        }
    }
}

std::uint64_t Transform::LatestChangeStamp() {
    return g_changeClock;
}

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor turns a vector first. EulerFromQuat extracts in the same Y, X, Z order,
    // so the two must change together.
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), yaw, pitch, roll);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Touch();
}
glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::WorldMatrix() const {
    return parent_ != nullptr ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    return parent_ != nullptr ? glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1.0f))
                              : localPosition_;
}

glm::quat Transform::Rotation() const {
    return parent_ != nullptr ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    // Multiplies per axis and ignores rotation, so it is inexact for a child turned under an
    // unevenly scaled parent.
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local, hence the inverse on the left.
    localRotation_ = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->Rotation()) * world)
                                        : glm::normalize(world);
    Touch();
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this, so a transform counts as its own child; SetParent relies on that to refuse
    // itself as parent as well as a descendant.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // World values derive from parent_, so they must be read before it is replaced.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    Owner().GetScene().ActivityChanged(); // a new parent may be switched off
    Touch();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5.
        localScale_ = worldScale / parentScale;
    }
}

} // namespace qm
