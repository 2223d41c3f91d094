/*
 * Advances the silent audio backend in late update by the unscaled frame time, ignoring the dt it
 * is passed, so time scaling does not affect it.
 */
#include "game/scene/SilentAudioClock.hpp"

#include "platform/Scene.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

namespace qm {

void SilentAudioClock::LateUpdate(float /*dt*/) {
    backend_.Advance(GetScene().GetTime().unscaledDeltaTime);
}

} // namespace qm
