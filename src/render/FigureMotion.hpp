#pragma once

#include "render/FigurePose.hpp"

#include <string_view>

namespace qm {

// Procedural motion for a figure from its animator's state: walking swings arms and legs
// with the speed, a reach lifts the right arm to the slot's height, idling breathes and looks
// about, paying holds the hand out, cheering raises both arms, anger shakes the head, sitting
// bends the legs. Pure arithmetic on game time, so the same run draws the same poses.
class FigureMotion {
public:
    // The walking speed at which the stride is full.
    static constexpr float kStrideSpeed = 1.3f;

    struct Input {
        std::string_view state;
        std::string_view previous; // fading out while blend < 1
        float blend = 1.0f;
        float stateTime = 0.0f;      // clip seconds in the current state
        float normalizedTime = 0.0f; // share of the current clip played
        float speed = 0.0f;          // metres a second over the ground
        float seconds = 0.0f;        // game time, for breathing
        float phase = 0.0f;          // 0..1 per figure, so a queue does not breathe in step
        float hipY = 0.88f;          // heights of the joints, metres: how far a bent leg
        float kneeY = 0.47f;         // lowers the body, so the standing foot stays on the floor
    };

    static FigurePose Pose(const Input& in);

private:
    static FigurePose Of(std::string_view state, const Input& in, float normalized);
    static FigurePose Idle(const Input& in, float amount);
    static FigurePose Walk(const Input& in);
    static FigurePose Reach(std::string_view state, float normalized, float seconds);
    static FigurePose Seated(const Input& in);
    static FigurePose Gesture(std::string_view state, const Input& in, float normalized);
    static FigurePose AtTable(std::string_view state, const Input& in, float normalized);
    static float LegDrop(const Input& in, float hip, float knee);
};

} // namespace qm
