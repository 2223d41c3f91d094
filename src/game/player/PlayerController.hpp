#pragma once

#include "game/store/SettingsContainer.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

class FirstPersonLook;
class Joystick;
class Rigidbody;
class TouchArea;
class TouchInput;
struct PointerEvent;

// Walks the player's body with the movement stick and turns the view with one finger dragged
// on the look area, or with the captured mouse. Input is read every frame and applied to the body every
// physics step: a smoothed speed and direction relative to the camera's heading, extra weight so the body
// never floats off a step, and a dead stop the moment the stick is let go.
//
// The look input of a frame (GetTouchDeltaPos) is the tracked finger's drag times the
// sensitivity, in degrees, x to the right and y up, plus the mouse's turn of the frame; the
// held-item sway reads it too. The mouse has its own sensitivity: a finger's drag covers the
// screen in a few centimetres, a mouse's in many more pixels.
class PlayerController : public Component, public SceneInstance<PlayerController> {
public:
    static constexpr float kExtraGravityFactor = 4.5f;

    struct Settings {
        Joystick* movementJoystick = nullptr;
        TouchArea* lookArea = nullptr; // its press starts the look drag, its release ends it
        FirstPersonLook* playerVCam = nullptr;
        float moveSpeed = 3.2f;                // metres per second
        float inputMovementSmooth = 10.0f;     // per second
        float cameraRotateSensitivity = 0.03f; // look degrees per pixel dragged
        float mouseSensitivity = SettingsContainer::kDefaultMouseSensitivity; // degrees per pixel
    };

    explicit PlayerController(const Settings& settings);

    // Bound to the press of the look area.
    void StartRotateCam(const PointerEvent& event);
    // Bound to the release of the look area; also called when a mode takes the camera over.
    void StopRotateCam();
    // Puts the body at pos and the view at the angles rot (x: pitch, y: yaw, in degrees).
    void SetPositionAndRotation(const glm::vec3& pos, const glm::vec3& rot);

    Rigidbody* GetRigidbody() const { return rigidBody_; }
    FirstPersonLook* PlayerVCam() const { return playerVCam_; }
    float GetRigidbodySqrMagnitude() const;
    glm::vec2 GetTouchDeltaPos() const { return touchDeltaPos_; }

    // The settings scale: ten times the degrees per pixel.
    float CameraRotateSensitivity() const { return cameraRotateSensitivity_ * 10.0f; }
    void SetCameraRotateSensitivity(float value) { cameraRotateSensitivity_ = value / 10.0f; }

    // Look degrees per pixel of the captured mouse.
    float MouseSensitivity() const { return mouseSensitivity_; }
    void SetMouseSensitivity(float degreesPerPixel) { mouseSensitivity_ = degreesPerPixel; }
    // The captured mouse moved this many pixels (x right, y down) this frame; the view turns by
    // them in this frame's update.
    void MouseLook(glm::vec2 pixels) { mousePixels_ += pixels; }

    bool CanRotateCam() const { return canRotateCam_; }
    int TouchFingerId() const { return touchFingerId_; }
    float SmoothMoveSpeed() const { return smoothMoveSpeed_; }
    float MoveSpeed() const { return moveSpeed_; }
    glm::vec3 MoveDirection() const { return moveDirection_; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void FixedUpdate(float dt) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    const TouchInput* Touches() const;
    void ReadMovement(float dt);
    void ReadLook();
    void Footsteps() const;
    void Walk();
    void ResetLook();

    Joystick* movementJoystick_;
    TouchArea* lookArea_;
    FirstPersonLook* playerVCam_;
    float moveSpeed_;
    float inputMovementSmooth_;
    float cameraRotateSensitivity_;
    float mouseSensitivity_;
    glm::vec2 mousePixels_{0.0f};
    bool mouseTurned_ = false; // the mouse turned the view last frame

    glm::vec3 input_{0.0f};
    glm::vec3 inputSmooth_{0.0f};
    float smoothMoveSpeed_ = 0.0f;
    glm::vec3 moveDirection_{0.0f};
    Rigidbody* rigidBody_ = nullptr;
    const Transform* mainCamTransform_ = nullptr;
    glm::quat forwardRotation_{1.0f, 0.0f, 0.0f, 0.0f};

    bool canRotateCam_ = false;
    int touchFingerId_ = -1;
    glm::vec2 touchDeltaPos_{0.0f};

    Subscription lookPress_;
    Subscription lookRelease_;
};

} // namespace qm
