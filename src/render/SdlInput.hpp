#pragma once

#include "render/ControlState.hpp"

#include <SDL.h>
#include <map>
#include <set>

namespace qm {

class Canvas;
class TouchInput;

// Turns SDL's events into the game's input: real fingers into touches, typed text into the
// focused text field (SDL text input, so every layout and input method works), the mouse by the
// scheme in play, and keys and a gamepad into controls.
//
// The mouse has two schemes; the window tells which each frame (SetScreenScheme, from
// InputScheme) and the switch is made at once:
// - Walking (no screen wants the pointer): the cursor is captured (SDL relative mouse mode) and
//   hidden. SDL_MOUSEMOTION's xrel/yrel become ControlState::mouseLook, which the game turns
//   into degrees by the mouse sensitivity (x right, y down). The left button is the touch
//   kMouseFinger pressed on its down and released on its up at the centre of the window, where
//   the crosshair is: a quick click is a tap, a press kept down is a hold, by the gesture of what
//   is looked at. The right button held is the hold control (ControlState::interactHold). The
//   wheel does nothing. Both buttons held are also ControlState::primaryHeld / secondaryHeld,
//   which what is carried uses: the left one stocks a box into the aimed slot (or sets a moved
//   piece down), the right one takes from the slot (or turns the piece).
// - A screen (a mode whose canvas the player clicks): the cursor is free and shown. The left
//   button is the touch kMouseFinger pressed on down, moved on motion while down and released on
//   up, at the cursor's pixel. The wheel scrolls the list under the cursor (a Scroll at the
//   wheel event's mouseX/mouseY; y > 0 scrolls up).
// Tab frees the captured cursor while walking, so the overlay's and the carrying modes' buttons
// can be clicked, and captures it again; a screen's scheme does not change with it.
// Keys, in every scheme: W A S D or arrows walk, E taps (held past kHoldSeconds it holds),
// Esc leaves the current mode (ControlState::leave), F11 toggles full screen; F opens or closes a
// carried box, G throws what is carried, R turns a moved piece. While a text field
// has the focus the keys edit it instead. A gamepad: left stick walks, right stick looks, A taps
// and holds like E, X holds, B leaves.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kHoldSeconds = 0.35f;
    static constexpr float kStickLookDegrees = 140.0f;

    SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // Called once a frame before the events: whether a screen wants the pointer. Leaving one
    // scheme lets go of a mouse press made in it.
    void SetScreenScheme(bool screenTakesPointer, TouchInput& touches);
    // The cursor is captured for looking (the walking scheme, not freed with Tab).
    bool MouseCaptured() const { return captured_; }

    void Handle(const SDL_Event& event, TouchInput& touches, Canvas& canvas, glm::vec2 windowSize,
                ControlState& controls);
    // Works out the held keys and sticks for this frame and follows the text focus.
    void EndFrame(float deltaSeconds, const Canvas& canvas, ControlState& controls);

private:
    void Key(const SDL_KeyboardEvent& key, Canvas& canvas, ControlState& controls);
    void Mouse(const SDL_Event& event, TouchInput& touches, glm::vec2 windowSize, ControlState& controls);
    void Wheel(const SDL_MouseWheelEvent& wheel, TouchInput& touches) const;
    void ApplyCapture(TouchInput& touches);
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
    bool holdButton_ = false; // the gamepad's hold button
    bool rightDown_ = false;
    bool screenScheme_ = false;
    bool freed_ = false;    // Tab let the cursor go while walking
    bool captured_ = false; // what the cursor is now
    bool mouseDown_ = false;
    glm::vec2 mouseAt_{0.0f}; // where the mouse's touch was last put
    SDL_GameController* pad_ = nullptr;
};

} // namespace qm
