#pragma once

#include <glm/vec2.hpp>

namespace qm {

class TouchInput;
struct ControlState;

// The fixed walk of screenshot and benchmark runs, played through the same input paths as a
// player's: a finger on the stick walks in, a drag on the right half turns, keys step
// aside, then the view turns slowly for as long as the run lasts.
class ScriptedInput {
public:
    explicit ScriptedInput(glm::vec2 windowSize) : size_(windowSize) {}

    void Apply(int frame, TouchInput& touches, ControlState& controls) const;

private:
    static glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, int frame, int from, int to);

    glm::vec2 size_;
};

} // namespace qm
