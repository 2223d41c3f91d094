#pragma once

#include "app/CommandLine.hpp"

namespace qm {

// What RunWindowed returns when no window could be opened here (no display, no OpenGL 3.3),
// so the caller can run headless instead.
inline constexpr int kWindowUnavailable = -1;

// Runs the store in a window until the player closes it, or for the asked frames (then
// writes the screenshot or prints the frame times); saves on the way out. Returns the exit
// code, or kWindowUnavailable.
int RunWindowed(const CommandLine& options);

} // namespace qm
