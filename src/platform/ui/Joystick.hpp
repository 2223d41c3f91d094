#pragma once

#include "platform/ui/Widget.hpp"

#include <string>

namespace qm {

// An on-screen stick. A fixed stick is the round area in the middle of its rectangle and only
// a press inside that circle grabs it; a floating stick can be grabbed anywhere in its
// rectangle and centres itself where the finger lands. Direction() is the handle's offset
// over the handle range, never longer than 1, with y up; it is zero while released.
class Joystick : public Widget {
public:
    explicit Joystick(std::string name);

    glm::vec2 Direction() const { return direction_; }
    bool IsHeld() const { return held_; }
    // Lets go as if the finger had lifted (used when the stick is hidden).
    void Release();

    bool Floating() const { return floating_; }
    void SetFloating(bool floating) { floating_ = floating; }
    // How far the handle travels, in local units; 0 means half the rectangle's smaller side.
    float HandleRange() const;
    void SetHandleRange(float range) { handleRange_ = range; }

    // Where the renderer draws the base and the handle, in canvas units.
    glm::vec2 BaseCenter() const;
    glm::vec2 HandleCenter() const;

    bool ContainsPoint(glm::vec2 canvasPoint) const override;

protected:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
    void OnDeactivated() override { Release(); }

private:
    float CanvasRange() const;
    void Follow(glm::vec2 canvasPoint);

    bool floating_ = false;
    float handleRange_ = 0.0f;
    bool held_ = false;
    glm::vec2 base_{0.0f}; // canvas units, while held
    glm::vec2 direction_{0.0f};
};

} // namespace qm
