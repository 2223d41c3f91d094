#pragma once

namespace qm {

class BoxInteraction;
class FurnitureInteraction;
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
    // What is carried takes the carrying controls first (ApplyCarry).
    void ApplyInteract(const ControlState& controls);
    // The mouse's buttons and the carrying keys work what is carried through the calls its
    // on-screen controls make, so the rules and the repeat are the same whatever presses them.
    // A box: the left button held is the held Place control while it aims at a slot, the right
    // one the held Take control; F opens or closes it, G throws it. A piece being moved: a left
    // click sets it down, a right click or R turns it, G throws it.
    void ApplyCarry(const ControlState& controls);

private:
    struct Edges {
        bool primaryDown = false;
        bool primaryUp = false;
        bool secondaryDown = false;
        bool secondaryUp = false;
    };
    Edges TakeEdges(const ControlState& controls);
    void CarryBox(BoxInteraction& unit, const ControlState& controls, const Edges& edges);
    void MovePiece(FurnitureInteraction& unit, const ControlState& controls, const Edges& edges) const;

    bool holdSent_ = false; // the held interact key has already given its hold use
    // The mouse's buttons the frame before; a press that began before the carrying did (the
    // hold that lifted the piece) is no click in the mode.
    bool primaryWas_ = false;
    bool secondaryWas_ = false;
    // The place or take repeat this mouse started, so its release ends only its own repeat.
    bool mousePlacing_ = false;
    bool mouseTaking_ = false;
};

} // namespace qm
