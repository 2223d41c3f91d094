#include "platform/navigation/NavCrowd.hpp"

#include "platform/GameObject.hpp"
#include "platform/LibraryClock.hpp"
#include "platform/Log.hpp"
#include "platform/Prefetch.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/navigation/NavQueries.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourObstacleAvoidance.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace qm {
namespace {

// Below this the path end counts as reached even with no stopping distance (the crowd's own
// slowing down would otherwise only approach it).
constexpr float kArrivalEpsilon = 0.02f;

const Transform* TransformOf(const NavAgent& agent) {
    return &agent.GetTransform();
}

glm::vec3 CrowdVec(const float* v) {
    return {v[0], v[1], v[2]};
}

void SetVec(float* out, const glm::vec3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
           a.pathOptimizationRange == b.pathOptimizationRange && a.separationWeight == b.separationWeight &&
           a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType;
}

// The four sampling patterns the avoidance quality chooses between, cheapest first.
void SetAvoidancePatterns(dtCrowd& crowd) {
    struct Pattern {
        unsigned char divs, rings, depth;
    };
    constexpr Pattern patterns[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(i);
        params.velBias = 0.5f;
        params.adaptiveDivs = patterns[i].divs;
        params.adaptiveRings = patterns[i].rings;
        params.adaptiveDepth = patterns[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

// Along the look-ahead corners from where the walk stands: adds to length, ends at the last.
void WalkCorners(const dtCrowdAgent& ag, float& length, glm::vec3& previous) {
    for (int i = 0; i < ag.ncorners; ++i) {
        const glm::vec3 corner = CrowdVec(&ag.cornerVerts[static_cast<std::size_t>(i) * 3]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
}

// An agent braked to a standstill needs no avoidance: the crowd samples velocities around the one
// it wants, and with no speed to spend every sample is the zero velocity the crowd would take
// anyway. That holds once the speed it wanted and its desired velocity have both come to zero
// (they carry over into the next update when the agent has no target), and while it stands where
// its corridor does (so its steering direction is defined). Others still steer around it.
bool Parked(const dtCrowdAgent& ag, const dtCrowdAgentParams& wanted) {
    const float* at = ag.corridor.getPos();
    return wanted.maxSpeed == 0.0f && ag.desiredSpeed == 0.0f && ag.dvel[0] == 0.0f && ag.dvel[1] == 0.0f &&
           ag.dvel[2] == 0.0f && ag.npos[0] == at[0] && ag.npos[2] == at[2];
}

bool Requesting(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

} // namespace

void NavCrowd::CrowdFree::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavCrowd::NavCrowd(const NavQueries& queries, const CrowdSettings& settings)
    : queries_(queries), settings_(settings) {}

NavCrowd::~NavCrowd() {
    for (NavAgent* agent : agents_) {
        agent->slot_ = -1;
        agent->joined_ = false;
    }
}

void NavCrowd::Configure(const CrowdSettings& settings) {
    settings_ = settings;
    if (mesh_ != nullptr) {
        Bind(mesh_);
    }
}

void NavCrowd::Init(dtNavMesh* mesh) {
    mesh_ = mesh;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(std::max(1, settings_.capacity), settings_.maxAgentRadius, mesh)) {
        LogError("navigation: cannot create a crowd of " + std::to_string(settings_.capacity));
        crowd_.reset();
        return;
    }
    SetAvoidancePatterns(*crowd_);
    warnedFull_ = false;
}

void NavCrowd::Bind(dtNavMesh* mesh) {
    ++generation_;
    // Velocities come from the old crowd, so agents keep walking smoothly across the change.
    std::vector<glm::vec3> velocities;
    for (NavAgent* agent : agents_) {
        const dtCrowdAgent* ag = Agent(*agent);
        velocities.push_back(ag != nullptr ? CrowdVec(ag->vel) : glm::vec3(0.0f));
        agent->slot_ = -1;
    }
    waiting_ = static_cast<int>(agents_.size());
    Init(mesh);
    if (!crowd_) {
        return;
    }
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        Admit(*agents_[i], velocities[i]);
    }
}

void NavCrowd::Resettle() {
    ++generation_;
    for (NavAgent* agent : agents_) {
        if (const dtCrowdAgent* ag = Agent(*agent)) {
            Place(*agent, agent->GetTransform().Position(), CrowdVec(ag->vel));
        }
    }
}

void NavCrowd::Add(NavAgent& agent) {
    ++generation_;
    agents_.push_back(&agent);
    agent.joined_ = true;
    agent.slot_ = -1;
    agent.written_ = agent.GetTransform().Position();
    ++waiting_;
    if (crowd_) {
        Admit(agent, glm::vec3(0.0f));
    }
}

void NavCrowd::Admit(NavAgent& agent, const glm::vec3& velocity) {
    dtCrowdAgentParams params;
    Params(agent, params);
    const glm::vec3 position = agent.GetTransform().Position();
    const int slot = InLibrary<NavigationClock>([&] { return crowd_->addAgent(&position.x, &params); });
    if (slot < 0) {
        if (!warnedFull_) {
            LogWarning("navigation: the crowd is full (" + std::to_string(settings_.capacity) + " agents)");
            warnedFull_ = true;
        }
        return;
    }
    --waiting_;
    agent.slot_ = slot;
    Place(agent, position, velocity);
}

void NavCrowd::Remove(NavAgent& agent) {
    ++generation_;
    if (agent.slot_ >= 0 && crowd_) {
        const NavigationClock clock;
        crowd_->removeAgent(agent.slot_);
    } else {
        --waiting_;
    }
    std::erase(agents_, &agent);
    agent.slot_ = -1;
    agent.joined_ = false;
    agent.arrived_ = false;
}

dtCrowdAgent* NavCrowd::Editable(const NavAgent& agent) const {
    return agent.slot_ >= 0 && crowd_ ? crowd_->getEditableAgent(agent.slot_) : nullptr;
}

const dtCrowdAgent* NavCrowd::Agent(const NavAgent& agent) const {
    return Editable(agent);
}

bool NavCrowd::Place(NavAgent& agent, const glm::vec3& position, const glm::vec3& velocity) {
    dtCrowdAgent* ag = Editable(agent);
    if (ag == nullptr) {
        return false;
    }
    InLibrary<NavigationClock>([&] { crowd_->resetMoveTarget(agent.slot_); });
    const std::optional<NavQueries::Spot> spot = queries_.Nearest(position);
    const glm::vec3 placed = spot ? spot->point : position;
    ag->corridor.reset(spot ? spot->ref : 0, &placed.x);
    SetVec(ag->npos, placed);
    SetVec(ag->vel, spot ? velocity : glm::vec3(0.0f));
    SetVec(ag->nvel, glm::vec3(0.0f));
    ag->boundary.reset();
    ag->partial = false;
    ag->nneis = 0;
    ag->topologyOptTime = 0.0f;
    ag->targetReplanTime = 0.0f;
    ag->state = spot ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    agent.arrived_ = false;
    agent.targetState_ = DT_CROWDAGENT_TARGET_NONE;
    if (spot) {
        agent.GetTransform().SetPosition(placed);
    }
    agent.written_ = agent.GetTransform().Position();
    if (agent.hasDestination_) {
        Plan(agent);
    } else {
        agent.status_ = NavPathStatus::Invalid;
    }
    return spot.has_value();
}

bool NavCrowd::Warp(NavAgent& agent, const glm::vec3& position) {
    ++generation_;
    return Place(agent, position, glm::vec3(0.0f));
}

bool NavCrowd::Plan(NavAgent& agent) {
    ++generation_;
    dtCrowdAgent* ag = Editable(agent);
    agent.status_ = NavPathStatus::Invalid;
    agent.arrived_ = false;
    if (ag == nullptr || ag->state != DT_CROWDAGENT_STATE_WALKING) {
        return false;
    }
    const NavQueries::Spot start{ag->corridor.getFirstPoly(), CrowdVec(ag->npos)};
    const std::optional<NavQueries::Route> route = queries_.Plan(start, agent.requested_);
    if (!route) {
        crowd_->resetMoveTarget(agent.slot_);
        agent.targetState_ = DT_CROWDAGENT_TARGET_NONE;
        return false;
    }
    // The crowd would plan in slices over the next updates; planning here instead gives the
    // caller the path (and whether it is complete) at once. These are the fields its own
    // planner fills in when a path arrives.
    InLibrary<NavigationClock>([&] {
        ag->corridor.setCorridor(&route->end.x, route->polys.data(), static_cast<int>(route->polys.size()));
    });
    ag->boundary.reset();
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetRef = route->target.ref;
    SetVec(ag->targetPos, route->target.point);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->partial = route->partial;
    agent.targetState_ = DT_CROWDAGENT_TARGET_VALID;
    agent.status_ = route->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    // Already there: no step of walking off and braking again.
    Arrive(agent, queries_.CorridorLength(ag->corridor));
    return true;
}

void NavCrowd::ResetPath(NavAgent& agent) {
    ++generation_;
    if (agent.slot_ >= 0 && crowd_) {
        crowd_->resetMoveTarget(agent.slot_);
    }
    agent.targetState_ = DT_CROWDAGENT_TARGET_NONE;
    agent.status_ = NavPathStatus::Invalid;
    agent.arrived_ = false;
}

float NavCrowd::RemainingDistance(const NavAgent& agent) const {
    if (agent.remainingGeneration_ == generation_) {
        return agent.remaining_;
    }
    dtCrowdAgent* ag = Editable(agent);
    if (ag == nullptr) {
        agent.remaining_ = 0.0f;
    } else if (generation_ == steppedGeneration_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        agent.remaining_ = LengthFromCorners(agent, *ag);
    } else {
        agent.remaining_ = queries_.CorridorLength(ag->corridor);
    }
    agent.remainingGeneration_ = generation_;
    return agent.remaining_;
}

float NavCrowd::LengthFromCorners(const NavAgent& agent, dtCrowdAgent& ag) const {
    // The crowd found these corners in the step just taken; only the part of the path beyond
    // the last of them needs the corridor walked, and only when that corner changed.
    float near = 0.0f;
    glm::vec3 previous = CrowdVec(ag.npos);
    if (agent.cornersGeneration_ == generation_) {
        near = agent.cornerWalk_;
        previous = agent.lastCorner_;
    } else {
        WalkCorners(ag, near, previous);
    }
    if (ag.ncorners == 0 || (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0) {
        return near;
    }
    const glm::vec3 target = CrowdVec(ag.corridor.getTarget());
    const std::uint64_t lastPoly = ag.corridor.getLastPoly();
    if (previous != agent.tailCorner_ || target != agent.tailTarget_ || lastPoly != agent.tailLastPoly_) {
        agent.tailCorner_ = previous;
        agent.tailTarget_ = target;
        agent.tailLastPoly_ = lastPoly;
        agent.tail_ = std::max(0.0f, queries_.CorridorLength(ag.corridor) - near);
    }
    return near + agent.tail_;
}

void NavCrowd::Params(const NavAgent& agent, dtCrowdAgentParams& out) const {
    out = dtCrowdAgentParams{};
    out.radius = agent.radius;
    out.height = agent.height;
    out.maxAcceleration = agent.acceleration;
    // Braking to a halt while keeping the path: the crowd steers toward zero speed.
    out.maxSpeed = agent.stopped_ || agent.arrived_ ? 0.0f : agent.speed;
    out.collisionQueryRange = agent.radius * 12.0f;
    out.pathOptimizationRange = agent.radius * 30.0f;
    out.separationWeight = 2.0f;
    out.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (settings_.obstacleAvoidance && agent.avoidOthers) {
        // Separation is left off: over the query range it pushes hard enough to walk agents
        // backwards when they pass each other in an aisle.
        out.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    out.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(settings_.avoidanceQuality, 0, 3));
}

void NavCrowd::SyncParams(NavAgent& agent) {
    const dtCrowdAgent* ag = Agent(agent);
    if (ag == nullptr) {
        return;
    }
    dtCrowdAgentParams wanted;
    Params(agent, wanted);
    if (Parked(*ag, wanted)) {
        wanted.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    }
    if (!SameParams(ag->params, wanted)) {
        const NavigationClock clock;
        crowd_->updateAgentParameters(agent.slot_, &wanted);
    }
}

void NavCrowd::FollowTransform(NavAgent& agent) {
    const glm::vec3 position = agent.GetTransform().Position();
    const glm::vec3 moved = position - agent.written_;
    if (glm::dot(moved, moved) > 1e-8f) {
        Place(agent, position, glm::vec3(0.0f));
    }
}

void NavCrowd::Step(float dt) {
    if (!crowd_ || dt <= 0.0f) {
        return;
    }
    if (waiting_ > 0) {
        for (NavAgent* agent : agents_) {
            if (agent->slot_ < 0) {
                Admit(*agent, glm::vec3(0.0f));
            }
        }
    }
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        PrefetchAhead(agents_, i, TransformOf);
        FollowTransform(*agents_[i]);
        SyncParams(*agents_[i]);
    }
    InLibrary<NavigationClock>([&] { crowd_->update(dt, nullptr); });
    ++generation_;
    steppedGeneration_ = generation_;
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        PrefetchAhead(agents_, i, TransformOf);
        Publish(*agents_[i], dt);
    }
}

void NavCrowd::Publish(NavAgent& agent, float dt) {
    const dtCrowdAgent* ag = Agent(agent);
    if (ag == nullptr || ag->state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    Transform& transform = agent.GetTransform();
    transform.SetPosition(CrowdVec(ag->npos));
    // Read back: under a parent the round trip may differ in the last bits.
    agent.written_ = transform.Position();
    if (agent.updateRotation) {
        Turn(agent, CrowdVec(ag->vel), dt);
    }
    TrackReplan(agent, *ag);
    UpdateArrival(agent, *ag);
}

void NavCrowd::Turn(NavAgent& agent, const glm::vec3& velocity, float dt) {
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-4f) {
        return;
    }
    // Forward is -z, so a heading (x, z) has yaw atan2(-x, -z).
    const glm::vec3 forward = agent.GetTransform().Forward();
    const float current = std::atan2(-forward.x, -forward.z);
    const float wanted = std::atan2(-velocity.x, -velocity.z);
    const float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
    const float limit = glm::radians(agent.angularSpeed) * dt;
    const float yaw = current + std::clamp(turn, -limit, limit);
    agent.GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavCrowd::TrackReplan(NavAgent& agent, const dtCrowdAgent& ag) {
    // The crowd replans on its own near the end of a long or blocked path. While it waits for an
    // answer its partial flag reads false, so the status keeps its last value until then.
    const unsigned char state = ag.targetState;
    if (agent.hasDestination_ && state == DT_CROWDAGENT_TARGET_VALID) {
        const bool partial = ag.partial || queries_.OutOfReach(agent.requested_, CrowdVec(ag.targetPos));
        agent.status_ = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    } else if (!Requesting(state)) {
        agent.status_ = NavPathStatus::Invalid;
    }
    agent.targetState_ = state;
}

void NavCrowd::UpdateArrival(NavAgent& agent, const dtCrowdAgent& ag) {
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) {
        if (!Requesting(ag.targetState)) {
            agent.arrived_ = false;
        }
        return;
    }
    // The crowd's look-ahead corners answer this cheaply unless the end lies beyond them.
    const float threshold = std::max(agent.stoppingDistance, kArrivalEpsilon);
    float remaining = 0.0f;
    glm::vec3 previous = CrowdVec(ag.npos);
    WalkCorners(ag, remaining, previous);
    // Kept for the remaining distance asked for before anything changes (Settle moves the agent).
    agent.cornersGeneration_ = generation_;
    agent.cornerWalk_ = remaining;
    agent.lastCorner_ = previous;
    const bool endInSight = ag.ncorners == 0 || (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!endInSight && remaining <= threshold) {
        remaining = RemainingDistance(agent);
    }
    Arrive(agent, remaining);
}

void NavCrowd::Arrive(NavAgent& agent, float remaining) {
    const bool arrived = remaining <= std::max(agent.stoppingDistance, kArrivalEpsilon);
    if (arrived && !agent.arrived_ && remaining <= kArrivalEpsilon) {
        Settle(agent);
    }
    agent.arrived_ = arrived;
}

void NavCrowd::Settle(NavAgent& agent) {
    // The last couple of centimetres are stepped at once: the crowd slows down in proportion to
    // the distance left and would only ever approach the end.
    dtCrowdAgent* ag = Editable(agent);
    agent.cornersGeneration_ = 0;
    InLibrary<NavigationClock>(
        [&] { ag->corridor.movePosition(ag->corridor.getTarget(), &queries_.Query(), &queries_.Filter()); });
    dtVcopy(ag->npos, ag->corridor.getPos());
    SetVec(ag->vel, glm::vec3(0.0f));
    agent.GetTransform().SetPosition(CrowdVec(ag->npos));
    agent.written_ = agent.GetTransform().Position();
}

} // namespace qm
