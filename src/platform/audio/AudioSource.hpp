#pragma once

#include "platform/audio/AudioBackend.hpp"

namespace qm {

// A sound player the game keeps: its settings live here and go to the backend at once.
// Flat by default; a spatial source is heard from its position.
class AudioSource {
public:
    explicit AudioSource(AudioBackend& backend);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Spatial() const { return spatial_; }
    void SetSpatial(bool spatial);
    glm::vec3 Position() const { return position_; }
    void SetPosition(glm::vec3 position);

    // Plays the clip from its start; nothing happens without a clip.
    void Play();
    // Plays a clip over whatever sounds already, without replacing the source's clip.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    // False while paused or stopped.
    bool IsPlaying() const;
    float Time() const;
    AudioBackend& Backend() const { return backend_; }
    VoiceId Voice() const { return voice_; }

private:
    AudioBackend& backend_;
    VoiceId voice_;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool spatial_ = false;
    glm::vec3 position_{0.0f};
};

} // namespace qm
