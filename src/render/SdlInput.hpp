#pragma once

#include "render/ControlState.hpp"

#include <SDL.h>
#include <map>
#include <set>

namespace qm {

class Canvas;
class TouchInput;

// Turns SDL's events into the game's input: real fingers and the mouse (as one finger) into
// touches, typed text into the focused text field (SDL text input, so every layout and input
// method works), and keys, mouse buttons, the wheel and a gamepad into controls:
// WASD or arrows move, E or the wheel taps, holding E or the right button holds, Esc leaves.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kHoldSeconds = 0.35f;
    static constexpr float kStickLookDegrees = 140.0f;

    SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    void Handle(const SDL_Event& event, TouchInput& touches, Canvas& canvas, glm::vec2 windowSize,
                ControlState& controls);
    // Works out the held keys and sticks for this frame and follows the text focus.
    void EndFrame(float deltaSeconds, const Canvas& canvas, ControlState& controls);

private:
    void Key(const SDL_KeyboardEvent& key, Canvas& canvas, ControlState& controls);
    void Mouse(const SDL_Event& event, TouchInput& touches, ControlState& controls);
    void Finger(const SDL_TouchFingerEvent& finger, TouchInput& touches, glm::vec2 windowSize);
    void Pad(const SDL_Event& event, ControlState& controls);
    void InteractDown();
    void InteractUp(ControlState& controls);
    void LoseFocus(TouchInput& touches);
    glm::vec2 KeyboardMove() const;
    glm::vec2 Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;

    std::set<SDL_Scancode> held_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    bool interactDown_ = false;
    float interactSeconds_ = 0.0f;
    bool holdButton_ = false;
    SDL_GameController* pad_ = nullptr;
};

} // namespace qm
