/*
 * Drives a navigation agent toward a remembered target and watches for stalls. Beginning a walk
 * stores the target and clears the counters; the per-frame check then measures progress over a
 * time window. When there is too little, it sends the agent to a random nearby spot and later
 * restarts the stored walk.
 */
#include "game/customers/CustomerWalker.hpp"

#include "platform/Scene.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace qm {

void CustomerWalker::WalkTo(const glm::vec3& destination, float stoppingDistance) {
    // Kept apart from the agent's own destination, which a side step overwrites, so the walk can
    // be resumed.
    walkTarget_ = destination;
    walkStoppingDistance_ = stoppingDistance;
    // A new walk overrides stepping aside.
    sideStepCounter_ = 0.0f;
    stallCounter_ = 0.0f;
    stallCheckPosition_ = agent_.GetTransform().Position();
    agent_.stoppingDistance = stoppingDistance;
    agent_.SetDestination(destination);
    agent_.SetStopped(false);
}

void CustomerWalker::Halt() const {
    agent_.SetStopped(true);
}

bool CustomerWalker::Arrived() const {
    // Measured against the agent's current destination, so during a side step this concerns the
    // side spot and not the walk's target.
    return glm::distance(agent_.GetTransform().Position(), agent_.Destination()) <= agent_.stoppingDistance;
}

bool CustomerWalker::Blocked() const {
    return agent_.PathStatus() == NavPathStatus::Partial;
}

void CustomerWalker::FaceVelocity(float dt) const {
    if (!agent_.IsActiveAndEnabled() || agent_.IsStopped()) {
        return;
    }
    const glm::vec3 velocity = agent_.Velocity();
    const glm::vec2 flat{velocity.x, velocity.z};
    // Below a speed of 0.01 the direction means little and may not normalize, so the heading is
    // left alone.
    if (glm::dot(flat, flat) < 1e-4f) {
        return;
    }
    Transform& t = agent_.GetTransform();
    const glm::quat heading =
        glm::quatLookAt(glm::normalize(glm::vec3(flat.x, 0.0f, flat.y)), glm::vec3(0.0f, 1.0f, 0.0f));
    // Turns by a share of the remaining angle: a frame of 0.02 s covers a tenth of it. The cap
    // stops long frames, over 0.2 s, from turning past the heading.
    t.SetRotation(glm::slerp(t.Rotation(), heading, std::min(1.0f, kTurnSpeed * dt)));
}

bool CustomerWalker::KeepOutOfTheWay(float dt, bool walking) {
    if (sideStepCounter_ > 0.0f) {
        sideStepCounter_ -= dt;
        if (sideStepCounter_ <= 0.0f) {
            WalkTo(walkTarget_, walkStoppingDistance_);
        }
        return true;
    }
    const glm::vec3 here = agent_.GetTransform().Position();
    // Standing still on purpose must not count as a stall, so the window starts afresh from here.
    if (!walking || agent_.IsStopped() || Arrived()) {
        stallCounter_ = 0.0f;
        stallCheckPosition_ = here;
        return false;
    }
    stallCounter_ += dt;
    if (stallCounter_ < kStallWindow) {
        return false;
    }
    // A new window begins whatever the outcome. Moving 0.15 in the last 2 seconds counts as
    // stalled, moving 0.3 does not.
    stallCounter_ = 0.0f;
    const bool stalled = glm::distance(here, stallCheckPosition_) < kStallDistance;
    stallCheckPosition_ = here;
    Scene& scene = agent_.GetScene();
    const NavigationWorld* world = scene.GetService<NavigationWorld>();
    if (!stalled || world == nullptr) {
        return false;
    }
    const std::optional<glm::vec3> aside = world->FindRandomPointAround(here, kSideStepRadius, scene.Rand());
    if (!aside) {
        return false;
    }
    // Only the agent turns aside; the walk it was on is taken up again afterwards.
    agent_.stoppingDistance = 0.0f;
    agent_.SetDestination(*aside);
    sideStepCounter_ = kSideStepSeconds;
    return true;
}

void CustomerWalker::Reset() {
    stallCounter_ = 0.0f;
    sideStepCounter_ = 0.0f;
}

} // namespace qm
