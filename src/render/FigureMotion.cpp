/*
 * Turns an animator's state name, clip times and walking speed into joint angles, a lift and a
 * sway for one figure. Pose gets the current state's pose from Of, which picks a routine by the
 * state's name, and while a blend runs it mixes in the pose of the state being left. The routines
 * build on each other: gestures start from Idle, table states from Seated, and Stand mixes those
 * two. LegDrop turns bent legs into the lift that keeps a foot at floor height. Nothing is kept
 * between calls, so equal input gives equal poses.
 */
#include "render/FigureMotion.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace qm {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// How far the right arm swings up for the three shelf heights.
constexpr float kReachLow = 0.8f;
constexpr float kReachMid = 1.45f;
constexpr float kReachHigh = 2.6f;
constexpr float kArmsUp = 2.7f;

// Input outside 0..1 is held at the ends, so callers may pass a share that has not begun or has
// overrun.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 0 at the ends of a clip, 1 in its middle: gestures rise, hold and settle back.
float Envelope(float normalized, float rise, float fall) {
    // Rise and fall are shares of the clip and must be above zero, as both divide. With 0.2 and
    // 0.15 the value climbs until 0.2, stays 1 until 0.85 and is back at 0 at the end.
    return SmoothStep(normalized / rise) * (1.0f - SmoothStep((normalized - (1.0f - fall)) / fall));
}

// The phase counts whole cycles, not radians: 0.25 starts the wave at its peak.
float Wave(float seconds, float period, float phase) {
    return std::sin(kTau * (seconds / period + phase));
}

bool EndsWith(std::string_view s, std::string_view end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool StartsWith(std::string_view s, std::string_view start) {
    return s.substr(0, start.size()) == start;
}

} // namespace

FigurePose FigurePose::Mix(const FigurePose& a, const FigurePose& b, float t) {
    return FigurePose{glm::mix(a.legs, b.legs, t), glm::mix(a.arms, b.arms, t),
                      a.lift + (b.lift - a.lift) * t, a.sway + (b.sway - a.sway) * t};
}

FigurePose FigureMotion::Pose(const Input& in) {
    const FigurePose now = Of(in.state, in, in.normalizedTime);
    if (in.blend >= 1.0f || in.previous.empty()) {
        return now;
    }
    // The state being left is seen at the end of its clip, where it handed over.
    return FigurePose::Mix(Of(in.previous, in, 1.0f), now, SmoothStep(in.blend));
}

// A name matched nowhere here falls through to Gesture, which leaves a plain Idle pose for names
// it does not handle either.
FigurePose FigureMotion::Of(std::string_view state, const Input& in, float normalized) {
    if (state == "Walk") {
        return Walk(in);
    }
    if (StartsWith(state, "Enter") || StartsWith(state, "Repeat") || StartsWith(state, "Exit")) {
        FigurePose p = Reach(state, normalized, in.stateTime);
        p.sway = Idle(in, 0.5f).sway;
        // Reach bends both legs alike, so the left one's drop serves for the whole body.
        p.lift = -LegDrop(in, p.legs.x, p.legs.z);
        return p;
    }
    if (state == "Sit" || state == "SwingCards" || state == "WonGame" || state == "LostGame") {
        return AtTable(state, in, normalized);
    }
    if (state == "Stand") {
        return FigurePose::Mix(Seated(in), Idle(in, 1.0f), SmoothStep(normalized));
    }
    return Gesture(state, in, normalized);
}

// Thigh and shin each lose length times (1 - cos of their tilt). The knee angle is relative to the
// thigh, so the shin's tilt is the sum of both.
float FigureMotion::LegDrop(const Input& in, float hip, float knee) {
    return (in.hipY - in.kneeY) * (1.0f - std::cos(hip)) + in.kneeY * (1.0f - std::cos(hip + knee));
}

FigurePose FigureMotion::Idle(const Input& in, float amount) {
    const float breath = Wave(in.seconds, 3.4f, in.phase);
    FigurePose p;
    p.sway = 0.02f * breath * amount;
    p.lift = 0.004f * breath * amount;
    p.arms = glm::vec4(0.05f * breath, 0.05f * breath, 0.05f + 0.02f * breath,
                       0.2f * Wave(in.seconds, 6.1f, 1.7f * in.phase)) *
             amount;
    return p;
}

FigurePose FigureMotion::Walk(const Input& in) {
    // Full stride comes at 1.3 m/s; the cap of 1.25 is reached at 1.625 m/s, so faster figures do
    // not overswing.
    const float stride = std::clamp(in.speed / kStrideSpeed, 0.0f, 1.25f);
    // One left and one right step per second of the looping walk clip.
    const float theta = kTau * in.stateTime;
    const float swing = std::sin(theta);
    FigurePose p;
    const float hip = 0.42f * stride * swing;
    // The knee bends while its leg swings forward, lifting the foot clear.
    p.legs = glm::vec4(hip, -hip, -0.8f * stride * std::max(0.0f, std::cos(theta)),
                       -0.8f * stride * std::max(0.0f, -std::cos(theta)));
    // Each arm swings against the leg of its own side.
    p.arms = glm::vec4(-0.38f * stride * swing, 0.38f * stride * swing, 0.07f, 0.0f);
    // The body rides on whichever foot is lower.
    p.lift = -std::min(LegDrop(in, p.legs.x, p.legs.z), LegDrop(in, p.legs.y, p.legs.w));
    p.sway = 0.025f * stride * swing;
    // Shuffling in a crowd or waiting in the walk state fades into standing.
    return FigurePose::Mix(Idle(in, 1.0f), p, std::min(stride * 2.0f, 1.0f));
}

