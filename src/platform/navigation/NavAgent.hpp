#pragma once

#include "platform/Component.hpp"
#include "platform/navigation/NavPath.hpp"

#include <cstdint>
#include <glm/glm.hpp>

namespace qm {

class NavigationWorld;

// A walker on the scene's navigation mesh, moved by the world's crowd in every fixed step: the
// crowd writes the object's position (and, with updateRotation, turns it toward its velocity).
// The agent joins the crowd while the component is enabled; moving the object from outside puts
// it down at the new place (as Warp does). A destination survives stopping, switching off and on,
// and rebuilds of the mesh: the path is planned again each time.
class NavAgent : public Component {
public:
    float speed = 1.5f;          // m/s
    float acceleration = 8.0f;   // m/s², also the braking when stopped
    float angularSpeed = 360.0f; // degrees/s, with updateRotation
    // The agent brakes once the rest of its path is this short.
    float stoppingDistance = 0.0f;
    float radius = 0.3f;
    float height = 1.8f;
    // Left off for characters that turn themselves.
    bool updateRotation = false;
    // Steer around other agents (when the crowd's avoidance is on); agents always push apart.
    bool avoidOthers = true;

    // Plans a path at once. False when it could not be planned now: no mesh yet, the agent is not
    // on the mesh, or nothing walkable lies near the target. The destination is kept either way
    // and planned again after the next rebuild.
    bool SetDestination(const glm::vec3& target);
    // The end of the current path (the nearest reachable point when the path is partial), else
    // the destination as it was asked for.
    glm::vec3 Destination() const;
    bool HasDestination() const { return hasDestination_; }
    // Forgets the destination; the agent brakes to a halt.
    void ResetPath();

    // A stopped agent brakes and stands, keeping its path; resuming walks on.
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

    // Puts the agent at the nearest walkable point; false (and moved anyway) when there is none.
    bool Warp(const glm::vec3& position);

    glm::vec3 Velocity() const;
    // The velocity the agent wants from its path, before avoidance and acceleration limits.
    glm::vec3 DesiredVelocity() const;
    // Along the path, around its corners, to its end; infinite without a path.
    float RemainingDistance() const;
    bool HasPath() const;
    // True only while the crowd replans on its own (a long or blocked path); SetDestination
    // itself plans at once.
    bool PathPending() const;
    NavPathStatus PathStatus() const;
    bool IsOnNavMesh() const;

protected:
    void OnEnable() override { Join(); }
    void FixedUpdate(float) override;
    void OnDisable() override { Leave(); }
    void OnDestroy() override { Leave(); }
    void OnPoolReset() override;

private:
    friend class NavCrowd;

    void Join();
    void Leave();

    NavigationWorld* world_ = nullptr;
    bool joined_ = false;
    int slot_ = -1; // index in the crowd, -1 while not placed in it
    bool hasDestination_ = false;
    glm::vec3 requested_{0.0f};
    NavPathStatus status_ = NavPathStatus::Invalid;
    bool stopped_ = false;
    bool arrived_ = false;
    glm::vec3 written_{0.0f}; // the position the crowd last gave the object
    unsigned char targetState_ = 0;
    mutable std::uint64_t remainingGeneration_ = 0; // the crowd generation the cache belongs to
    mutable float remaining_ = 0.0f;
    // The walk beyond the crowd's last look-ahead corner, kept while that corner stays put: the
    // corner only moves when the agent passes one or its path changes.
    mutable glm::vec3 tailCorner_{0.0f};
    mutable glm::vec3 tailTarget_{0.0f};
    mutable std::uint64_t tailLastPoly_ = 0;
    mutable float tail_ = 0.0f;
    // The walk along the crowd's look-ahead corners, as the step's arrival check measured it,
    // for the crowd generation it belongs to (0: none).
    std::uint64_t cornersGeneration_ = 0;
    float cornerWalk_ = 0.0f;
    glm::vec3 lastCorner_{0.0f};
};

} // namespace qm
