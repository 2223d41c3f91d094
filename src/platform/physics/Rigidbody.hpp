#pragma once

#include "platform/Component.hpp"
#include "platform/physics/Pose.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace qm {

class BodyProxy;
class PhysicsWorldImpl;

// How AddForce reads its vector: a force or an acceleration acts over the next physics step;
// an impulse or a velocity change acts at once. Acceleration and VelocityChange ignore mass.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

// Makes its object a physics body. The colliders on the object and its children (up to the next
// Rigidbody below) form the body's shape; the body turns about its object's origin.
//
// A dynamic body is moved by the simulation, which writes its pose to the transform after every
// step; setting the transform moves the body there (a teleport, velocity kept). A kinematic body
// follows its transform every step (a teleport, pushing nothing on the way); MovePosition and
// MoveRotation move it over the next step at the matching speed, so that it pushes what it meets.
// Disabling the component or deactivating the object takes the body and its colliders out of the
// world; enabling it again puts it back at the transform's pose with the velocities it had.
class Rigidbody : public Component {
public:
    explicit Rigidbody(float mass = 1.0f);
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    // Either way the switch stops the body: a kinematic body has no velocity of its own, and one
    // let go starts from rest.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Velocity lost per second, as 1 / (1 + drag * dt) per step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    // Rotation about the world axes marked true is frozen.
    glm::bvec3 FrozenRotation() const { return frozenRotation_; }
    void SetFrozenRotation(const glm::bvec3& frozen);

    // Render interpolation: the window draws InterpolatedPose between the last two steps.
    bool Interpolates() const { return interpolate_; }
    void SetInterpolate(bool interpolate);
    // The pose between the last two physics steps, alpha 0 at the previous one and 1 at the last;
    // the transform's pose for a body that does not interpolate or is not in the world.
    Pose InterpolatedPose(float alpha) const;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const; // radians per second
    void SetAngularVelocity(const glm::vec3& velocity);
    // Ignored by kinematic bodies and by bodies out of the world.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool InWorld() const { return proxy_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A body going back to the pool forgets its motion.
    void OnPoolReset() override;

private:
    friend class BodyProxy;
    friend class PhysicsWorldImpl;

    void Reconfigure();
    Pose TransformPose() const;

    BodyProxy* proxy_ = nullptr;
    float mass_;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool interpolate_ = false;
    glm::bvec3 frozenRotation_{false};
    // Kept while the body is out of the world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    Pose previous_;
    Pose current_;
};

} // namespace qm
