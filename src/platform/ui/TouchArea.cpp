/*
 * Turns pointer callbacks into press, drag and release events, with pressed_ letting drags and
 * releases through only after an accepted press.
 */
#include "platform/ui/TouchArea.hpp"

#include <utility>

namespace qm {

TouchArea::TouchArea(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

void TouchArea::OnPointerDown(const PointerEvent& event) {
    if (!GroupsAllowInteraction()) {
        return;
    }
    pressed_ = true;
    OnPress.Raise(event);
}

void TouchArea::OnPointerDrag(const PointerEvent& event) {
    if (pressed_) {
        OnDrag.Raise(event);
    }
}

void TouchArea::OnPointerUp(const PointerEvent& event, bool /*releasedOver*/) {
    if (!pressed_) {
        return;
    }
    // Cleared before raising, so handlers already see IsPressed() as false.
    pressed_ = false;
    OnRelease.Raise(event);
}

} // namespace qm
