/*
 * Turns SDL events into touches, text edits and control state. Handle takes events one at a time:
 * some set a control at once, others only update what is held down. EndFrame then turns the held
 * keys, buttons and sticks into movement, looking and holds. Both only add to the controls they
 * are given and clear nothing there. SetScreenScheme, together with the Tab toggle, decides
 * whether the mouse is captured for looking around or free to point, and that changes what its
 * motion and buttons mean.
 */
#include "render/SdlInput.hpp"

#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace qm {

namespace {

// A share of full deflection. It must stay below 1, since Stick divides by what is left above it.
constexpr float kStickDeadZone = 0.2f;

bool Any(const std::set<SDL_Scancode>& held, std::initializer_list<SDL_Scancode> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](SDL_Scancode k) { return held.count(k) > 0; });
}

} // namespace

SdlInput::SdlInput() {
    // Fingers and the mouse are told apart here; SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Text events stay off until EndFrame sees a focused field.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    if (pad_ != nullptr) {
        SDL_GameControllerClose(pad_);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event, TouchInput& touches, Canvas& canvas, glm::vec2 windowSize,
                      ControlState& controls) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(event.key, canvas, controls);
        break;
    case SDL_TEXTINPUT:
        canvas.InsertText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        Mouse(event, touches, windowSize, controls);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Finger(event.tfinger, touches, windowSize);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            LoseFocus(touches);
        }
        break;
    default:
        Pad(event, controls);
        break;
    }
}

void SdlInput::Key(const SDL_KeyboardEvent& key, Canvas& canvas, ControlState& controls) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool down = key.type == SDL_KEYDOWN;
    if (!down) {
        // Releases are handled before any check for typing, so a key held while a field gains
        // focus does not stay held.
        held_.erase(code);
        if (code == SDL_SCANCODE_E) {
            InteractUp(controls);
        }
        return;
    }
    if (key.repeat != 0) {
        // Only editing keys repeat; movement reads the held set.
        if (canvas.FocusedInput() != nullptr && code == SDL_SCANCODE_BACKSPACE) {
            canvas.Backspace();
        }
        return;
    }
    if (canvas.FocusedInput() != nullptr) {
        // Typing: the keys belong to the text field.
        if (code == SDL_SCANCODE_BACKSPACE) {
            canvas.Backspace();
        } else if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) {
            canvas.Submit();
        } else if (code == SDL_SCANCODE_ESCAPE) {
            // Escape only leaves the field here; the return below keeps it from also setting
            // leave.
            canvas.SetFocus(nullptr);
        }
        return;
    }
    // Reached only when no field has focus, so typed letters never count as movement.
    held_.insert(code);
    if (code == SDL_SCANCODE_E) {
        InteractDown();
    } else if (code == SDL_SCANCODE_ESCAPE) {
        controls.leave = true;
    } else if (code == SDL_SCANCODE_F11) {
        controls.toggleFullscreen = true;
    } else if (code == SDL_SCANCODE_TAB) {
        freed_ = !freed_; // takes effect with the next frame's scheme
    } else if (code == SDL_SCANCODE_F) {
        controls.openCarried = true;
    } else if (code == SDL_SCANCODE_G) {
        controls.throwCarried = true;
    } else if (code == SDL_SCANCODE_R) {
        controls.rotateCarried = true;
    }
}

void SdlInput::SetScreenScheme(bool screenTakesPointer, TouchInput& touches) {
    screenScheme_ = screenTakesPointer;
    ApplyCapture(touches);
}

void SdlInput::ApplyCapture(TouchInput& touches) {
    const bool capture = !screenScheme_ && !freed_;
    // Without a change nothing happens, so repeated calls neither end a press nor pull the cursor
    // back to the middle.
    if (capture == captured_) {
        return;
    }
    captured_ = capture;
    // A press made in one scheme means nothing in the other: it ends where it was.
    if (mouseDown_) {
        touches.Release(kMouseFinger, mouseAt_);
        mouseDown_ = false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
        if (!capture) {
            // The freed cursor comes back where the crosshair was.
            if (SDL_Window* window = SDL_GetMouseFocus()) {
                int w = 0;
                int h = 0;
                SDL_GetWindowSize(window, &w, &h);
                SDL_WarpMouseInWindow(window, w / 2, h / 2);
            }
        }
    }
}

void SdlInput::Mouse(const SDL_Event& event, TouchInput& touches, glm::vec2 windowSize,
                     ControlState& controls) {
    if (event.type == SDL_MOUSEWHEEL) {
        if (!captured_ && event.wheel.which != SDL_TOUCH_MOUSEID) {
            Wheel(event.wheel, touches);
        }
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        if (captured_) {
            // Added up, as several motions can arrive before the controls are read.
            controls.mouseLook +=
                glm::vec2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        } else if (mouseDown_ && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
            mouseAt_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            touches.Move(kMouseFinger, mouseAt_);
        }
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (b.button == SDL_BUTTON_LEFT) {
        // Captured, the cursor's pixel means nothing: the click is where the crosshair is.
        const glm::vec2 at =
            captured_ ? windowSize * 0.5f : glm::vec2(static_cast<float>(b.x), static_cast<float>(b.y));
        if (down) {
            mouseAt_ = at;
            mouseDown_ = true;
            touches.Press(kMouseFinger, at);
        } else if (mouseDown_) {
            mouseDown_ = false;
            // Captured motion leaves mouseAt_ alone, so the release lands exactly where the press
            // did, even if the window changed size in between.
            touches.Release(kMouseFinger, captured_ ? mouseAt_ : at);
        }
    } else if (b.button == SDL_BUTTON_RIGHT) {
        rightDown_ = down;
    }
}

void SdlInput::Wheel(const SDL_MouseWheelEvent& wheel, TouchInput& touches) const {
    float lines = wheel.preciseY;
    // A flipped wheel reports the opposite sign, so -1.5 becomes 1.5 lines.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        lines = -lines;
    }
    if (lines == 0.0f || !std::isfinite(lines)) {
        return;
    }
    touches.AddScroll(Scroll{{static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)}, lines});
}

