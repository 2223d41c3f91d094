#include "render/VirtualFingers.hpp"

#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/TouchArea.hpp"

#include <array>
#include <glm/geometric.hpp>

namespace qm {

namespace {

const Joystick* FindIn(const Widget& widget) {
    if (!widget.ActiveSelf()) {
        return nullptr;
    }
    if (const auto* stick = dynamic_cast<const Joystick*>(&widget)) {
        return stick;
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        if (const Joystick* found = FindIn(widget.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

// A drag that wanders this far (a share of the window) starts again where it began.
constexpr float kLookWander = 0.2f;

// Places on the right half to start a look drag, tried in turn until one lies on an area
// that takes drags rather than on a panel.
constexpr std::array<glm::vec2, 6> kLookPlaces = {glm::vec2(0.75f, 0.45f), glm::vec2(0.62f, 0.2f),
                                                  glm::vec2(0.9f, 0.15f),  glm::vec2(0.62f, 0.85f),
                                                  glm::vec2(0.9f, 0.88f),  glm::vec2(0.56f, 0.5f)};

} // namespace

const Joystick* VirtualFingers::FindStick(const Canvas& canvas) {
    return FindIn(canvas);
}

std::optional<glm::vec2> VirtualFingers::LookPlace(const Canvas& canvas) {
    for (glm::vec2 share : kLookPlaces) {
        const glm::vec2 pixel = canvas.ScreenSize() * share;
        if (dynamic_cast<const TouchArea*>(canvas.HitTest(canvas.ScreenToCanvas(pixel))) != nullptr) {
            return pixel;
        }
    }
    return std::nullopt;
}

void VirtualFingers::Apply(const ControlState& controls, const Canvas& canvas, TouchInput& touches) {
    Stick(controls.move, canvas, touches);
    Look(controls.look, canvas, touches);
}

void VirtualFingers::Stick(glm::vec2 move, const Canvas& canvas, TouchInput& touches) {
    const bool wanted = glm::length(move) > 1e-3f;
    if (!wanted) {
        if (stickDown_) {
            touches.Release(kStickFinger, stickBase_);
            stickDown_ = false;
        }
        return;
    }
    const Joystick* stick = FindStick(canvas);
    if (!stickDown_) {
        // A real finger on the stick has it; the keys wait.
        if (stick == nullptr || stick->IsHeld()) {
            return;
        }
        stickBase_ = canvas.CanvasToScreen(stick->BaseCenter());
        touches.Press(kStickFinger, stickBase_);
        stickDown_ = true;
        return; // pushed from the next frame on, once the press has set the stick's centre
    }
    if (stick == nullptr) {
        return;
    }
    const float range = stick->HandleRange() * stick->WorldScale().x * canvas.ScaleFactor();
    // Window y grows downwards; forward is up the screen.
    touches.Move(kStickFinger, stickBase_ + glm::vec2(move.x, -move.y) * range);
}

void VirtualFingers::Look(glm::vec2 degrees, const Canvas& canvas, TouchInput& touches) {
    const glm::vec2 screen = canvas.ScreenSize();
    if (degrees == glm::vec2(0.0f)) {
        if (lookDown_) {
            touches.Release(kLookFinger, lookAt_);
            lookDown_ = false;
        }
        return;
    }
    if (lookDown_ && glm::length(lookAt_ - lookStart_) > kLookWander * screen.x) {
        touches.Release(kLookFinger, lookAt_);
        lookDown_ = false;
        return;
    }
    if (!lookDown_) {
        const auto place = LookPlace(canvas);
        if (!place) {
            return;
        }
        lookStart_ = *place;
        lookAt_ = lookStart_;
        touches.Press(kLookFinger, lookAt_);
        lookDown_ = true;
        return;
    }
    const glm::vec2 units = degrees / kDegreesPerUnit;
    lookAt_ += glm::vec2(units.x, -units.y) * canvas.ScaleFactor();
    touches.Move(kLookFinger, lookAt_);
}

} // namespace qm