FigurePose FigureMotion::Reach(std::string_view state, float normalized, float stateTime) {
    const float height =
        EndsWith(state, "Low") ? kReachLow : (EndsWith(state, "High") ? kReachHigh : kReachMid);
    // Repeat states keep this 1, which is where Enter ends and Exit begins, so the three clips
    // join without a jump.
    float up = 1.0f;
    if (StartsWith(state, "Enter")) {
        up = SmoothStep(normalized);
    } else if (StartsWith(state, "Exit")) {
        up = 1.0f - SmoothStep(normalized);
    }
    FigurePose p;
    // Fingers working along the slot while the arm is out.
    const float pick = StartsWith(state, "Repeat") ? 0.08f * std::sin(kTau * 2.0f * stateTime) : 0.0f;
    p.arms = glm::vec4(0.1f * up, (height + pick) * up, 0.06f, 0.0f);
    // The exact comparison works because height is a plain copy of one of the constants.
    if (height == kReachLow) {
        // Low slots are reached by crouching a little.
        p.legs = glm::vec4(0.55f, 0.55f, -1.0f, -1.0f) * up;
    }
    return p;
}

FigurePose FigureMotion::Seated(const Input& in) {
    FigurePose p;
    // The knee cancels the hip, leaving the shin upright. With the default joint heights only the
    // 0.41 m thigh counts, and the body sinks about 0.38 m.
    p.legs = glm::vec4(1.5f, 1.5f, -1.5f, -1.5f);
    p.lift = -LegDrop(in, 1.5f, -1.5f);
    p.arms = glm::vec4(0.5f, 0.5f, 0.05f, 0.0f);
    return p;
}

FigurePose FigureMotion::AtTable(std::string_view state, const Input& in, float normalized) {
    FigurePose p = Seated(in);
    p.sway = 0.012f * Wave(in.seconds, 3.4f, in.phase);
    if (state == "SwingCards") {
        // The arm is at 0.9 at both ends of the clip, not at Seated's 0.5; only a blend in Pose
        // smooths that change.
        p.arms.y = 0.9f + 0.35f * std::sin(kTau * 2.0f * normalized) * Envelope(normalized, 0.15f, 0.15f);
    } else if (state == "WonGame") {
        const float up = Envelope(normalized, 0.15f, 0.2f);
        p.arms = glm::mix(p.arms, glm::vec4(kArmsUp, kArmsUp, 0.3f, 0.0f), up);
    } else if (state == "LostGame") {
        const float down = Envelope(normalized, 0.2f, 0.2f);
        p.arms =
            glm::mix(p.arms, glm::vec4(0.15f, 0.15f, 0.0f, 0.25f * std::sin(kTau * 1.5f * normalized)), down);
    }
    return p;
}

FigurePose FigureMotion::Gesture(std::string_view state, const Input& in, float normalized) {
    FigurePose p = Idle(in, 1.0f);
    if (state == "Idle1") {
        // Looking about the shop.
        p.arms.w = 0.55f * std::sin(kTau * normalized);
    } else if (state == "Idle2") {
        // Weight onto one foot and back.
        const float shift = std::sin(kTau * normalized);
        p.sway += 0.04f * shift;
        p.legs.z = -0.18f * std::max(0.0f, shift);
        p.legs.w = -0.18f * std::max(0.0f, -shift);
    } else if (state == "Give") {
        // The tiny fall keeps the hand out until 0.99 of the clip.
        p.arms.y = 1.15f * Envelope(normalized, 0.3f, 0.01f);
    } else if (state == "Cheer") {
        const float up = Envelope(normalized, 0.2f, 0.15f);
        p.arms = glm::mix(
            p.arms, glm::vec4(kArmsUp, kArmsUp, 0.35f + 0.2f * std::sin(kTau * 4.0f * normalized), 0.0f), up);
        // The absolute sine makes five hops over the clip, scaled by the same envelope as the arms
        // so they start and end on the floor.
        p.lift += 0.05f * std::abs(std::sin(kTau * 2.5f * normalized)) * up;
    } else if (state == "Angry") {
        // The envelope follows the clip's share, but the head shakes by clip seconds, so its pace
        // of 2.5 turns a second does not depend on the clip's length.
        const float shake = Envelope(normalized, 0.1f, 0.2f);
        p.arms = glm::mix(
            p.arms, glm::vec4(-0.15f, -0.15f, 0.25f, 0.45f * std::sin(kTau * 2.5f * in.stateTime)), shake);
    } else if (state == "Look") {
        p.arms.w = 0.7f * std::sin(kTau * normalized) * Envelope(normalized, 0.1f, 0.1f);
    }
    return p;
}

} // namespace qm
