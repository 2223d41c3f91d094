#pragma once

#include "game/core/AudioName.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/core/signals/ToastRequested.hpp"
#include "platform/Scene.hpp"

#include <string>

namespace qm {

// Short forms for the two signals nearly every subsystem raises.
inline void Cue(Scene& scene, AudioName cue) { scene.Signals().Raise(CueRequested{cue, std::nullopt}); }
inline void CueAt(Scene& scene, AudioName cue, const glm::vec3& at) { scene.Signals().Raise(CueRequested{cue, at}); }
inline void Toast(Scene& scene, const std::string& text, const glm::vec4& color) {
    scene.Signals().Raise(ToastRequested{text, color});
}

} // namespace qm
