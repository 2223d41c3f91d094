#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace qm {

// How each card element is told apart at a glance: its colours and its symbol (a drop for
// Water, a flame for Fire, wind strokes for Air, peaks for Earth, a bolt for Electric, a flake
// for Ice, a moon and star for Cosmos, a cut gem for Crystal).
struct ElementLook {
    glm::vec3 main;
    glm::vec3 dark;
    glm::vec3 light;

    // An element index outside 0..7 is shown as Water.
    static const ElementLook& Of(int element);
    // The symbol's signed distance at p, the symbol filling -1..1 on both axes.
    static float Symbol(int element, glm::vec2 p);
};

} // namespace qm
