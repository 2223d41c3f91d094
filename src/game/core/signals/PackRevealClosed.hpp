#pragma once

namespace qm {

// The player closed the pack reveal: the hand's interaction with the opened pack is over.
struct PackRevealClosed {};

} // namespace qm
