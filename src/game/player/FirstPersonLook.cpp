/*
 * Turns per-frame look input into a yaw and a clamped pitch, then writes them to the rig together
 * with the followed position. Every change of angles or target ends in ApplyPose.
 */
#include "game/player/FirstPersonLook.hpp"

#include "platform/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// Keeps the yaw in -180..180 so that it never grows without bound over a long session.
float WrapDegrees(float degrees) {
    const float wrapped = std::remainder(degrees, 360.0f);
    // Gives the half turn a single value: 540 degrees leaves a remainder of -180, stored as 180.
    return wrapped == -180.0f ? 180.0f : wrapped;
}
} // namespace

FirstPersonLook::FirstPersonLook(float pitchLimit) : pitchLimit_(std::max(0.0f, pitchLimit)) {}

void FirstPersonLook::SetFollow(const Transform* target, const glm::vec3& offset) {
    target_ = target;
    offset_ = offset;
    ApplyPose();
}

void FirstPersonLook::SetAngles(float yaw, float pitch) {
    yaw_ = WrapDegrees(yaw);
    pitch_ = std::clamp(pitch, -pitchLimit_, pitchLimit_);
    ApplyPose();
}

void FirstPersonLook::Start() {
    ApplyPose();
}

void FirstPersonLook::LateUpdate(float /*dt*/) {
    // Input right is positive but yaw grows to the left, hence the minus: yaw 10 with input 15
    // gives -5.
    SetAngles(yaw_ - horizontalInput_, pitch_ + verticalInput_);
}

void FirstPersonLook::ApplyPose() {
    Transform& rig = GetTransform();
    if (target_ != nullptr) {
        rig.SetPosition(target_->Position() + offset_);
    }
    rig.SetRotation(QuatFromEuler({pitch_, yaw_, 0.0f}));
}

} // namespace qm
