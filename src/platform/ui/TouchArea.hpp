#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Widget.hpp"

#include <string>

namespace qm {

// An invisible region that reports a pointer pressed on it, its drag and its release, and
// keeps that pointer from reaching the world: the look-drag half of the screen, or a
// full-screen catcher behind a dialog. Nothing is drawn for it.
class TouchArea : public Widget {
public:
    explicit TouchArea(std::string name);

    Event<const PointerEvent&> OnPress;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnRelease;

    bool IsPressed() const { return pressed_; }

protected:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
    void OnDeactivated() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace qm
