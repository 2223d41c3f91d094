/*
 * Turns touch input into a walking body with a camera at head height. Awake creates the head and
 * camera and lays out the look area and stick on the canvas. Look drags go through Look to
 * SetLook, which stores the angles and applies them at once. Update turns the stick's direction by
 * the current yaw and hands the step to Walk, which asks Free whether each candidate spot is
 * clear. Yaw sits on the body and pitch on the child head, so looking up or down never tilts the
 * body.
 */
#include "app/FirstPersonWalker.hpp"

#include "game/feedback/SoundController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/TouchArea.hpp"
#include "platform/visual/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace qm {

namespace {
constexpr float kWalkingThreshold = 0.05f;
} // namespace

FirstPersonWalker::FirstPersonWalker(Canvas& canvas) : canvas_(canvas) {}

void FirstPersonWalker::Awake() {
    GameObject& head = GetScene().CreateObject("PlayerHead", &GetTransform());
    head.GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    head_ = &head.GetTransform();
    camera_ = &head.AddComponent<Camera>();
    BuildWidgets();
    ApplyPose();
}

void FirstPersonWalker::BuildWidgets() {
    layer_ = &canvas_.AddChild<Widget>("WalkerControls");
    layer_->StretchToParent();
    auto& look = layer_->AddChild<TouchArea>("LookArea");
    look.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    look.SetSize({0.0f, 0.0f});
    // Keeps the last position of each finger, so several fingers can drag without mixing their
    // distances.
    lookPress_ =
        look.OnPress.Subscribe([this](const PointerEvent& e) { lookPointers_[e.pointerId] = e.position; });
    lookDrag_ = look.OnDrag.Subscribe([this](const PointerEvent& e) { Look(e); });
    lookRelease_ =
        look.OnRelease.Subscribe([this](const PointerEvent& e) { lookPointers_.erase(e.pointerId); });
    stick_ = &layer_->AddChild<Joystick>("MoveStick");
    // The left half below the HUD, so the stick rests low on the left.
    stick_->SetAnchors({0.0f, 0.0f}, {0.42f, 0.58f});
    stick_->SetSize({0.0f, 0.0f});
    stick_->SetFloating(true);
    stick_->SetHandleRange(kStickRange);
    // Under every screen already built, so they take their pointers first.
    std::vector<Widget*> screens;
    // Collected before any is moved, because SetAsLastSibling changes the order being walked.
    // Moving them in that order keeps their order among themselves: A, B, layer becomes layer, A,
    // B.
    for (std::size_t i = 0; i < canvas_.ChildCount(); ++i) {
        if (&canvas_.Child(i) != layer_) {
            screens.push_back(&canvas_.Child(i));
        }
    }
    for (Widget* screen : screens) {
        screen->SetAsLastSibling();
    }
}

// The handlers capture this, so they go before the widgets do. The stick is a child of the layer
// and its pointer is cleared with it; Update then reads no movement.
void FirstPersonWalker::OnDestroy() {
    lookPress_.Reset();
    lookDrag_.Reset();
    lookRelease_.Reset();
    if (layer_ != nullptr) {
        canvas_.DestroyChild(*layer_);
        layer_ = nullptr;
        stick_ = nullptr;
    }
}

void FirstPersonWalker::SetLook(float yawDegrees, float pitchDegrees) {
    yaw_ = yawDegrees;
    pitch_ = std::clamp(pitchDegrees, -kPitchLimit, kPitchLimit);
    ApplyPose();
}

void FirstPersonWalker::Look(const PointerEvent& event) {
    auto it = lookPointers_.find(event.pointerId);
    // A drag without a remembered press only sets the starting point, so the view does not jump.
    if (it == lookPointers_.end()) {
        lookPointers_[event.pointerId] = event.position;
        return;
    }
    // Measured from the last event, not from the press: 100 units to the right take 100 * 0.15 =
    // 15 degrees off the yaw.
    const glm::vec2 delta = event.position - it->second;
    it->second = event.position;
    // Dragging right turns right; dragging up looks up (canvas y is up).
    SetLook(yaw_ - delta.x * kLookDegreesPerUnit, pitch_ + delta.y * kLookDegreesPerUnit);
}

// The probe is a sphere of radius 0.3 centred 1.0 above the feet, so it covers heights 0.7 to 1.3.
// Without a physics world every spot is free.
bool FirstPersonWalker::Free(glm::vec3 feet) const {
    const PhysicsWorld* physics = PhysicsWorld::Find(GetScene());
    return physics == nullptr ||
           physics->OverlapSphere(feet + glm::vec3(0.0f, kChestHeight, 0.0f), kBodyRadius).empty();
}

// Tries the whole step, then its x part, then its z part, and stays put if all are blocked. With a
// wall ahead in z, a step of (0.03, 0.04) becomes (0.03, 0).
glm::vec3 FirstPersonWalker::Walk(glm::vec3 from, glm::vec2 step) const {
    // Along the wall when the way ahead is blocked.
    for (glm::vec2 tried : {step, glm::vec2(step.x, 0.0f), glm::vec2(0.0f, step.y)}) {
        const glm::vec3 to = from + glm::vec3(tried.x, 0.0f, tried.y);
        if (tried != glm::vec2(0.0f) && Free(to)) {
            return to;
        }
    }
    return from;
}

void FirstPersonWalker::Update(float dt) {
    const glm::vec2 move = stick_ != nullptr ? stick_->Direction() : glm::vec2(0.0f);
    const float yaw = glm::radians(yaw_);
    // Both vectors hold world x and z. Yaw 0 faces (0, -1), which is -z; yaw 90 faces (-1, 0), a
    // turn to the left.
    const glm::vec2 forward{-std::sin(yaw), -std::cos(yaw)};
    const glm::vec2 right{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 step = (right * move.x + forward * move.y) * kWalkSpeed * dt;
    if (step != glm::vec2(0.0f)) {
        GetTransform().SetPosition(Walk(GetTransform().Position(), step));
    }
    // Judged by the stick and not by the distance covered, so pushing against a wall still counts
    // as walking.
    Footsteps(glm::length(move) > kWalkingThreshold);
}

// Acts only when the state changes, so the sound is not paused or unpaused again each frame.
void FirstPersonWalker::Footsteps(bool walking) {
    if (walking == walking_) {
        return;
    }
    walking_ = walking;
    if (SoundController* sound = SoundController::Instance()) {
        walking ? sound->UnpauseWalkAudioSource() : sound->PauseWalkAudioSource();
    }
}

void FirstPersonWalker::ApplyPose() {
    GetTransform().SetLocalEulerAngles({0.0f, yaw_, 0.0f});
    if (head_ != nullptr) {
        head_->SetLocalEulerAngles({pitch_, 0.0f, 0.0f});
    }
}

} // namespace qm
