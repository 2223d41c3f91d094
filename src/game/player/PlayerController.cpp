/*
 * Turns stick, finger and mouse input into the velocity of the player's body and the look input of
 * the camera. Update samples the stick into input_ and a camera-relative moveDirection_, then
 * feeds the look axes; FixedUpdate smooths speed and stick and sets the velocity from them. The
 * two share state both ways: the direction built in Update uses the inputSmooth_ that FixedUpdate
 * advanced. A look drag runs from StartRotateCam to ResetLook and follows a single finger by its
 * id. Joystick, look area, camera and body may each be null, and the steps that need them are then
 * skipped.
 */
#include "game/player/PlayerController.hpp"

#include "game/feedback/SoundController.hpp"
#include "game/player/FirstPersonLook.hpp"
#include "game/store/SaveController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/TouchArea.hpp"

#include <algorithm>

namespace qm {

namespace {
constexpr float kStillInput = 0.01f;   // at most this much stick and the body stands
constexpr float kFootstepInput = 0.1f; // below this much stick no steps are heard
} // namespace

PlayerController::PlayerController(const Settings& settings)
    : movementJoystick_(settings.movementJoystick), lookArea_(settings.lookArea),
      playerVCam_(settings.playerVCam), moveSpeed_(settings.moveSpeed),
      inputMovementSmooth_(settings.inputMovementSmooth),
      cameraRotateSensitivity_(settings.cameraRotateSensitivity),
      mouseSensitivity_(settings.mouseSensitivity) {}

void PlayerController::Awake() {
    rigidBody_ = Object().GetComponent<Rigidbody>();
    if (playerVCam_ != nullptr) {
        mainCamTransform_ = &playerVCam_->GetTransform();
    }
    if (lookArea_ != nullptr) {
        lookPress_ = lookArea_->OnPress.Subscribe([this](const PointerEvent& e) { StartRotateCam(e); });
        lookRelease_ = lookArea_->OnRelease.Subscribe([this](const PointerEvent&) { StopRotateCam(); });
    }
}

void PlayerController::Start() {
    // A quarter turn about the vertical takes the camera's right onto its level forward.
    forwardRotation_ = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    if (const SaveController* save = SaveController::Instance()) {
        // Saved values replace those from the constructor. The touch value is on the settings
        // scale, so a saved 0.3 becomes 0.03 degrees per pixel, while the mouse value is stored as
        // it is.
        SetCameraRotateSensitivity(save->Settings.Sensitivity);
        SetMouseSensitivity(save->Settings.MouseSensitivity);
    }
}

void PlayerController::OnDestroy() {
    lookPress_.Reset();
    lookRelease_.Reset();
}

const TouchInput* PlayerController::Touches() const {
    return GetScene().GetService<TouchInput>();
}

float PlayerController::GetRigidbodySqrMagnitude() const {
    if (rigidBody_ == nullptr) {
        return 0.0f;
    }
    const glm::vec3 v = rigidBody_->Velocity();
    return glm::dot(v, v);
}

void PlayerController::Update(float dt) {
    ReadMovement(dt);
    ReadLook();
}

void PlayerController::ReadMovement(float dt) {
    const glm::vec2 stick = movementJoystick_ != nullptr ? movementJoystick_->Direction() : glm::vec2(0.0f);
    input_ = glm::vec3(stick.x, 0.0f, stick.y);
    if (glm::length(input_) <= kStillInput || mainCamTransform_ == nullptr) {
        // Fades the direction out instead of clearing it. At a smoothing of 10 and a frame of 1/60
        // s, a sixth of it goes each frame; the clamp keeps a long frame from overshooting past
        // zero.
        moveDirection_ =
            glm::mix(moveDirection_, glm::vec3(0.0f), std::clamp(inputMovementSmooth_ * dt, 0.0f, 1.0f));
        return;
    }
    const glm::vec3 right = mainCamTransform_->Right();
    // The forward comes from the camera's right with its height removed, so looking up or down
    // does not slow the walk. A right of (1, 0, 0) gives a forward of (0, 0, -1).
    const glm::vec3 forward = forwardRotation_ * glm::vec3(right.x, 0.0f, right.z);
    moveDirection_ = right * inputSmooth_.x + forward * inputSmooth_.z;
    moveDirection_.y = 0.0f;
}

void PlayerController::ReadLook() {
    // Window pixels grow downwards; the look input grows upwards.
    const glm::vec2 mouse = glm::vec2(mousePixels_.x, -mousePixels_.y) * mouseSensitivity_;
    // MouseLook adds up pixels between updates, so they are cleared once read, even if the method
    // returns early below; otherwise the same movement would turn the view twice.
    mousePixels_ = glm::vec2(0.0f);
    const bool mouseTurns = mouse != glm::vec2(0.0f);
    // The frame after the mouse stops its turn must be taken off the axes again.
    const bool mouseStopped = mouseTurned_ && !mouseTurns;
    mouseTurned_ = mouseTurns;
    if (playerVCam_ == nullptr || (!canRotateCam_ && !mouseTurns && !mouseStopped)) {
        return;
    }
    const TouchInput* touches = Touches();
    const Touch* touch = canRotateCam_ && touches != nullptr ? touches->Find(touchFingerId_) : nullptr;
    glm::vec2 look = mouse;
    if (touch != nullptr) {
        // A drag of 10 pixels right and 4 up arrives as (10, -4) and at 0.03 adds (0.3, 0.12)
        // degrees to the mouse's share.
        look += glm::vec2(touch->deltaPosition.x, -touch->deltaPosition.y) * cameraRotateSensitivity_;
    }
    if (touch != nullptr || !canRotateCam_) {
        touchDeltaPos_ = look;
    }
    playerVCam_->SetHorizontalInput(look.x);
    playerVCam_->SetVerticalInput(look.y);
}

void PlayerController::FixedUpdate(float dt) {
    const float factor = std::clamp(inputMovementSmooth_ * dt, 0.0f, 1.0f);
    // Each step closes a fixed share of the gap. With a smoothing of 10 and a step of 0.02 s that
    // is a fifth, so a speed heading for 3.2 goes 0, 0.64, 1.152. The speed climbs even while the
    // stick rests, so later starts are softened by inputSmooth_ alone.
    smoothMoveSpeed_ += (moveSpeed_ - smoothMoveSpeed_) * factor;
    inputSmooth_ += (input_ - inputSmooth_) * factor;
    Footsteps();
    if (rigidBody_ == nullptr) {
        return;
    }
    // Extra weight keeps the body on the floor instead of hopping over every edge it meets.
    if (const PhysicsWorld* world = PhysicsWorld::Find(GetScene())) {
        rigidBody_->AddForce(world->Gravity() * kExtraGravityFactor, ForceMode::Acceleration);
    }
    // The raw stick is tested, not the smoothed one, so the body stops in this very step instead
    // of gliding while inputSmooth_ runs down.
    if (glm::length(input_) <= kStillInput) {
        rigidBody_->SetVelocity(glm::vec3(0.0f));
        return;
    }
    Walk();
}

void PlayerController::Footsteps() const {
    SoundController* sound = SoundController::Instance();
    if (sound == nullptr) {
        return;
    }
    // Between the two thresholds the body creeps without sound: a stick at 0.05 walks but keeps
    // the steps paused.
    if (glm::length(input_) < kFootstepInput) {
        sound->PauseWalkAudioSource();
    } else {
        sound->UnpauseWalkAudioSource();
    }
}

void PlayerController::Walk() {
    glm::vec3 direction = moveDirection_;
    direction.y = 0.0f;
    direction.x = std::clamp(direction.x, -1.0f, 1.0f);
    direction.z = std::clamp(direction.z, -1.0f, 1.0f);
    // Keeps diagonals from being faster: (1, 0, 1) has length 1.41 and becomes about (0.71, 0,
    // 0.71). Shorter directions stay as they are, so a half-pushed stick walks at half speed.
    if (glm::length(direction) > 1.0f) {
        direction = glm::normalize(direction);
    }
    // The vertical speed is carried over, or each step would wipe out the fall that gravity has
    // built up.
    const float fall = rigidBody_->Velocity().y;
    rigidBody_->SetVelocity({smoothMoveSpeed_ * direction.x, fall, smoothMoveSpeed_ * direction.z});
}

void PlayerController::StartRotateCam(const PointerEvent& event) {
    // A second finger on the look area changes nothing while a drag is running.
    if (canRotateCam_) {
        return;
    }
    canRotateCam_ = true;
    const TouchInput* touches = Touches();
    if (touches == nullptr) {
        return;
    }
    const float half = touches->ScreenSize().x * 0.5f;
    for (const Touch& touch : touches->Touches()) {
        // The finger is identified by matching the press: it began just now, lies on the right
        // half and sits exactly where the event happened. Its id then lets ReadLook follow it
        // between frames.
        if (touch.phase == TouchPhase::Began && touch.position.x >= half &&
            touch.position == event.screenPosition) {
            touchFingerId_ = touch.fingerId;
        }
    }
}

void PlayerController::StopRotateCam() {
    const TouchInput* touches = Touches();
    if (touches == nullptr || touches->Find(touchFingerId_) == nullptr) {
        return;
    }
    ResetLook();
}

void PlayerController::ResetLook() {
    canRotateCam_ = false;
    // -1 stands for no tracked finger. The camera's axes are zeroed too, since they would
    // otherwise keep the last turn.
    touchFingerId_ = -1;
    touchDeltaPos_ = glm::vec2(0.0f);
    if (playerVCam_ != nullptr) {
        playerVCam_->SetHorizontalInput(0.0f);
        playerVCam_->SetVerticalInput(0.0f);
    }
}

void PlayerController::OnApplicationFocus(bool hasFocus) {
    // A drag cut off while the game was away never sees its release.
    if (hasFocus && playerVCam_ != nullptr) {
        ResetLook();
    }
}

void PlayerController::SetPositionAndRotation(const glm::vec3& pos, const glm::vec3& rot) {
    GetTransform().SetPosition(pos);
    if (playerVCam_ != nullptr) {
        // SetAngles takes yaw first, so the order is swapped: a rot of (10, 90, 0) becomes yaw 90
        // and pitch 10. The z part is not used.
        playerVCam_->SetAngles(rot.y, rot.x);
    }
}

} // namespace qm