void SdlInput::Finger(const SDL_TouchFingerEvent& finger, TouchInput& touches, glm::vec2 windowSize) {
    // SDL gives fingers as shares of the window: (0.5, 0.25) in 800 by 600 is (400, 150).
    const glm::vec2 at = glm::vec2(finger.x, finger.y) * windowSize;
    if (finger.type == SDL_FINGERDOWN) {
        // Each touch gets a new number, so a finger id that SDL reuses is not taken for the
        // earlier touch.
        const int id = nextFinger_++;
        fingers_[finger.fingerId] = id;
        touches.Press(id, at);
        return;
    }
    const auto it = fingers_.find(finger.fingerId);
    // Fingers still down when the focus was lost are no longer in the map; their later events are
    // dropped.
    if (it == fingers_.end()) {
        return;
    }
    if (finger.type == SDL_FINGERMOTION) {
        touches.Move(it->second, at);
    } else {
        touches.Release(it->second, at);
        fingers_.erase(it);
    }
}

void SdlInput::Pad(const SDL_Event& event, ControlState& controls) {
    // The first controller opened stays in use until it is removed. When added, which is a device
    // index; when removed, it is an instance id, hence the lookup below.
    if (event.type == SDL_CONTROLLERDEVICEADDED && pad_ == nullptr) {
        pad_ = SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ != nullptr &&
               event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_))) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            down ? InteractDown() : InteractUp(controls);
            break;
        case SDL_CONTROLLER_BUTTON_X:
            holdButton_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_B:
            // Or-ed in, so letting go does not undo a leave already asked for.
            controls.leave |= down;
            break;
        default:
            break;
        }
    }
}

void SdlInput::InteractDown() {
    interactDown_ = true;
    interactSeconds_ = 0.0f;
}

void SdlInput::InteractUp(ControlState& controls) {
    // A short press is a tap; a long one was a hold and ends with the release.
    if (interactDown_ && interactSeconds_ < kHoldSeconds) {
        controls.interactTap = true;
    }
    interactDown_ = false;
}

// Releases may go to another window from now on, so everything held is forgotten. An interact
// press cut off this way gives no tap.
void SdlInput::LoseFocus(TouchInput& touches) {
    touches.CancelAll();
    fingers_.clear();
    held_.clear();
    interactDown_ = false;
    holdButton_ = false;
    rightDown_ = false;
    mouseDown_ = false;
}

// Two keys for one direction count once and opposite keys cancel out. Diagonals come out longer
// than 1; EndFrame shortens them.
glm::vec2 SdlInput::KeyboardMove() const {
    glm::vec2 move{0.0f};
    move.y += Any(held_, {SDL_SCANCODE_W, SDL_SCANCODE_UP}) ? 1.0f : 0.0f;
    move.y -= Any(held_, {SDL_SCANCODE_S, SDL_SCANCODE_DOWN}) ? 1.0f : 0.0f;
    move.x += Any(held_, {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}) ? 1.0f : 0.0f;
    move.x -= Any(held_, {SDL_SCANCODE_A, SDL_SCANCODE_LEFT}) ? 1.0f : 0.0f;
    return move;
}

// SDL's y axis grows downwards, so it is negated to make up positive, as with the W key. With a
// dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The early return also keeps a
// centred stick from dividing by zero.
glm::vec2 SdlInput::Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
    if (pad_ == nullptr) {
        return glm::vec2(0.0f);
    }
    glm::vec2 v{static_cast<float>(SDL_GameControllerGetAxis(pad_, x)) / 32767.0f,
                -static_cast<float>(SDL_GameControllerGetAxis(pad_, y)) / 32767.0f};
    const float length = glm::length(v);
    if (length < kStickDeadZone) {
        return glm::vec2(0.0f);
    }
    // Rescaled past the dead zone so small pushes still start slowly.
    return v / length * std::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
}

// Runs after the frame's events. The interact timer advances only here, so a press and release
// between two calls counts as zero seconds long.
void SdlInput::EndFrame(float deltaSeconds, const Canvas& canvas, ControlState& controls) {
    const bool typing = canvas.FocusedInput() != nullptr;
    if (typing && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!typing && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
    if (interactDown_) {
        interactSeconds_ += deltaSeconds;
    }
    controls.interactHold |= holdButton_ || rightDown_ || (interactDown_ && interactSeconds_ >= kHoldSeconds);
    // Only the captured mouse's buttons mean the crosshair; a freed cursor's click is on its pixel.
    controls.primaryHeld |= captured_ && mouseDown_;
    controls.secondaryHeld |= captured_ && rightDown_;
    // Typing stops movement by keys, but the stick still works.
    glm::vec2 move = typing ? glm::vec2(0.0f) : KeyboardMove();
    move += Stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    const float length = glm::length(move);
    // Keys and stick together are capped at length 1: W plus a full push up gives 2 and is cut to
    // 1, while half a push stays 0.5.
    controls.move += length > 1.0f ? move / length : move;
    // The stick sets a turning speed, so it is multiplied by the frame's time; mouse motion is
    // already a distance and is not.
    controls.look +=
        Stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY) * kStickLookDegrees * deltaSeconds;
}

} // namespace qm
