#pragma once

#include <glm/glm.hpp>

namespace qm {

class NavAgent;

// How a customer gets about on its navigation agent: where it is walking, whether it is there,
// whether the way is blocked, and turning toward where it goes.
//
// Two people meeting head-on in a narrow aisle can hold each other up for good. Someone who has
// hardly moved for a while therefore steps aside to a nearby spot for a moment and then walks on;
// meanwhile its state machine waits.
class CustomerWalker {
public:
    static constexpr float kTurnSpeed = 5.0f;
    static constexpr float kStallWindow = 2.0f;
    static constexpr float kStallDistance = 0.2f;
    static constexpr float kSideStepRadius = 1.5f;
    static constexpr float kSideStepSeconds = 1.5f;

    explicit CustomerWalker(NavAgent& agent) : agent_(agent) {}

    // Sets off (or walks on) toward the destination; arriving means coming this close.
    void WalkTo(const glm::vec3& destination, float stoppingDistance);
    // Stands still, keeping the destination.
    void Halt() const;
    // Within the stopping distance of where the path ends.
    bool Arrived() const;
    // The destination cannot be reached: the path ends short of it.
    bool Blocked() const;
    void FaceVelocity(float dt) const;
    // Called every frame with whether the customer means to be walking; true while it steps aside.
    bool KeepOutOfTheWay(float dt, bool walking);
    void Reset();

private:
    NavAgent& agent_;
    glm::vec3 walkTarget_{0.0f};
    float walkStoppingDistance_ = 0.0f;
    glm::vec3 stallCheckPosition_{0.0f};
    float stallCounter_ = 0.0f;
    float sideStepCounter_ = 0.0f;
};

} // namespace qm
