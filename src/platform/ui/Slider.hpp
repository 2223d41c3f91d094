#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Widget.hpp"

#include <string>

namespace qm {

// A horizontal slider from MinValue (left end) to MaxValue (right end). Pressing it jumps the
// value to the pointer and dragging follows the pointer. OnValueChanged is raised only when
// the value really changes.
class Slider : public Widget {
public:
    explicit Slider(std::string name);

    Event<float> OnValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // A maximum below the minimum is raised to it. A value outside the new range moves to the
    // nearest end, and that change is reported.
    void SetRange(float min, float max);
    void SetMinValue(float min) { SetRange(min, max_); }
    void SetMaxValue(float max) { SetRange(min_, max); }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    void SetValue(float value) { Apply(value, true); }
    void SetValueWithoutNotify(float value) { Apply(value, false); }
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }
    bool Dragging() const { return dragging_; }

    glm::vec4 FillColor() const { return fillColor_; }
    void SetFillColor(glm::vec4 color) { fillColor_ = color; }
    glm::vec4 HandleColor() const { return handleColor_; }
    void SetHandleColor(glm::vec4 color) { handleColor_ = color; }

protected:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
    void OnDeactivated() override { dragging_ = false; }

private:
    float Constrain(float value) const;
    void Apply(float value, bool notify);
    void FollowPointer(glm::vec2 canvasPoint);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    bool dragging_ = false;
    glm::vec4 fillColor_{0.086f, 0.529f, 0.980f, 1.0f};
    glm::vec4 handleColor_{1.0f};
};

} // namespace qm
