#pragma once

namespace qm {

// The loading screen (and the consent screen after it, if any) has closed for good: the game is
// ready to play and the clock sets the first morning. Raised once per start of the game.
struct LoadingScreenClosed {};

} // namespace qm
