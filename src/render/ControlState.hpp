#pragma once

#include <glm/vec2.hpp>

namespace qm {

// What the keys, mouse buttons and gamepad ask of the game this frame, beside the touches.
struct ControlState {
    glm::vec2 move{0.0f}; // x to the right, y forward; never longer than 1
    glm::vec2 look{0.0f}; // degrees this frame: x turns right, y looks up
    // Pixels the captured mouse moved this frame (x right, y down, as the window reports them);
    // the game turns the view by them times the mouse sensitivity of the settings.
    glm::vec2 mouseLook{0.0f};
    bool interactTap = false;
    // True every frame the interact control is held past the hold time (or a hold button is down).
    bool interactHold = false;
    bool leave = false; // leave the current mode
    bool toggleFullscreen = false;
    // The mouse's buttons while the cursor is captured, true every frame they are down: what
    // the player carries uses them (the left one stocks or sets down, the right one takes or turns).
    bool primaryHeld = false;
    bool secondaryHeld = false;
    // Keys pressed this frame for what is carried: open or close the box, throw it or the piece,
    // turn the piece.
    bool openCarried = false;
    bool throwCarried = false;
    bool rotateCarried = false;

    // Clears what lasts only the frame it happened in.
    void BeginFrame() {
        move = glm::vec2(0.0f);
        look = glm::vec2(0.0f);
        mouseLook = glm::vec2(0.0f);
        interactTap = false;
        interactHold = false;
        leave = false;
        toggleFullscreen = false;
        primaryHeld = false;
        secondaryHeld = false;
        openCarried = false;
        throwCarried = false;
        rotateCarried = false;
    }
};

} // namespace qm
