#pragma once

#include "platform/Easing.hpp"
#include "platform/animation/PartialPose.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace qm {

// A value at a time. The ease shapes the segment from this key to the next one.
template <typename T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::Linear;
};

// The keys of one part of an object, named by its path below the object ("Lid/Left"; "" is
// the object itself). Each channel interpolates between its keys (positions and scales
// linearly, rotations by slerp along the shorter arc) and holds its first and last values
// outside them. Keys may be added in any order; a key added at the time of an existing key
// takes over from that time on, which makes a step.
class AnimationTrack {
public:
    explicit AnimationTrack(std::string path);

    const std::string& Path() const { return path_; }

    AnimationTrack& PositionKey(float time, const glm::vec3& position, Ease ease = Ease::Linear);
    AnimationTrack& RotationKey(float time, const glm::quat& rotation, Ease ease = Ease::Linear);
    // Degrees, in the order of QuatFromEuler.
    AnimationTrack& EulerKey(float time, const glm::vec3& degrees, Ease ease = Ease::Linear);
    AnimationTrack& ScaleKey(float time, const glm::vec3& scale, Ease ease = Ease::Linear);

    const std::vector<Keyframe<glm::vec3>>& PositionKeys() const { return positions_; }
    const std::vector<Keyframe<glm::quat>>& RotationKeys() const { return rotations_; }
    const std::vector<Keyframe<glm::vec3>>& ScaleKeys() const { return scales_; }

    PartialPose Sample(float time) const;

private:
    std::string path_;
    std::vector<Keyframe<glm::vec3>> positions_;
    std::vector<Keyframe<glm::quat>> rotations_;
    std::vector<Keyframe<glm::vec3>> scales_;
};

} // namespace qm
