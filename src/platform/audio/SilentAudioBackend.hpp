#pragma once

#include "platform/audio/AudioBackend.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The backend of headless runs and tests: nothing is heard, but every voice keeps honest state
// and time. Advance moves time on, so a one-shot plays for exactly its clip's length, and
// every play is written to a log.
class SilentAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        VoiceId voice = kNoVoice;
        bool oneShot = false;
        bool loop = false;
        bool spatial = false;
        glm::vec3 position{0.0f};
        // Whether a player would have heard it: not muted, with some volume, voice and master.
        bool audible = true;
    };

    // The log keeps at most this many of the latest plays.
    static constexpr std::size_t kLogLimit = 4096;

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
    float MasterVolume() const override { return master_; }
    bool IsPlaying(VoiceId voice) const override;
    float Time(VoiceId voice) const override;

    // Moves every voice that is not paused on by this many real seconds.
    void Advance(float seconds);

    const std::vector<PlayRecord>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    int PlayCount(std::string_view clip) const;

    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    bool IsPaused(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    bool IsMuted(VoiceId voice) const;
    glm::vec3 ListenerPosition() const { return listener_; }

private:
    struct Voice {
        std::string clip;
        float length = 0.0f;
        float time = 0.0f;
        bool playing = false;
        bool loop = false;
        bool paused = false;
        std::vector<float> oneShotsLeft; // seconds each overlapping one-shot still sounds
        float volume = 1.0f;
        bool muted = false;
        bool spatial = false;
        glm::vec3 position{0.0f};
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void AdvanceVoice(Voice& voice, float seconds);
    void Record(VoiceId id, const Voice& voice, const AudioClip& clip, bool oneShot, float volumeScale);

    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 0;
    float master_ = 1.0f;
    glm::vec3 listener_{0.0f};
    std::vector<PlayRecord> log_;
};

} // namespace qm
