#pragma once

#include "app/CommandLine.hpp"

namespace qm {

// `quillmere packs`: opens the asked packs headless with the game's own draw into a fresh
// collection and prints what came out, to check the chance table against play. Returns the exit code.
int RunPacks(const CommandLine& options);

} // namespace qm
