#pragma once

#include "game/core/AudioName.hpp"

#include <glm/glm.hpp>
#include <optional>

namespace qm {

// A sound cue wanted by any subsystem; the sound controller plays it. Without a position it is
// heard flat, with one it is heard from there.
struct CueRequested {
    AudioName cue = AudioName::ButtonClick;
    std::optional<glm::vec3> at;
};

} // namespace qm
