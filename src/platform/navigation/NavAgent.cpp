/*
 * Passes a component's requests to the crowd of the scene's NavigationWorld, which owns the Detour
 * agent behind it. The crowd sets joined_ and slot_ itself, and FixedUpdate keeps trying to join
 * until a world is found. A joined agent can still lack a Detour agent, as when the crowd is full,
 * so queries check for null and fall back to values such as zero velocity.
 */
#include "platform/navigation/NavAgent.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavCrowd.hpp"
#include "platform/navigation/NavigationWorld.hpp"

#include <DetourCrowd.h>
#include <limits>

namespace qm {
namespace {

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

void NavAgent::Join() {
    if (joined_) {
        return;
    }
    world_ = GetScene().GetService<NavigationWorld>();
    if (world_ != nullptr) {
        world_->Agents().Add(*this);
    }
}

void NavAgent::Leave() {
    // Remove clears joined_, so being disabled and then destroyed leaves the crowd only once.
    if (joined_ && world_ != nullptr) {
        world_->Agents().Remove(*this);
    }
}

void NavAgent::FixedUpdate(float) {
    // The world may have been attached after this agent was switched on.
    if (!joined_) {
        Join();
    }
}

void NavAgent::OnPoolReset() {
    ResetPath();
    stopped_ = false;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    // Stored before planning because Plan reads it, and kept on failure so the crowd can plan it
    // when it next places the agent.
    requested_ = target;
    hasDestination_ = true;
    return joined_ && world_->Agents().Plan(*this);
}

glm::vec3 NavAgent::Destination() const {
    if (HasPath()) {
        // HasPath has already shown that the agent is joined and that Agent is not null.
        return ToVec(world_->Agents().Agent(*this)->corridor.getTarget());
    }
    return hasDestination_ ? requested_ : GetTransform().Position();
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    if (joined_) {
        world_->Agents().ResetPath(*this);
    }
    // Repeated here for an agent outside the crowd, which the call above does not reach.
    status_ = NavPathStatus::Invalid;
    arrived_ = false;
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (joined_ && world_->Agents().Warp(*this, position)) {
        return true;
    }
    GetTransform().SetPosition(position);
    // Without this the crowd would take the new position for a move from outside and place the
    // agent again.
    written_ = position;
    return false;
}

glm::vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* ag = joined_ ? world_->Agents().Agent(*this) : nullptr;
    return ag != nullptr && ag->state == DT_CROWDAGENT_STATE_WALKING ? ToVec(ag->vel) : glm::vec3(0.0f);
}

glm::vec3 NavAgent::DesiredVelocity() const {
    const dtCrowdAgent* ag = joined_ ? world_->Agents().Agent(*this) : nullptr;
    return ag != nullptr && ag->state == DT_CROWDAGENT_STATE_WALKING ? ToVec(ag->dvel) : glm::vec3(0.0f);
}

float NavAgent::RemainingDistance() const {
    return HasPath() ? world_->Agents().RemainingDistance(*this) : std::numeric_limits<float>::infinity();
}

bool NavAgent::HasPath() const {
    const dtCrowdAgent* ag = joined_ ? world_->Agents().Agent(*this) : nullptr;
    if (ag == nullptr || status_ == NavPathStatus::Invalid) {
        return false;
    }
    // A path being replanned still counts, so Destination and RemainingDistance keep answering
    // meanwhile.
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID || PathPending();
}

bool NavAgent::PathPending() const {
    const dtCrowdAgent* ag = joined_ ? world_->Agents().Agent(*this) : nullptr;
    return ag != nullptr && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

NavPathStatus NavAgent::PathStatus() const {
    return status_;
}

bool NavAgent::IsOnNavMesh() const {
    const dtCrowdAgent* ag = joined_ ? world_->Agents().Agent(*this) : nullptr;
    // An agent placed with no walkable point nearby has a slot but is not in the walking state.
    return ag != nullptr && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

} // namespace qm
