#pragma once

#include <glm/vec2.hpp>

namespace qm {

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen this frame. Positions are window pixels with the origin at the
// top-left corner and y growing downwards, as the window system reports them; deltaPosition
// is the movement since the previous frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

// One turn of the mouse wheel (or a two-finger scroll on a touchpad) over a screen point:
// position in window pixels as for a touch, lines > 0 scroll up, towards the list's top.
struct Scroll {
    glm::vec2 position{0.0f};
    float lines = 0.0f;
};

} // namespace qm
