/*
 * Mixes all voices into one stereo buffer, while the game's calls change voice state under the
 * same mutex that Mix holds. A voice has one main sound, which may loop, and a list of one-shots;
 * they share the voice's gain. For each buffer Mix works out a target gain per ear, glides towards
 * it frame by frame, and adds each sound's resampled samples scaled by that glide. Sounds keep a
 * pointer to their clip, so a clip must stay alive while a voice still refers to it.
 */
#include "render/AudioMixer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace qm {

namespace {

constexpr float kGlideSeconds = 0.008f;
constexpr float kPanWidth = 0.8f;

float Clamp01(float v) {
    // NaN is caught first because std::clamp would let it through; it becomes silence.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float Sample(const AudioClip& clip, double at) {
    // Linear between neighbours; clips carry no samples when only their length is known.
    if (clip.samples.empty()) {
        return 0.0f;
    }
    // Position 10.25 gives three quarters of sample 10 and one quarter of sample 11. Both indices
    // stop at the last sample, so the end never reads past the vector.
    const auto i = static_cast<std::size_t>(at);
    const float t = static_cast<float>(at - static_cast<double>(i));
    const float a = clip.samples[std::min(i, clip.samples.size() - 1)];
    const float b = clip.samples[std::min(i + 1, clip.samples.size() - 1)];
    return a + (b - a) * t;
}

} // namespace

AudioMixer::AudioMixer(int deviceRate) : rate_(deviceRate > 0 ? deviceRate : 44100) {}

VoiceId AudioMixer::CreateVoice() {
    std::lock_guard lock(mutex_);
    const VoiceId id = nextVoice_++;
    voices_[id] = Voice{};
    return id;
}

void AudioMixer::DestroyVoice(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void AudioMixer::Play(VoiceId id, const AudioClip& clip, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        // Restarts the main sound from its beginning; one-shots already running on the voice carry
        // on.
        v->main = Sound{&clip, 0.0, 1.0f};
        v->loop = loop;
        v->paused = false;
        v->playing = Frames(clip) > 0.0 || loop;
    }
}

void AudioMixer::PlayOneShot(VoiceId id, const AudioClip& clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    // A shot added to a paused voice waits in the list, because Mix skips the voice until it is
    // resumed.
    if (Voice* v = Find(id); v != nullptr && Frames(clip) > 0.0) {
        v->shots.push_back(Sound{&clip, 0.0, Clamp01(volumeScale)});
    }
}

void AudioMixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->paused = true;
    }
}

void AudioMixer::Resume(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->paused = false;
    }
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        // Resume does not set this flag again, so a stopped main sound needs a new Play.
        v->playing = false;
        v->paused = false;
        v->main.position = 0.0;
        v->shots.clear();
    }
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->loop = loop;
    }
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->volume = Clamp01(volume);
    }
}

void AudioMixer::SetMute(VoiceId id, bool mute) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->muted = mute;
    }
}

void AudioMixer::SetSpatial(VoiceId id, bool spatial) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->spatial = spatial;
    }
}

void AudioMixer::SetPosition(VoiceId id, glm::vec3 position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->position = position;
    }
}

void AudioMixer::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    std::lock_guard lock(mutex_);
    listener_ = position;
    const glm::vec3 right = glm::cross(forward, up);
    const float length = glm::length(right);
    // When forward and up are parallel or zero their cross product has no direction, and the
    // previous right vector stays.
    if (length > 1e-6f) {
        listenerRight_ = right / length;
    }
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Clamp01(volume);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v != nullptr && !v->paused && (v->playing || !v->shots.empty());
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    // A paused voice still reports its position, since pausing leaves `playing` set.
    if (v == nullptr || v->main.clip == nullptr || !v->playing) {
        return 0.0f;
    }
    const int clipRate = v->main.clip->sampleRate > 0 ? v->main.clip->sampleRate : rate_;
    return static_cast<float>(v->main.position / clipRate);
}

