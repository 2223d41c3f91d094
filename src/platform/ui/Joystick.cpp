/*
 * Turns a held pointer into a direction of length 0 to 1. Press and drag both go through Follow,
 * which measures from BaseCenter in canvas units; release and hiding reset the direction.
 */
#include "platform/ui/Joystick.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace qm {

Joystick::Joystick(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

void Joystick::Release() {
    held_ = false;
    direction_ = glm::vec2(0.0f);
}

float Joystick::HandleRange() const {
    if (handleRange_ > 0.0f) {
        return handleRange_;
    }
    const glm::vec2 size = LocalRect().Size();
    return 0.5f * std::min(size.x, size.y);
}

float Joystick::CanvasRange() const {
    // Local units become canvas units here, using the x scale for both axes.
    return HandleRange() * WorldScale().x;
}

glm::vec2 Joystick::BaseCenter() const {
    return held_ && floating_ ? base_ : ScreenRect().Center();
}

glm::vec2 Joystick::HandleCenter() const {
    return BaseCenter() + direction_ * CanvasRange();
}

bool Joystick::ContainsPoint(glm::vec2 canvasPoint) const {
    if (floating_) {
        return Widget::ContainsPoint(canvasPoint);
    }
    const Rect rect = ScreenRect();
    const float radius = 0.5f * std::min(rect.Size().x, rect.Size().y);
    return glm::distance(canvasPoint, rect.Center()) <= radius;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!GroupsAllowInteraction()) {
        return;
    }
    held_ = true;
    // held_ and base_ must be set before Follow, which reads them through BaseCenter. A floating
    // stick therefore starts at zero, while a fixed one deflects at once if pressed off centre.
    base_ = event.position;
    Follow(event.position);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (held_) {
        Follow(event.position);
    }
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/, bool /*releasedOver*/) {
    Release();
}

void Joystick::Follow(glm::vec2 canvasPoint) {
    const float range = CanvasRange();
    if (range <= 0.0f) {
        direction_ = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 offset = (canvasPoint - BaseCenter()) / range;
    const float length = glm::length(offset);
    // Only longer offsets are shortened: at range 100, (150, 200) becomes (1.5, 2) with length
    // 2.5, and so (0.6, 0.8).
    direction_ = length > 1.0f ? offset / length : offset;
}

} // namespace qm
