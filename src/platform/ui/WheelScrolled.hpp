#pragma once

namespace qm {

// A widget the mouse wheel scrolls when the pointer is over it (or over something inside it).
class WheelScrolled {
public:
    // One turn of the wheel: lines > 0 scroll towards the top.
    virtual void ScrollByWheel(float lines) = 0;

protected:
    ~WheelScrolled() = default;
};

} // namespace qm
