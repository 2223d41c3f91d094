/*
 * Drives one backend voice, which is created with the source and destroyed with it, so the backend
 * must outlive the source. Setters keep a copy for the getters and pass the value on at once,
 * while playing state and time are asked of the backend.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

AudioSource::AudioSource(AudioBackend& backend) : backend_(backend), voice_(backend.CreateVoice()) {}

AudioSource::~AudioSource() {
    backend_.DestroyVoice(voice_);
}

void AudioSource::SetVolume(float volume) {
    // NaN is tested first because clamp would let it through; 1.5 becomes 1 and NaN becomes 0.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    backend_.SetVolume(voice_, volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    backend_.SetMute(voice_, mute);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    backend_.SetLoop(voice_, loop);
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    backend_.SetSpatial(voice_, spatial);
}

void AudioSource::SetPosition(glm::vec3 position) {
    position_ = position;
    backend_.SetPosition(voice_, position);
}

void AudioSource::Play() {
    if (clip_ != nullptr) {
        // SetClip only stores the pointer, so a new clip reaches the voice here.
        backend_.Play(voice_, *clip_, loop_);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    backend_.PlayOneShot(voice_, clip, volumeScale);
}

void AudioSource::Pause() {
    backend_.Pause(voice_);
}

void AudioSource::UnPause() {
    backend_.Resume(voice_);
}

void AudioSource::Stop() {
    backend_.Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return backend_.IsPlaying(voice_);
}

float AudioSource::Time() const {
    return backend_.Time(voice_);
}

} // namespace qm
