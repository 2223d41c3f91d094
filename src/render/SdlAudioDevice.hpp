#pragma once

#include "render/AudioMixer.hpp"

#include <SDL.h>
#include <memory>
#include <string>

namespace qm {

// An SDL audio device that plays what the mixer makes. Without a sound card, run with
// SDL_AUDIODRIVER=dummy.
class SdlAudioDevice {
public:
    // Null with the reason when no device opens.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice();

    AudioMixer& Mixer() { return *mixer_; }
    std::string Describe() const;

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
};

} // namespace qm
