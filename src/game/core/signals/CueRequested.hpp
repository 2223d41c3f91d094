#pragma once

#include "game/core/AudioName.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

namespace qm {

// A sound cue wanted by any subsystem; the sound controller plays it. Without a position it is
// heard flat, with one it is heard from there. With a followed object (its scene id) it is heard
// from that object and moves with it, like the money flying into the drawer; an object already
// gone is heard from `at` if given, else flat.
struct CueRequested {
    AudioName cue = AudioName::ButtonClick;
    std::optional<glm::vec3> at;
    std::optional<std::uint64_t> follow;
};

} // namespace qm
