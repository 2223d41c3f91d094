#pragma once

namespace qm {

class Canvas;
class InteractionController;
class MovementUI;

// Which way a mouse plays right now, decided in this one place for the window and the overlay.
//
// Walking (false): the player walks and looks; a mouse turns the view with the cursor held
// captured, and its click uses what the crosshair is on. This holds with no mode running and
// while something is carried (a box, a piece of furniture being moved), where the player still
// walks and aims with the view, and the captured mouse's buttons work what is carried (stock and
// take, set down and turn) as its on-screen controls do.
//
// A screen (true): the canvas shows a screen the player clicks, so the cursor is free and a click
// lands where it is. That is so while a mode other than carrying runs (the PC, the counter, the
// price screen), while a mode has put the movement layer away, and while a panel covers the
// middle of the screen (the loading screen, the day summary, a pack's reveal, a dialog). The
// first-start key card stands to the right and leaves the middle free.
class InputScheme {
public:
    static bool ScreenTakesPointer(const InteractionController* dispatcher, const MovementUI* movement,
                                   const Canvas& canvas);

private:
    static bool CarryingModeOnly(const InteractionController& dispatcher);
    static bool CentreCovered(const MovementUI* movement, const Canvas& canvas);
};

} // namespace qm
