/*
 * Moves a transform from its current local pose to a given one with a single scheduler tween,
 * adding the shared curve's height on the local y axis.
 */
#include "game/feedback/ArcFlight.hpp"

#include "game/feedback/AnimationUtility.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scheduler.hpp"

#include <algorithm>

namespace qm {

int ArcFlight::Start(Scheduler& scheduler, Transform& thing, const glm::vec3& toPosition,
                     const glm::quat& toRotation, std::optional<glm::vec3> toScale, float seconds) {
    Transform* t = &thing;
    const glm::vec3 fromPosition = t->LocalPosition();
    const glm::quat fromRotation = t->LocalRotation();
    const glm::vec3 fromScale = t->LocalScale();
    scheduler.CancelTarget(&thing.Owner());
    // The callback holds copies of both poses, so the caller's arguments may go away during the
    // flight; only the transform itself must live on.
    return scheduler
        .Value(0.0f, 1.0f, seconds,
               [=](float x) {
                   const float u = std::clamp(x, 0.0f, 1.0f);
                   const glm::vec3 arc(0.0f, AnimationUtility::EvaluateAnimationCurve(x), 0.0f);
                   // The arc is added at the end too, so the thing lands exactly on toPosition
                   // only if the curve ends at 0.
                   t->SetLocalPosition(glm::mix(fromPosition, toPosition, u) + arc);
                   t->SetLocalRotation(glm::slerp(fromRotation, toRotation, x));
                   if (toScale) {
                       t->SetLocalScale(glm::mix(fromScale, *toScale, u));
                   }
               })
        .SetTarget(&thing.Owner());
}

} // namespace qm
