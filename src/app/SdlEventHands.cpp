#include "app/SdlEventHands.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Widget.hpp"

#include <array>
#include <cstring>
#include <glm/vec4.hpp>

namespace qm {

namespace {

// A drag that would leave this part of the window (shares: left, top, right, bottom) is lifted
// and begun again, so it stays on the look area of the right half.
constexpr glm::vec4 kDragBox{0.52f, 0.08f, 0.98f, 0.92f};

// Places on the right half to begin a look drag, tried in turn until one lies on the look area.
constexpr std::array<glm::vec2, 4> kDragPlaces = {glm::vec2(0.75f, 0.45f), glm::vec2(0.62f, 0.25f),
                                                  glm::vec2(0.9f, 0.2f), glm::vec2(0.62f, 0.8f)};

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
    event.motion.xrel = static_cast<Sint32>(rel.x);
    event.motion.yrel = static_cast<Sint32>(rel.y);
    pointer_ = at;
    Push(event);
}

void SdlEventHands::ButtonDown(glm::vec2 pixel) {
    StopTurning();
    // The pointer goes there first, as a hand moves the mouse before it clicks.
    Motion(pixel, pixel - pointer_, false);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = window_;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(pixel.x);
    event.button.y = static_cast<Sint32>(pixel.y);
    held_ = true;
    Push(event);
}

void SdlEventHands::ButtonUp(glm::vec2 pixel) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.windowID = window_;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(pixel.x);
    event.button.y = static_cast<Sint32>(pixel.y);
    held_ = false;
    pointer_ = pixel;
    Push(event);
}

void SdlEventHands::Wheel(int steps, glm::vec2 pixel) {
    Motion(pixel, pixel - pointer_, held_);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = window_;
    event.wheel.y = steps;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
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
    std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
    Push(event);
}

bool SdlEventHands::Turn(glm::vec2 pixels, const Canvas& canvas, const Widget* lookArea) {
    if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
        Motion(Centre(), pixels, held_);
        return true;
    }
    const glm::vec2 next = (pointer_ + pixels) / size_;
    if (dragging_ &&
        (next.x < kDragBox.x || next.x > kDragBox.z || next.y < kDragBox.y || next.y > kDragBox.w)) {
        StopTurning();
        return false;
    }
    if (!dragging_) {
        for (glm::vec2 share : kDragPlaces) {
            const glm::vec2 at = size_ * share;
            if (lookArea == nullptr || canvas.PointerTargetAt(canvas.ScreenToCanvas(at)) == lookArea) {
                ButtonDown(at);
                dragging_ = true;
                return false;
            }
        }
        return false;
    }
    Motion(pointer_ + pixels, pixels, true);
    return true;
}

void SdlEventHands::StopTurning() {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    ButtonUp(pointer_);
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
    const Widget* target = canvas.PointerTargetAt(centre);
    if (target == &widget) {
        return {};
    }
    return "a press on '" + widget.Name() + "' goes to " +
           (target == nullptr ? std::string("the world") : "'" + target->Name() + "'");
}

} // namespace qm
