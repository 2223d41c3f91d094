/*
 * Keeps a physics body's settings in fields and acts on the live Bullet body through proxy_, which
 * is null while the body is out of the world. Setters for mass, drag, gravity and frozen axes
 * store the value first and then ask the world to configure the body from this object. Velocities
 * are read from Bullet while a proxy exists and from the fields otherwise. Changes of motion also
 * activate the body, because Bullet does not integrate a sleeping one.
 */
#include "platform/physics/Rigidbody.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/BodyProxy.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"

#include <algorithm>

namespace qm {

Rigidbody::Rigidbody(float mass) : mass_(std::max(mass, 0.0f)) {}

Rigidbody::~Rigidbody() {
    // Normally gone already (OnDisable); never leave the world pointing at a freed body.
    if (proxy_ != nullptr) {
        proxy_->World().RemoveBody(*this);
    }
}

Pose Rigidbody::TransformPose() const {
    return {GetTransform().Position(), GetTransform().Rotation()};
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Attach(GetScene()).impl_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (proxy_ != nullptr) {
        proxy_->World().RemoveBody(*this);
    }
}

// Pending moves are dropped together with the velocities, so a reused object does not travel to a
// target set in its former life.
void Rigidbody::OnPoolReset() {
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    movePosition_.reset();
    moveRotation_.reset();
}

// Out of the world this does nothing; the setter's value simply stays in its field.
void Rigidbody::Reconfigure() {
    if (proxy_ != nullptr) {
        proxy_->World().ConfigureBody(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, 0.0f);
    Reconfigure();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the current value again must not stop a moving body, so it returns before the
    // velocities are cleared.
    if (kinematic_ == kinematic) {
        return;
    }
    kinematic_ = kinematic;
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    // The flag and the zeroed velocities are already in place here, since the world is handed
    // nothing but this object.
    if (proxy_ != nullptr) {
        proxy_->World().SwitchKinematic(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Reconfigure();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    Reconfigure();
}

void Rigidbody::SetFrozenRotation(const glm::bvec3& frozen) {
    frozenRotation_ = frozen;
    Reconfigure();
}

void Rigidbody::SetInterpolate(bool interpolate) {
    interpolate_ = interpolate;
    // Start from where the body is, not from a pose it left long ago.
    previous_ = current_;
}

Pose Rigidbody::InterpolatedPose(float alpha) const {
    if (!interpolate_ || proxy_ == nullptr) {
        return TransformPose();
    }
    // Out-of-range alpha sticks to an end pose. With x going from 2 to 4, alpha 0.25 gives 2.5 and
    // alpha 1.3 gives 4.
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    return {glm::mix(previous_.position, current_.position, t),
            glm::slerp(previous_.rotation, current_.rotation, t)};
}

glm::vec3 Rigidbody::Velocity() const {
    return proxy_ != nullptr ? ToGlm(proxy_->Body().getLinearVelocity()) : velocity_;
}

// Out of the world the value is stored, even for a kinematic body; in the world a kinematic body
// ignores it.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (proxy_ == nullptr) {
        velocity_ = velocity;
    } else if (!kinematic_) {
        proxy_->Body().setLinearVelocity(ToBullet(velocity));
        proxy_->Body().activate();
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return proxy_ != nullptr ? ToGlm(proxy_->Body().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (proxy_ == nullptr) {
        angularVelocity_ = velocity;
    } else if (!kinematic_) {
        btRigidBody& body = proxy_->Body();
        // Bullet's setter does not apply the angular factor, so it is multiplied in here: an axis
        // with factor 0 gets no spin.
        body.setAngularVelocity(ToBullet(velocity) * body.getAngularFactor());
        body.activate();
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (proxy_ == nullptr || kinematic_) {
        return;
    }
    btRigidBody& body = proxy_->Body();
    const btVector3 f = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet multiplies a force by the inverse mass, and scaling by the mass cancels that: for
        // mass 2, acceleration 3 becomes force 6, and 6 / 2 is 3 again.
        body.applyCentralForce(f * std::max(mass_, 1e-4f));
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Written straight to the velocity, so the linear factor that Bullet's impulse calls would
        // apply has to be applied here.
        body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
        break;
    }
    body.activate();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (proxy_ == nullptr || kinematic_) {
        return;
    }
    btRigidBody& body = proxy_->Body();
    // Bullet expects the offset from the centre of mass in world axes, not a world point. A force
    // off the centre also turns the body.
    const btVector3 arm = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = ToBullet(force) * (scaled ? std::max(mass_, 1e-4f) : 1.0f);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(f, arm);
    } else {
        body.applyImpulse(f, arm);
    }
    body.activate();
}

bool Rigidbody::IsSleeping() const {
    return proxy_ != nullptr && proxy_->Body().getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (proxy_ != nullptr) {
        btRigidBody& body = proxy_->Body();
        // Clearing the motion first means that a body woken later starts from rest instead of
        // resuming its old speed.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (proxy_ != nullptr) {
        // Without the force flag Bullet's activate skips static and kinematic bodies.
        proxy_->Body().activate(true);
    }
}

// Records the target without moving anything; a second call while one is pending replaces it.
void Rigidbody::MovePosition(const glm::vec3& position) {
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    moveRotation_ = rotation;
}

} // namespace qm
