#pragma once

#include <cstdint>

namespace qm {

class Scene;

// The fingerprint a replay's check lines hold: the store's state hash and, beside it, where the
// player stands and looks. The state hash alone does not see the player walk, and a replay
// that walks elsewhere will sooner or later tap something else; this way it is caught at the
// first check after it strays.
std::uint64_t ReplayCheck(Scene& scene);

} // namespace qm
