#pragma once

#include "app/CommandLine.hpp"

namespace qm {

// `quillmere sim`: the store plays itself headless for the asked days, one line per settled
// day and the state hash at the end, an HTML report when asked. Returns the exit code.
int RunSim(const CommandLine& options);

} // namespace qm
