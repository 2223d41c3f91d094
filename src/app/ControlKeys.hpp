#pragma once

namespace qm {

struct ControlState;

// What the keys and buttons of a frame ask of the dispatcher, as the window applies them and as a
// replay must apply them again, in the same places of the frame.
class ControlKeys {
public:
    // The captured mouse's movement turns the view (by the mouse sensitivity).
    void ApplyMouseLook(const ControlState& controls) const;
    // Escape leaves the running mode through its own way out.
    void ApplyLeave(const ControlState& controls) const;
    // The interact key works like the on-screen interact control: a quick press is a tap (and
    // the tap use of a tap-or-hold object), keeping it down past the hold time is the hold use.
    void ApplyInteract(const ControlState& controls);

private:
    bool holdSent_ = false; // the held interact key has already given its hold use
};

} // namespace qm
