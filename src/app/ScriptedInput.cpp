#include "app/ScriptedInput.hpp"

#include "platform/input/TouchInput.hpp"
#include "render/ControlState.hpp"

#include <algorithm>

namespace qm {

namespace {

constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;
// Turning with the look control (keys or a gamepad) to the left, towards the shop window and
// the first shelves of a new store, then walking with a finger on the stick, then a finger's
// look drag, then a step aside with the keys.
constexpr int kTurnFrom = 10;
constexpr int kTurnTo = 55;
constexpr float kTurnDegrees = -2.55f;
constexpr int kWalkFrom = 60;
constexpr int kWalkTo = 92;
constexpr int kDragFrom = 100;
constexpr int kDragTo = 140;
constexpr int kSidestepFrom = 150;
constexpr int kSidestepTo = 162;
constexpr int kIdleTurnFrom = 200;
constexpr float kIdleTurnDegrees = 0.3f;

bool Within(int frame, int from, int to) {
    return frame >= from && frame < to;
}

} // namespace

glm::vec2 ScriptedInput::Lerp(glm::vec2 a, glm::vec2 b, int frame, int from, int to) {
    const float t = std::clamp(static_cast<float>(frame - from) / static_cast<float>(to - from), 0.0f, 1.0f);
    return a + (b - a) * t;
}

void ScriptedInput::Apply(int frame, TouchInput& touches, ControlState& controls) const {
    if (Within(frame, kTurnFrom, kTurnTo)) {
        controls.look.x += kTurnDegrees;
    }
    // Positions are shares of the window, so every window size walks the same path.
    const glm::vec2 stickStart = size_ * glm::vec2(0.2f, 0.72f);
    const glm::vec2 stickPushed = size_ * glm::vec2(0.2f, 0.63f);
    if (frame == kWalkFrom) {
        touches.Press(kStickFinger, stickStart);
    } else if (Within(frame, kWalkFrom + 1, kWalkTo)) {
        touches.Move(kStickFinger, Lerp(stickStart, stickPushed, frame, kWalkFrom, kWalkFrom + 8));
    } else if (frame == kWalkTo) {
        touches.Release(kStickFinger, stickPushed);
    }
    const glm::vec2 lookStart = size_ * glm::vec2(0.6f, 0.2f);
    const glm::vec2 lookEnd = size_ * glm::vec2(0.64f, 0.19f);
    if (frame == kDragFrom) {
        touches.Press(kLookFinger, lookStart);
    } else if (Within(frame, kDragFrom + 1, kDragTo)) {
        touches.Move(kLookFinger, Lerp(lookStart, lookEnd, frame, kDragFrom, kDragTo - 5));
    } else if (frame == kDragTo) {
        touches.Release(kLookFinger, lookEnd);
    }
    if (Within(frame, kSidestepFrom, kSidestepTo)) {
        controls.move.x += 0.6f;
    }
    if (frame >= kIdleTurnFrom) {
        controls.look.x += kIdleTurnDegrees;
    }
}

} // namespace qm
