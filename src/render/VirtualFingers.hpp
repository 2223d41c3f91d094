#pragma once

#include "render/ControlState.hpp"

#include <glm/vec2.hpp>
#include <optional>

namespace qm {

class Canvas;
class Joystick;
class TouchInput;

// Keys and sticks played as fingers: the move control presses a finger on the screen's stick
// and pushes it that way, the look control drags a finger over the right half. Whatever
// screen reads touches (the stick, the look area) therefore answers to the keyboard and the
// gamepad too, without knowing about them.
class VirtualFingers {
public:
    static constexpr int kStickFinger = 9001;
    static constexpr int kLookFinger = 9002;
    // How far a look drag turns the view, to turn degrees into a drag; the screen's own
    // sensitivity then applies as it does to a finger.
    static constexpr float kDegreesPerUnit = 0.15f;

    void Apply(const ControlState& controls, const Canvas& canvas, TouchInput& touches);

private:
    void Stick(glm::vec2 move, const Canvas& canvas, TouchInput& touches);
    void Look(glm::vec2 degrees, const Canvas& canvas, TouchInput& touches);
    static const Joystick* FindStick(const Canvas& canvas);
    static std::optional<glm::vec2> LookPlace(const Canvas& canvas);

    bool stickDown_ = false;
    glm::vec2 stickBase_{0.0f};
    bool lookDown_ = false;
    glm::vec2 lookStart_{0.0f};
    glm::vec2 lookAt_{0.0f};
};

} // namespace qm
