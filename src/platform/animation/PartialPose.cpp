/*
 * Reads, writes and mixes a transform's local position, rotation and scale, any of which a pose
 * may leave empty.
 */
#include "platform/animation/PartialPose.hpp"

#include "platform/Transform.hpp"

namespace qm {
namespace {

template <typename T, typename Mix>
std::optional<T> MixChannel(const std::optional<T>& from, const std::optional<T>& to, float weight, Mix mix) {
    // An empty target stays empty even when the start has a value, so a fade never writes a
    // channel the clip does not animate.
    if (!to || !from) {
        return to;
    }
    return mix(*from, *to, weight);
}

} // namespace

PartialPose PartialPose::Of(const Transform& transform) {
    return PartialPose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

void PartialPose::ApplyTo(Transform& transform) const {
    if (position) {
        transform.SetLocalPosition(*position);
    }
    if (rotation) {
        transform.SetLocalRotation(*rotation);
    }
    if (scale) {
        transform.SetLocalScale(*scale);
    }
}

PartialPose PartialPose::BlendedFrom(const PartialPose& from, float weight) const {
    // A weight of 0.25 between 0 and 4 gives 1. Rotations use slerp instead, which keeps them unit
    // length and takes the shorter way round.
    auto lerp = [](const glm::vec3& a, const glm::vec3& b, float w) { return glm::mix(a, b, w); };
    auto slerp = [](const glm::quat& a, const glm::quat& b, float w) { return glm::slerp(a, b, w); };
    return PartialPose{MixChannel(from.position, position, weight, lerp),
                       MixChannel(from.rotation, rotation, weight, slerp),
                       MixChannel(from.scale, scale, weight, lerp)};
}

} // namespace qm