// Takes no lock: Mix reaches it through TargetGain with the mutex already held, and locking a
// std::mutex twice on one thread is not allowed.
glm::vec2 AudioMixer::SpatialGains(glm::vec3 position) const {
    const glm::vec3 offset = position - listener_;
    const float distance = glm::length(offset);
    float attenuation = 1.0f;
    if (distance > kNearDistance) {
        // At 11 m this gives 1 / (1 + 0.45 * 10), about 0.18. The fade below covers the last 7.5
        // m, so at 27 m it multiplies by 0.4.
        attenuation = kNearDistance / (kNearDistance + kRolloff * (distance - kNearDistance));
        // The last stretch fades to nothing so far sounds do not stop abruptly.
        attenuation *= Clamp01((kFarDistance - distance) / (kFarDistance * 0.25f));
    }
    // Runs from -0.8 to 0.8, so the far ear is never cut off. A sound fully to the right gets
    // about 0.22 left and 1.40 right; one straight ahead gets 1 in both. At the listener's own
    // position there is no direction to divide out, so it is centred.
    const float side = distance > 1e-4f ? glm::dot(offset / distance, listenerRight_) * kPanWidth : 0.0f;
    // Equal power, with the centre at full level in both ears.
    const float angle = (side + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    return attenuation * std::numbers::sqrt2_v<float> * glm::vec2(std::cos(angle), std::sin(angle));
}

glm::vec2 AudioMixer::TargetGain(const Voice& voice) const {
    if (voice.muted || voice.paused) {
        return glm::vec2(0.0f);
    }
    const float level = voice.volume * master_;
    return voice.spatial ? SpatialGains(voice.position) * level : glm::vec2(level);
}

// A clip known only by its length counts as that many silent frames, so it still takes its time to
// play.
double AudioMixer::Frames(const AudioClip& clip) {
    if (!clip.samples.empty()) {
        return static_cast<double>(clip.samples.size());
    }
    return static_cast<double>(clip.length) * (clip.sampleRate > 0 ? clip.sampleRate : 44100);
}

// Clip samples to advance per device frame: a 22050 Hz clip on a 44100 Hz device moves by 0.5,
// which keeps its pitch.
double AudioMixer::Step(const AudioClip& clip) const {
    return clip.sampleRate > 0 ? static_cast<double>(clip.sampleRate) / rate_ : 1.0;
}

bool AudioMixer::MixSound(Sound& sound, bool loop, float* stereo, int frames,
                          const std::vector<glm::vec2>& gains) {
    const AudioClip& clip = *sound.clip;
    const double length = Frames(clip);
    const double step = Step(clip);
    for (int i = 0; i < frames; ++i) {
        if (sound.position >= length) {
            if (!loop || length <= 0.0) {
                return false;
            }
            // Keeps the fraction past the end: with 100 samples, position 100.5 becomes 0.5, so
            // loops do not drift.
            sound.position = std::fmod(sound.position, length);
        }
        const float s = Sample(clip, sound.position) * sound.scale;
        stereo[2 * i] += s * gains[static_cast<std::size_t>(i)].x;
        stereo[2 * i + 1] += s * gains[static_cast<std::size_t>(i)].y;
        sound.position += step;
    }
    // A sound that reaches its end on the buffer's last frame still returns true and is ended by
    // the next call.
    return true;
}

void AudioMixer::Mix(float* stereo, int frames) {
    // Sounds are added onto the buffer, so it has to start at zero.
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    gains_.resize(static_cast<std::size_t>(frames));
    // The share of the remaining gap closed per frame. At 44100 Hz, 8 ms is about 353 frames,
    // giving roughly 0.0028; after those 8 ms about 63 % of a change is done.
    const float glide = 1.0f - std::exp(-1.0f / (kGlideSeconds * static_cast<float>(rate_)));
    for (auto& [id, voice] : voices_) {
        const glm::vec2 target = TargetGain(voice);
        for (glm::vec2& g : gains_) {
            voice.gain += (target - voice.gain) * glide;
            g = voice.gain;
        }
        // The gain above has already moved towards zero, so a voice resumed later fades in from
        // there. Skipping the sounds keeps their positions where they were.
        if (voice.paused) {
            continue;
        }
        if (voice.playing && voice.main.clip != nullptr) {
            voice.playing = MixSound(voice.main, voice.loop, stereo, frames, gains_);
            if (!voice.playing) {
                voice.main.position = 0.0;
            }
        }
        // The predicate does the mixing as well as the test, so each remaining shot is heard and
        // advanced here, and finished ones are dropped.
        std::erase_if(voice.shots,
                      [&](Sound& shot) { return !MixSound(shot, false, stereo, frames, gains_); });
    }
    // A soft ceiling instead of hard clipping when many cues meet.
    for (int i = 0; i < 2 * frames; ++i) {
        // Quiet sums pass nearly unchanged, 0.5 becoming 0.46, while a sum of 2 is bent to 0.96.
        stereo[i] = std::tanh(stereo[i]);
    }
}

// Callers must hold the mutex, and go on holding it while they use the pointer. An unknown voice
// gives null, which turns the public setters into no-ops.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

} // namespace qm
