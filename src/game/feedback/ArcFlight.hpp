#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace qm {

class Scheduler;
class Transform;

// Flies a thing to a local pose along the shared arc: a straight line plus the arc's height,
// turning (and optionally scaling) on the way. The flight is aimed at the thing's object, so any
// earlier flight of it ends here and giving it back to the pool stops this one.
struct ArcFlight {
    static constexpr float kSeconds = 0.3f;

    static int Start(Scheduler& scheduler, Transform& thing, const glm::vec3& toPosition,
                     const glm::quat& toRotation, std::optional<glm::vec3> toScale = std::nullopt,
                     float seconds = kSeconds);
};

} // namespace qm
