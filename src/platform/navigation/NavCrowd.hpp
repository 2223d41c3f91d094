#pragma once

// Internal to the navigation module: the crowd that moves every enabled NavAgent.

#include "platform/navigation/NavSettings.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace qm {

class NavAgent;
class NavQueries;

class NavCrowd {
public:
    explicit NavCrowd(const NavQueries& queries, const CrowdSettings& settings);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    void Configure(const CrowdSettings& settings);
    const CrowdSettings& Settings() const { return settings_; }
    // Starts over on a new mesh: every agent is added again where it stands and replans.
    void Bind(dtNavMesh* mesh);
    // The mesh changed under the agents: each is put back on it where it stands and replans.
    void Resettle();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    int Count() const { return static_cast<int>(agents_.size()); }

    bool Plan(NavAgent& agent);
    bool Warp(NavAgent& agent, const glm::vec3& position);
    void ResetPath(NavAgent& agent);
    void Step(float dt);

    // Null while the agent has no place in the crowd.
    const dtCrowdAgent* Agent(const NavAgent& agent) const;
    float RemainingDistance(const NavAgent& agent) const;
    float LengthFromCorners(const NavAgent& agent, dtCrowdAgent& ag) const;

private:
    dtCrowdAgent* Editable(const NavAgent& agent) const;
    void Init(dtNavMesh* mesh);
    void Admit(NavAgent& agent, const glm::vec3& velocity);
    bool Place(NavAgent& agent, const glm::vec3& position, const glm::vec3& velocity);
    void Params(const NavAgent& agent, dtCrowdAgentParams& out) const;
    void SyncParams(NavAgent& agent);
    void FollowTransform(NavAgent& agent);
    void Publish(NavAgent& agent, float dt);
    void Turn(NavAgent& agent, const glm::vec3& velocity, float dt);
    void UpdateArrival(NavAgent& agent, const dtCrowdAgent& ag);
    void Arrive(NavAgent& agent, float remaining);
    void Settle(NavAgent& agent);
    void TrackReplan(NavAgent& agent, const dtCrowdAgent& ag);

    const NavQueries& queries_;
    CrowdSettings settings_;
    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    dtNavMesh* mesh_ = nullptr;
    std::vector<NavAgent*> agents_; // in the order they joined, which is the order they are moved
    int waiting_ = 0;               // agents that found the crowd full
    bool warnedFull_ = false;
    // Moves on with every step and every change to an agent's path, so that a remaining
    // distance measured along the corridor is worked out at most once per agent in between.
    std::uint64_t generation_ = 1;
    std::uint64_t steppedGeneration_ = 0; // the generation right after the last crowd update
};

} // namespace qm
