#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace qm {

class Transform;

// The local channels a clip sets on one part of an object. A channel a clip does not animate
// stays empty, so the part keeps whatever value it already has there.
struct PartialPose {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;

    // Every channel of the transform as it is now (the start of a cross-fade).
    static PartialPose Of(const Transform& transform);

    void ApplyTo(Transform& transform) const;
    // This pose mixed from `from` by weight (0 gives from, 1 gives this); a channel that `from`
    // lacks is taken from this pose unmixed. Rotations are slerped.
    PartialPose BlendedFrom(const PartialPose& from, float weight) const;
};

} // namespace qm
