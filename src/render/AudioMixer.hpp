#pragma once

#include "platform/audio/AudioBackend.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <mutex>
#include <vector>

namespace qm {

// The sound device's side of the game's audio: every voice mixed into interleaved stereo at
// the device's rate. Spatial voices fade with distance from the listener and pan to the side
// they are on; volume changes glide over a few milliseconds so nothing clicks. Safe to call
// from the game while the device's thread mixes.
class AudioMixer : public AudioBackend {
public:
    // Full volume up to kNearDistance, then falling off, silent from kFarDistance (metres).
    static constexpr float kNearDistance = 1.0f;
    static constexpr float kFarDistance = 30.0f;
    static constexpr float kRolloff = 0.45f;

    explicit AudioMixer(int deviceRate);

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, bool loop) override;
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float volumeScale) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetSpatial(VoiceId voice, bool spatial) override;
    void SetPosition(VoiceId voice, glm::vec3 position) override;
    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;
    bool IsPlaying(VoiceId voice) const override;
    float Time(VoiceId voice) const override;

    // Fills frames × 2 floats (left, right) and moves every playing voice on.
    void Mix(float* stereo, int frames);
    int DeviceRate() const { return rate_; }

    // How loud a spatial voice at this position is heard, per ear (for the tests and the mix).
    glm::vec2 SpatialGains(glm::vec3 position) const;

private:
    struct Sound {
        const AudioClip* clip = nullptr;
        double position = 0.0; // in the clip's samples
        float scale = 1.0f;
    };
    struct Voice {
        Sound main;
        bool playing = false;
        bool loop = false;
        bool paused = false;
        std::vector<Sound> shots;
        float volume = 1.0f;
        bool muted = false;
        bool spatial = false;
        glm::vec3 position{0.0f};
        glm::vec2 gain{0.0f}; // what is heard now, gliding to the target
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    glm::vec2 TargetGain(const Voice& voice) const;
    double Step(const AudioClip& clip) const;
    static double Frames(const AudioClip& clip);
    // Adds one sound into the buffer; false when it ran out (and does not loop).
    bool MixSound(Sound& sound, bool loop, float* stereo, int frames, const std::vector<glm::vec2>& gains);

    int rate_;
    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 0;
    float master_ = 1.0f;
    glm::vec3 listener_{0.0f};
    glm::vec3 listenerRight_{1.0f, 0.0f, 0.0f};
    std::vector<glm::vec2> gains_;
};

} // namespace qm
