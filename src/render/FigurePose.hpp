#pragma once

#include <glm/vec4.hpp>

namespace qm {

// How one figure stands this frame: the joint angles the mesh shader bends its parts by
// (radians; forward and outward positive) and how the whole body moves.
struct FigurePose {
    glm::vec4 legs{0.0f}; // left hip, right hip, left knee, right knee (a knee bends back: negative)
    glm::vec4 arms{0.0f}; // left shoulder, right shoulder, both arms out sideways, head turned left
    float lift = 0.0f;    // metres up (down when sitting or crouching)
    float sway = 0.0f;    // roll about the forward axis, to the figure's right

    static FigurePose Mix(const FigurePose& a, const FigurePose& b, float t);
};

} // namespace qm
