/*
 * Plays the game as a person at a touch screen would, by placing fingers, turning the player and
 * letting frames pass. Each action that takes time goes through Frame, which hands the touches to
 * the canvas and then advances the scene by one step. AimAt tries standing places around a target
 * until the InteractionController reports something acceptable, after which a tap at the centre
 * can act on it. Scene time moves only inside these calls, so waiting means running frames.
 */
#include "autoplay/SimHands.hpp"

#include "game/core/IInteractable.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/player/FirstPersonLook.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {

namespace {
// Two different fingers, so a tap made during a hold does not move or lift the held one.
constexpr int kTapFinger = 90;
constexpr int kHoldFinger = 40;
constexpr float kScreenHeight = 1080.0f;
} // namespace

// Both services are dereferenced here, so they must be registered in the scene before this object
// is made.
SimHands::SimHands(Scene& scene)
    : scene_(scene), input_(*scene.GetService<TouchInput>()), canvas_(*scene.GetService<Canvas>()) {
    // A device screen of the reference size, so a pixel is a canvas unit.
    canvas_.SetScreenSize({1920.0f, kScreenHeight});
    input_.SetScreenSize({1920.0f, kScreenHeight});
}

double SimHands::Now() const {
    return scene_.GetTime().unscaledTime;
}

// Fingers are set between two calls. BeginFrame comes last so that both the canvas and the scene
// have had the new touches before the input moves on.
void SimHands::Frame() {
    canvas_.DispatchTouches(input_);
    scene_.Tick(kStep);
    input_.BeginFrame();
}

void SimHands::RunFor(float seconds) {
    const double end = Now() + seconds;
    // The small slack absorbs rounding in the summed steps, which could otherwise cost one frame
    // too many.
    while (Now() + 1e-6 < end) {
        Frame();
    }
}

// The condition is tested before the clock, so one already true costs no frame, and one that
// becomes true in the last frame still counts.
bool SimHands::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = Now() + limitSeconds;
    while (!done()) {
        if (Now() >= end) {
            return false;
        }
        Frame();
    }
    return true;
}

void SimHands::Look(glm::vec3 eye, glm::vec3 target) {
    PlayerController* player = PlayerController::Instance();
    if (player == nullptr) {
        return;
    }
    // Eye and target must differ, or there is no direction to normalise.
    const glm::vec3 d = glm::normalize(target - eye);
    // Yaw 0 looks along -z: (0, 0, -1) gives 0 degrees and (-1, 0, 0) gives 90.
    const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
    const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    // Takes off the camera's offset so that the camera, not the player's origin, ends up at the
    // eye.
    player->SetPositionAndRotation(eye - player->PlayerVCam()->FollowOffset(), {pitch, yaw, 0.0f});
}

bool SimHands::Standable(glm::vec3 eye) const {
    constexpr float kClearance = 0.3f;
    const StoreLayout* layout = scene_.GetService<const StoreLayout>();
    if (layout == nullptr || layout->areas.empty()) {
        return true;
    }
    for (const StoreLayout::Area& area : layout->areas) {
        // An area's y is the world's z. Each area shrinks by the clearance on all sides, so one
        // from 0 to 5 accepts 0.3 to 4.7.
        if (eye.x >= area.min.x + kClearance && eye.x <= area.max.x - kClearance &&
            eye.z >= area.min.y + kClearance && eye.z <= area.max.y - kClearance) {
            return true;
        }
    }
    return false;
}

bool SimHands::AimAt(const GameObject& wanted, glm::vec3 target) {
    return AimAt(target, [&wanted](IInteractable& aimed) { return &aimed.InteractableObject() == &wanted; });
}

bool SimHands::AimAt(glm::vec3 target, const std::function<bool(IInteractable&)>& accept, int passOver) {
    // Near and level first, as a person steps up to a thing; then farther and from the sides.
    static constexpr std::array<float, 3> kDistances{1.1f, 0.8f, 1.6f};
    static constexpr int kDirections = 12;
    for (const float distance : kDistances) {
        for (int k = 0; k < kDirections; ++k) {
            // Twelve steps of 30 degrees; with three distances that makes at most 36 poses, one
            // frame each.
            const float angle = glm::two_pi<float>() * static_cast<float>(k) / kDirections;
            const glm::vec3 eye{target.x + distance * std::sin(angle), kEye,
                                target.z + distance * std::cos(angle)};
            if (!Standable(eye)) {
                continue;
            }
            Look(eye, target);
            // The dispatcher is asked only after a frame has run with the new view.
            Frame();
            const InteractionController* dispatcher = InteractionController::Instance();
            IInteractable* aimed = dispatcher != nullptr ? dispatcher->GetInteractableObject() : nullptr;
            // passOver drops only for accepted poses, so a value of 1 skips the first and takes
            // the second. On success the player stays in that pose.
            if (aimed != nullptr && accept(*aimed) && passOver-- <= 0) {
                return true;
            }
        }
    }
    return false;
}

void SimHands::TapCentre() {
    TapAt(input_.ScreenSize() * 0.5f);
}

// Press and release fall in separate frames, so the touch is seen down before it is seen up.
void SimHands::TapAt(glm::vec2 pixel) {
    input_.Press(kTapFinger, pixel);
    Frame();
    input_.Release(kTapFinger, pixel);
    Frame();
}

glm::vec2 SimHands::PixelOf(const Button& control) const {
    const glm::vec2 c = control.ScreenRect().Center();
    // Canvas and touch count y from opposite edges: a centre at 200 becomes 880.
    return {c.x, kScreenHeight - c.y};
}

void SimHands::HoldButton(Button& control, const std::function<bool()>& done, float limitSeconds) {
    const glm::vec2 at = PixelOf(control);
    input_.Press(kHoldFinger, at);
    Frame(); // the control sees the finger
    // The result is dropped and the finger lifted even when time runs out, so a caller has to test
    // the condition itself.
    RunUntil(done, limitSeconds);
    input_.Release(kHoldFinger, at);
    Frame();
}

bool SimHands::Click(Button& control) {
    const bool clicked = control.Click();
    Frame();
    return clicked;
}

} // namespace qm
