/*
 * Stores position, rotation and scale keys in three separate lists, each kept sorted by time as
 * keys are inserted. Sample reads each list on its own, so a part of the pose without keys stays
 * unset while the others still get values.
 */
#include "platform/animation/AnimationTrack.hpp"

#include "platform/Transform.hpp"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::mix(a, b, t);
}

glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

template <typename T>
void Insert(std::vector<Keyframe<T>>& keys, Keyframe<T> key) {
    // Inserts after keys of equal time, so two keys at one time keep their order of insertion and
    // make a jump from the first value to the second.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float time, const Keyframe<T>& k) { return time < k.time; });
    keys.insert(at, std::move(key));
}

template <typename T>
std::optional<T> SampleChannel(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) {
        return std::nullopt;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    // Before the first key its value holds, and from the last key onward the last value does.
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe<T>& from = *(next - 1);
    // Here from.time <= time < next->time, so the divisor is above zero. Keys at 1 and 3 sampled
    // at 1.5 give 0.25, then shaped by the ease of the earlier key.
    const float progress = (time - from.time) / (next->time - from.time);
    return Interpolate(from.value, next->value, Evaluate(from.ease, progress));
}

} // namespace

AnimationTrack::AnimationTrack(std::string path) : path_(std::move(path)) {}

AnimationTrack& AnimationTrack::PositionKey(float time, const glm::vec3& position, Ease ease) {
    Insert(positions_, Keyframe<glm::vec3>{time, position, ease});
    return *this;
}

AnimationTrack& AnimationTrack::RotationKey(float time, const glm::quat& rotation, Ease ease) {
    Insert(rotations_, Keyframe<glm::quat>{time, glm::normalize(rotation), ease});
    return *this;
}

AnimationTrack& AnimationTrack::EulerKey(float time, const glm::vec3& degrees, Ease ease) {
    return RotationKey(time, QuatFromEuler(degrees), ease);
}

AnimationTrack& AnimationTrack::ScaleKey(float time, const glm::vec3& scale, Ease ease) {
    Insert(scales_, Keyframe<glm::vec3>{time, scale, ease});
    return *this;
}

PartialPose AnimationTrack::Sample(float time) const {
    return PartialPose{SampleChannel(positions_, time), SampleChannel(rotations_, time),
                       SampleChannel(scales_, time)};
}

} // namespace qm
