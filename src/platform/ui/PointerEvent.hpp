#pragma once

#include <glm/vec2.hpp>

namespace qm {

// A pointer (finger or mouse) as a widget sees it.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 screenPosition{0.0f}; // window pixels, origin top-left, as the touch reported it
    glm::vec2 position{0.0f};       // canvas units, origin bottom-left
};

} // namespace qm
