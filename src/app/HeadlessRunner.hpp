#pragma once

#include "app/CommandLine.hpp"

namespace qm {

// Runs the store without a window: builds the scene, runs the fixed-step loop for the asked
// game time, saves and prints a one-line summary; in between it tells what a player would see
// (toasts, money, the sign, a line per hour of the clock with the day's sales). Returns the process
// exit code.
int RunHeadless(const CommandLine& options);

} // namespace qm
