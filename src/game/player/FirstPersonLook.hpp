#pragma once

#include "platform/Component.hpp"

#include <glm/vec3.hpp>

namespace qm {

// The look of the first-person camera rig: a yaw and a pitch in degrees driven by a horizontal
// and a vertical input axis, the pitch kept within the limits. It rides on a followed body at
// a fixed offset (the eye above the feet), so the body itself never turns.
//
// Input is in degrees for the frame it is set in: a positive horizontal input turns right, a
// positive vertical one looks up. Yaw and pitch are the rig's Euler angles (yaw about y, with
// positive values turning left; pitch about x, with positive values looking up).
class FirstPersonLook : public Component {
public:
    explicit FirstPersonLook(float pitchLimit = 80.0f);

    void SetFollow(const Transform* target, const glm::vec3& offset);
    const glm::vec3& FollowOffset() const { return offset_; }

    float HorizontalInput() const { return horizontalInput_; }
    float VerticalInput() const { return verticalInput_; }
    void SetHorizontalInput(float degrees) { horizontalInput_ = degrees; }
    void SetVerticalInput(float degrees) { verticalInput_ = degrees; }

    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    float PitchLimit() const { return pitchLimit_; }
    // Puts the view there at once (the pitch within its limits).
    void SetAngles(float yaw, float pitch);

protected:
    void Start() override;
    // After every Update has set this frame's input, as the camera is the last to move.
    void LateUpdate(float dt) override;

private:
    void ApplyPose();

    const Transform* target_ = nullptr;
    glm::vec3 offset_{0.0f};
    float pitchLimit_;
    float horizontalInput_ = 0.0f;
    float verticalInput_ = 0.0f;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

} // namespace qm
