/*
 * Converts between window pixels and canvas units, finds the widget under a point and routes
 * pointers, wheel turns and text to widgets. A press stores a capture under its pointer id; later
 * moves go to the captured widget, and the end removes the capture before the widget hears of it.
 * Widgets are remembered as a raw pointer with a life token, and the token is checked before the
 * pointer is used, because handlers may destroy widgets.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/input/TouchInput.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/WheelScrolled.hpp"

#include <glm/geometric.hpp>

namespace qm {

Canvas::Canvas(std::string name) : Widget(std::move(name)) {}

Canvas::~Canvas() = default;

void Canvas::SetScreenSize(glm::vec2 pixels) {
    screenSize_ = pixels;
    // A 1280 × 720 window gives scale 2/3 and a canvas 1920 wide; 2400 × 1080 gives scale 1 and
    // width 2400. Without a height the scale falls back to 1, which keeps the divisions by scale_
    // valid.
    scale_ = pixels.y > 0.0f ? pixels.y / kReferenceSize.y : 1.0f;
}

glm::vec2 Canvas::CanvasSize() const {
    return glm::vec2(screenSize_.x > 0.0f ? screenSize_.x / scale_ : 0.0f, kReferenceSize.y);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixels) const {
    // Flips y as well as scaling: at scale 2, pixel (400, 160) becomes (200, 1000).
    return glm::vec2(pixels.x / scale_, kReferenceSize.y - pixels.y / scale_);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    return glm::vec2(canvasPoint.x * scale_, (kReferenceSize.y - canvasPoint.y) * scale_);
}

Rect Canvas::LocalRect() const {
    return Rect{glm::vec2(0.0f), CanvasSize()};
}

// Searches depth first and returns the first match. An inactive node, or one that lets pointers
// through, hides its whole subtree from the search. A child outside its parent's rectangle can
// still be hit unless the parent clips.
Widget* Canvas::HitNode(const Widget& node, glm::vec2 point, float alpha) {
    if (!node.ActiveSelf() || !node.BlocksRaycastsSelf()) {
        return nullptr;
    }
    const bool inside = node.ContainsPoint(point);
    if (node.ClipsChildren() && !inside) {
        return nullptr;
    }
    alpha *= node.RaycastAlphaFactor();
    // Counts down because later siblings lie on top; children are tried before the node itself.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (Widget* hit = HitNode(node.Child(i), point, alpha)) {
            return hit;
        }
    }
    // The factors of the ancestors multiply, so a single 0 on the way down makes the widget
    // unhittable. The node's own colour alpha counts here but is not handed to its children as
    // such.
    if (node.RaycastTarget() && inside && alpha * node.Color().w > 0.0f) {
        return const_cast<Widget*>(&node);
    }
    return nullptr;
}

Widget* Canvas::HitTest(glm::vec2 canvasPoint) const {
    return HitNode(*this, canvasPoint, 1.0f);
}

Widget* Canvas::PointerTargetAt(glm::vec2 canvasPoint) const {
    return PointerHandlerFor(HitTest(canvasPoint));
}

bool Canvas::Pointer(int pointerId, TouchPhase phase, glm::vec2 screenPosition) {
    const PointerEvent event = MakeEvent(pointerId, screenPosition);
    const auto it = captures_.find(pointerId);
    // Read before the switch, so an ending touch still counts as taken after Lift has erased its
    // capture.
    bool taken = it != captures_.end();
    switch (phase) {
    case TouchPhase::Began:
        // A second Began without an end first cancels the old press, so its widget is released
        // without a click.
        if (taken) {
            Lift(pointerId, event, true);
        }
        Press(event);
        taken = captures_.count(pointerId) > 0;
        break;
    case TouchPhase::Moved:
        if (taken) {
            Drag(it->second, event);
        }
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (taken) {
            Lift(pointerId, event, phase == TouchPhase::Canceled);
        }
        break;
    }
    if (taken) {
        consumed_.insert(pointerId);
    }
    return taken;
}

void Canvas::DispatchTouches(const TouchInput& input) {
    consumed_.clear();
    for (const Touch& touch : input.Touches()) {
        Pointer(touch.fingerId, touch.phase, touch.position);
    }
    for (const Scroll& scroll : input.Scrolls()) {
        Wheel(scroll);
    }
}

void Canvas::Wheel(const Scroll& scroll) const {
    // The innermost list around what the pointer is over scrolls; a wheel over anything else
    // (a plain panel, the world) does nothing.
    for (Widget* w = HitTest(ScreenToCanvas(scroll.position)); w != nullptr; w = w->Parent()) {
        if (auto* list = dynamic_cast<WheelScrolled*>(w)) {
            list->ScrollByWheel(scroll.lines);
            return;
        }
    }
}

Widget* Canvas::CapturedBy(int pointerId) const {
    const auto it = captures_.find(pointerId);
    return it == captures_.end() ? nullptr : Live(it->second);
}

PointerEvent Canvas::MakeEvent(int pointerId, glm::vec2 screenPosition) const {
    return PointerEvent{pointerId, screenPosition, ScreenToCanvas(screenPosition)};
}

void Canvas::Press(const PointerEvent& event) {
    Widget* hit = HitTest(event.position);
    TextInput* focused = FocusedInput();
    if (focused != nullptr && !focused->IsSelfOrAncestorOf(hit)) {
        focused->Unfocus();
    }
    if (hit == nullptr) {
        return;
    }
    Widget* handler = PointerHandlerFor(hit);
    // A hit with no handler is captured too, with a null widget: the press is then consumed and
    // does not reach the world. The capture is stored before OnPointerDown, so the handler already
    // finds it.
    Capture capture{handler, handler != nullptr ? handler->LifeToken() : std::weak_ptr<void>(), event};
    captures_[event.pointerId] = capture;
    if (handler != nullptr) {
        handler->OnPointerDown(event);
    }
}

void Canvas::Drag(Capture& capture, const PointerEvent& event) {
    Widget* widget = Live(capture);
    if (widget == nullptr) {
        return;
    }
    // With a threshold of 12, a press at (100, 100) moved to (100, 115) has gone 15 units and
    // passes to the nearest ancestor that handles drags. The old widget is released as not over,
    // and the new one receives the original press position. Live is asked again afterwards because
    // either call may have destroyed or hidden the new widget.
    if (!widget->HandlesDrag() && glm::distance(event.position, capture.press.position) > dragThreshold_) {
        if (Widget* above = DragHandlerAbove(widget)) {
            const PointerEvent press = capture.press;
            capture.widget = above;
            capture.token = above->LifeToken();
            widget->OnPointerUp(event, false);
            above->OnPointerDown(press);
            widget = Live(capture);
        }
    }
    if (widget != nullptr) {
        widget->OnPointerDrag(event);
    }
}

void Canvas::Lift(int pointerId, const PointerEvent& event, bool canceled) {
    // Copied and erased before the callback, so a handler already sees the pointer as free.
    const Capture capture = captures_[pointerId];
    captures_.erase(pointerId);
    Widget* widget = Live(capture);
    if (widget == nullptr) {
        return;
    }
    const bool over = !canceled && widget->IsSelfOrAncestorOf(HitTest(event.position));
    widget->OnPointerUp(event, over);
}

Widget* Canvas::Live(const Capture& capture) {
    // The token has to be tested before ActiveInHierarchy, which would otherwise be called on a
    // destroyed widget.
    if (capture.widget == nullptr || capture.token.expired() || !capture.widget->ActiveInHierarchy()) {
        return nullptr;
    }
    return capture.widget;
}

Widget* Canvas::PointerHandlerFor(Widget* hit) {
    for (Widget* w = hit; w != nullptr; w = w->Parent()) {
        if (w->HandlesPointer()) {
            return w;
        }
    }
    return nullptr;
}

Widget* Canvas::DragHandlerAbove(Widget* widget) {
    for (Widget* w = widget->Parent(); w != nullptr; w = w->Parent()) {
        if (w->HandlesDrag()) {
            return w;
        }
    }
    return nullptr;
}

TextInput* Canvas::FocusedInput() const {
    return focusedToken_.expired() ? nullptr : focused_;
}

void Canvas::SetFocus(TextInput* input) {
    TextInput* previous = FocusedInput();
    if (previous == input) {
        return;
    }
    // The new input is recorded before the old one loses focus, so a nested SetFocus for the same
    // input returns at once.
    focused_ = input;
    focusedToken_ = input != nullptr ? input->LifeToken() : std::weak_ptr<void>();
    if (previous != nullptr) {
        previous->Unfocus();
    }
    if (input != nullptr) {
        input->Focus();
        if (!input->IsFocused()) { // inactive or not interactable
            focused_ = nullptr;
            focusedToken_.reset();
        }
    }
}

void Canvas::InsertText(std::string_view utf8) {
    if (TextInput* input = FocusedInput()) {
        input->InsertText(utf8);
    }
}

void Canvas::Backspace() {
    if (TextInput* input = FocusedInput()) {
        input->Backspace();
    }
}

void Canvas::Submit() {
    if (TextInput* input = FocusedInput()) {
        input->Submit();
    }
}

} // namespace qm
