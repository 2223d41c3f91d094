/*
 * Builds SDL mouse, wheel, key and text events for one window and pushes them into SDL's queue,
 * where the game's own input picks them up. Each event carries the window id given to SetWindow,
 * so that call comes first. Moves, clicks and wheel steps share a remembered pointer position,
 * from which relative motion is worked out, and the held state of the left button. Capture of the
 * cursor is switched by Tab presses, spaced by a counter that BeginFrame takes down; Turn and
 * FreeCursor wait on the two opposite sides of that switch.
 */
#include "app/SdlEventHands.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Widget.hpp"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

// Frames a Tab is given to free or capture the cursor before another is pressed.
constexpr int kTabFrames = 3;

} // namespace

void SdlEventHands::SetWindow(Uint32 windowID, glm::vec2 size) {
    window_ = windowID;
    size_ = size;
}

void SdlEventHands::Push(SDL_Event& event) {
    SDL_PushEvent(&event);
}

void SdlEventHands::Motion(glm::vec2 at, glm::vec2 rel, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window_;
    event.motion.which = 0;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
    // The casts drop fractions, so a move of 2.9 pixels is sent as 2, while pointer_ below keeps
    // the unrounded position for working out the next move.
    event.motion.xrel = static_cast<Sint32>(rel.x);
    event.motion.yrel = static_cast<Sint32>(rel.y);
    pointer_ = at;
    Push(event);
}

void SdlEventHands::ButtonDown(glm::vec2 pixel) {
    // The pointer goes there first, as a hand moves the mouse before it clicks.
    Motion(pixel, pixel - pointer_, false);
    LeftButton(pixel, true);
}

void SdlEventHands::ButtonUp(glm::vec2 pixel) {
    LeftButton(pixel, false);
    pointer_ = pixel;
}

void SdlEventHands::LeftButton(glm::vec2 pixel, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window_;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(pixel.x);
    event.button.y = static_cast<Sint32>(pixel.y);
    held_ = down;
    Push(event);
}

void SdlEventHands::Wheel(int steps, glm::vec2 pixel) {
    // Unlike ButtonDown, this passes held_ on, so scrolling in the middle of a drag does not
    // report the button as up.
    Motion(pixel, pixel - pointer_, held_);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = window_;
    event.wheel.y = steps;
    event.wheel.preciseY = static_cast<float>(steps);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = static_cast<Sint32>(pixel.x);
    event.wheel.mouseY = static_cast<Sint32>(pixel.y);
    Push(event);
}

void SdlEventHands::Key(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = window_;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = 0;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    Push(event);
}

void SdlEventHands::Text(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_;
    // The event was zeroed and the last byte is left alone, so the text stays terminated; whatever
    // does not fit in the field is cut off.
    std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
    Push(event);
}

void SdlEventHands::BeginFrame() {
    tabWait_ = std::max(0, tabWait_ - 1);
}

bool SdlEventHands::Captured() {
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

void SdlEventHands::ToggleCapture() {
    // Tab frees the captured cursor and captures it again; one press is let take effect first.
    if (tabWait_ > 0) {
        return;
    }
    Key(SDL_SCANCODE_TAB, true);
    Key(SDL_SCANCODE_TAB, false);
    // BeginFrame takes this down from 3 to 2, 1 and 0, so a Tab sent in frame 10 allows the next
    // one in frame 13.
    tabWait_ = kTabFrames;
}

bool SdlEventHands::Turn(glm::vec2 pixels) {
    if (!Captured()) {
        ToggleCapture();
        return false;
    }
    Motion(Centre(), pixels, held_);
    return true;
}

bool SdlEventHands::FreeCursor() {
    if (!Captured()) {
        // An uncaptured cursor may still have a capturing Tab on its way from Turn, so it counts
        // as free only when the wait has run out.
        return tabWait_ == 0;
    }
    ToggleCapture();
    return false;
}

glm::vec2 SdlEventHands::PixelOf(const Widget& widget, const Canvas& canvas) {
    return canvas.CanvasToScreen(widget.ScreenRect().Center());
}

std::string SdlEventHands::WhyUnreachable(const Widget& widget, const Canvas& canvas) {
    if (!widget.ActiveInHierarchy()) {
        return "'" + widget.Name() + "' is not shown";
    }
    const glm::vec2 centre = widget.ScreenRect().Center();
    const glm::vec2 size = canvas.CanvasSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > size.x || centre.y > size.y) {
        return "'" + widget.Name() + "' lies off the screen";
    }
    // The hit test must return this very widget; a child or an overlay at its centre counts as
    // taking the press instead.
    const Widget* target = canvas.PointerTargetAt(centre);
    if (target == &widget) {
        return {};
    }
    return "a press on '" + widget.Name() + "' goes to " +
           (target == nullptr ? std::string("the world") : "'" + target->Name() + "'");
}

} // namespace qm
