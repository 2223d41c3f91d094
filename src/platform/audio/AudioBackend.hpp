#pragma once

#include "platform/audio/AudioClip.hpp"

#include <glm/vec3.hpp>

namespace qm {

using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

// What the game needs from a sound device. A voice is one player: it has its own clip (played
// once or looped), can overlap any number of one-shots, and has a volume, a mute switch and,
// when spatial, a place in the world heard from the listener. Clips must outlive their playing.
class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Starts the clip from its beginning as the voice's own sound, replacing the previous one.
    virtual void Play(VoiceId voice, const AudioClip& clip, bool loop) = 0;
    // An extra sound over whatever the voice plays; it follows the voice's volume, mute,
    // position and pause, and Stop ends it too.
    virtual void PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale) = 0;
    virtual void Pause(VoiceId voice) = 0;
    // Continues a paused voice where it stopped; does nothing to a voice that is not paused.
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;

    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    virtual void SetSpatial(VoiceId voice, bool spatial) = 0;
    virtual void SetPosition(VoiceId voice, glm::vec3 position) = 0;
    virtual void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) = 0;

    // Scales every voice; 0 silences the game (while it loads).
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Something sounds on the voice; false while it is paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the voice's own clip.
    virtual float Time(VoiceId voice) const = 0;
};

} // namespace qm
