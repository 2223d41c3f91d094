#include "app/WalkPilot.hpp"

#include "app/SdlEventHands.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"
#include "platform/visual/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace qm {

namespace {

// The most the mouse moves in one frame, so a turn never overshoots on a slow frame.
constexpr float kMostPixels = 200.0f;
// The share of the error turned each frame: close enough to be quick, short of overshooting.
constexpr float kTurnShare = 0.7f;
// Walking starts once the heading is this close, and turning stops inside the walk's tolerance.
constexpr float kWalkHeading = 25.0f;
constexpr float kWalkTolerance = 4.0f;
// The level a walker looks at: a little down, so what is ahead on the floor stays in view.
constexpr float kWalkPitch = -8.0f;

float Wrap(float degrees) {
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

float YawOf(glm::vec3 d) {
    return glm::degrees(std::atan2(d.x, -d.z));
}

float PitchOf(glm::vec3 d) {
    return glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
}

} // namespace

void WalkPilot::See(const Scene& scene) {
    const Camera* camera = Camera::Main(scene);
    seen_ = camera != nullptr;
    if (!seen_) {
        return;
    }
    const Transform& view = camera->GetTransform();
    eye_ = view.Position();
    const glm::vec3 forward = view.Forward();
    yaw_ = YawOf(forward);
    pitch_ = PitchOf(forward);
    Learn();
}

void WalkPilot::Learn() {
    // What last frame's motion did to the view tells how far a pixel turns it.
    const glm::vec2 sent = sentPixels_;
    sentPixels_ = glm::vec2(0.0f);
    if (std::abs(sent.x) < 8.0f) {
        return;
    }
    const float measured = Wrap(yaw_ - sentYaw_) / sent.x;
    if (measured > 0.002f && measured < 5.0f) {
        degreesPerPixel_ = 0.5f * degreesPerPixel_ + 0.5f * measured;
    }
}

bool WalkPilot::TurnToward(float yaw, float pitch, float toleranceDegrees) {
    const float yawError = Wrap(yaw - yaw_);
    const float pitchError = pitch - pitch_;
    if (std::abs(yawError) <= toleranceDegrees && std::abs(pitchError) <= toleranceDegrees) {
        return true;
    }
    glm::vec2 pixels{yawError, -pitchError};
    pixels *= kTurnShare / degreesPerPixel_;
    pixels = glm::clamp(pixels, glm::vec2(-kMostPixels), glm::vec2(kMostPixels));
    pixels = glm::round(pixels);
    if (hands_.Turn(pixels)) {
        sentPixels_ = pixels;
        sentYaw_ = yaw_;
        sentPitch_ = pitch_;
    }
    return false;
}

void WalkPilot::HoldForward(bool down) {
    if (down != forward_) {
        hands_.Key(SDL_SCANCODE_W, down);
        forward_ = down;
    }
}

bool WalkPilot::WalkTo(glm::vec2 floor, float reach) {
    if (!seen_) {
        return false;
    }
    const glm::vec3 to{floor.x - eye_.x, 0.0f, floor.y - eye_.z};
    if (glm::length(to) <= reach) {
        HoldForward(false);
        return true;
    }
    const float yaw = YawOf(to);
    TurnToward(yaw, kWalkPitch, kWalkTolerance);
    HoldForward(std::abs(Wrap(yaw - yaw_)) < kWalkHeading);
    return false;
}

bool WalkPilot::Face(glm::vec3 target, float toleranceDegrees) {
    if (!seen_) {
        return false;
    }
    HoldForward(false);
    const glm::vec3 to = target - eye_;
    return TurnToward(YawOf(to), PitchOf(to), toleranceDegrees);
}

void WalkPilot::Stop() {
    HoldForward(false);
}

} // namespace qm
