#pragma once

#include "platform/input/Touch.hpp"
#include "platform/ui/Widget.hpp"

#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace qm {

class TouchInput;
class TextInput;

// The root of a widget tree. Screens are authored on a 1920 × 1080 reference canvas; the
// canvas always keeps the reference height and scales uniformly to the window's height
// ("match height"). A wider window therefore shows a wider canvas (1080 units tall, more than
// 1920 wide) and a narrower one a narrower canvas, so widgets anchored to an edge stay on that
// edge and nothing is stretched. Canvas units have their origin at the bottom-left and y up;
// window pixels have their origin at the top-left and y down.
class Canvas : public Widget {
public:
    static constexpr glm::vec2 kReferenceSize{1920.0f, 1080.0f};

    explicit Canvas(std::string name = "Canvas");
    ~Canvas() override;

    void SetScreenSize(glm::vec2 pixels);
    void SetScreenSize(float width, float height) { SetScreenSize(glm::vec2(width, height)); }
    glm::vec2 ScreenSize() const { return screenSize_; }
    // Window pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    // The canvas extent in canvas units: the reference height, the width the window allows.
    glm::vec2 CanvasSize() const;
    glm::vec2 ScreenToCanvas(glm::vec2 pixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    Rect LocalRect() const override;

    // The top-most widget under the point that takes pointers: active, a raycast target, not
    // faded out (a blocking fade group keeps its subtree hit while faded) and not under a
    // fade group that lets pointers through. Later siblings and deeper children win.
    Widget* HitTest(glm::vec2 canvasPoint) const;
    // The widget that a press at the point would go to (the hit widget or the nearest ancestor
    // that handles pointers), or null when the press would reach the world.
    Widget* PointerTargetAt(glm::vec2 canvasPoint) const;

    // Routes one pointer step and tells whether the widgets took it (the rest goes to the
    // world). A press on a widget keeps the pointer until it ends, wherever it moves.
    bool Pointer(int pointerId, TouchPhase phase, glm::vec2 screenPosition);
    // Routes every touch of the frame, and every turn of the wheel to the list under it (the
    // innermost WheelScrolled around the widget hit);
    // Consumed then tells which touches the widgets took.
    void DispatchTouches(const TouchInput& input);
    bool Consumed(int pointerId) const { return consumed_.count(pointerId) > 0; }
    // The widget that holds a pressed pointer, or null.
    Widget* CapturedBy(int pointerId) const;
    // A pointer that moves farther than this (canvas units) from where it was pressed stops
    // being a press on a button and becomes a drag of the list around it.
    void SetDragThreshold(float units) { dragThreshold_ = units; }

    // Keyboard text goes to the focused text input.
    TextInput* FocusedInput() const;
    void SetFocus(TextInput* input);
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

private:
    struct Capture {
        Widget* widget = nullptr; // null for a press on a widget that takes no pointers
        std::weak_ptr<void> token;
        PointerEvent press;
    };

    PointerEvent MakeEvent(int pointerId, glm::vec2 screenPosition) const;
    void Press(const PointerEvent& event);
    void Drag(Capture& capture, const PointerEvent& event);
    void Lift(int pointerId, const PointerEvent& event, bool canceled);
    static Widget* Live(const Capture& capture);
    static Widget* HitNode(const Widget& node, glm::vec2 point, float alpha);
    static Widget* PointerHandlerFor(Widget* hit);
    void Wheel(const Scroll& scroll) const;
    static Widget* DragHandlerAbove(Widget* widget);

    glm::vec2 screenSize_ = kReferenceSize;
    float scale_ = 1.0f;
    float dragThreshold_ = 12.0f;
    std::map<int, Capture> captures_;
    std::set<int> consumed_;
    TextInput* focused_ = nullptr;
    std::weak_ptr<void> focusedToken_;
};

} // namespace qm
