#pragma once

#include "game/core/AudioName.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/core/signals/ToastRequested.hpp"
#include "platform/Scene.hpp"

#include <string>

namespace qm {

// Short forms for the two signals nearly every subsystem raises.
inline void Cue(Scene& scene, AudioName cue) {
    scene.Signals().Raise(CueRequested{cue, std::nullopt, std::nullopt});
}
inline void CueAt(Scene& scene, AudioName cue, const glm::vec3& at) {
    scene.Signals().Raise(CueRequested{cue, at, std::nullopt});
}
// Heard from the object and moving with it while it plays.
inline void CueFollowing(Scene& scene, AudioName cue, const GameObject& object) {
    scene.Signals().Raise(CueRequested{cue, std::nullopt, object.Id()});
}
inline void Toast(Scene& scene, const std::string& text, const glm::vec4& color) {
    scene.Signals().Raise(ToastRequested{text, color});
}

} // namespace qm
