/*
 * Turns pointer positions and assigned numbers into a value within a range. Each change passes
 * through Apply, which constrains the value, stores it and raises the event if asked. Changing the
 * range or the whole-number mode sends the current value through the same path.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

Slider::Slider(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
    SetColor(glm::vec4(0.2f, 0.25f, 0.32f, 1.0f));
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Apply(value_, true);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

float Slider::Constrain(float value) const {
    if (std::isnan(value)) {
        return min_;
    }
    value = std::clamp(value, min_, max_);
    // In a range of 0.5 to 3.7, the value 3.7 rounds to 4 and is brought back to 3. The inner max
    // keeps the bounds ordered, as clamp requires, when no whole number lies between the ends.
    if (wholeNumbers_) {
        // Rounding may step just outside a range with fractional ends.
        value = std::clamp(std::round(value), std::ceil(min_), std::max(std::ceil(min_), std::floor(max_)));
    }
    return value;
}

void Slider::Apply(float value, bool notify) {
    const float constrained = Constrain(value);
    if (constrained == value_) {
        return;
    }
    value_ = constrained;
    if (notify) {
        OnValueChanged.Raise(value_);
    }
}

void Slider::FollowPointer(glm::vec2 canvasPoint) {
    const Rect rect = ScreenRect();
    const float width = rect.Size().x;
    SetNormalizedValue(width > 0.0f ? (canvasPoint.x - rect.min.x) / width : 0.0f);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // A refused press leaves dragging_ false, so the drags that follow it are ignored too.
    if (!IsInteractable()) {
        return;
    }
    dragging_ = true;
    FollowPointer(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    if (dragging_ && IsInteractable()) {
        FollowPointer(event.position);
    }
}

void Slider::OnPointerUp(const PointerEvent& /*event*/, bool /*releasedOver*/) {
    dragging_ = false;
}

} // namespace qm
