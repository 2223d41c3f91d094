/*
 * Simulates playback as bookkeeping on a map of voices; a call for an unknown voice does nothing
 * or returns zero or false. Play and PlayOneShot set how long a sound has to run and log the
 * voice's state at that moment, so volume, mute and position must be set beforehand to show in the
 * record. Time passes only in Advance, which runs one-shots down and moves the main clip on.
 */
#include "platform/audio/SilentAudioBackend.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
float Clamp01(float v) {
    // NaN is tested first because std::clamp would hand it back unchanged; here it becomes
    // silence.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
} // namespace

VoiceId SilentAudioBackend::CreateVoice() {
    // Ids count upwards and are not freed by DestroyVoice, so a stale id finds nothing rather than
    // a newer voice.
    const VoiceId id = nextVoice_++;
    voices_[id] = Voice{};
    return id;
}

void SilentAudioBackend::DestroyVoice(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Play(VoiceId id, const AudioClip& clip, bool loop) {
    Voice* voice = Find(id);
    if (voice == nullptr) {
        return;
    }
    // Restarts the main clip and lifts a pause, but leaves one-shots already sounding to run on.
    voice->clip = clip.name;
    voice->length = clip.length;
    voice->time = 0.0f;
    voice->loop = loop;
    voice->paused = false;
    // A clip without length ends at once unless it loops.
    voice->playing = clip.length > 0.0f || loop;
    Record(id, *voice, clip, false, 1.0f);
}

void SilentAudioBackend::PlayOneShot(VoiceId id, const AudioClip& clip, float volumeScale) {
    Voice* voice = Find(id);
    if (voice == nullptr) {
        return;
    }
    // A clip without length is still logged, it just leaves nothing to run down. The voice's pause
    // is not lifted, so a one-shot started on a paused voice waits for Resume.
    if (clip.length > 0.0f) {
        voice->oneShotsLeft.push_back(clip.length);
    }
    Record(id, *voice, clip, true, volumeScale);
}

void SilentAudioBackend::Pause(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->paused = true;
    }
}

void SilentAudioBackend::Resume(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->paused = false;
    }
}

void SilentAudioBackend::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->playing = false;
        voice->paused = false;
        voice->time = 0.0f;
        voice->oneShotsLeft.clear();
    }
}

void SilentAudioBackend::SetLoop(VoiceId id, bool loop) {
    if (Voice* voice = Find(id)) {
        voice->loop = loop;
    }
}

void SilentAudioBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = Clamp01(volume);
    }
}

void SilentAudioBackend::SetMute(VoiceId id, bool mute) {
    if (Voice* voice = Find(id)) {
        voice->muted = mute;
    }
}

void SilentAudioBackend::SetSpatial(VoiceId id, bool spatial) {
    if (Voice* voice = Find(id)) {
        voice->spatial = spatial;
    }
}

void SilentAudioBackend::SetPosition(VoiceId id, glm::vec3 position) {
    if (Voice* voice = Find(id)) {
        voice->position = position;
    }
}

void SilentAudioBackend::SetListener(glm::vec3 position, glm::vec3 /*forward*/, glm::vec3 /*up*/) {
    listener_ = position;
}

void SilentAudioBackend::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
}

bool SilentAudioBackend::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    // One-shots keep a voice playing after its main clip has ended; a paused voice reports false
    // whatever it still holds.
    return voice != nullptr && !voice->paused && (voice->playing || !voice->oneShotsLeft.empty());
}

float SilentAudioBackend::Time(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice != nullptr ? voice->time : 0.0f;
}

void SilentAudioBackend::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    for (auto& [id, voice] : voices_) {
        if (!voice.paused) {
            AdvanceVoice(voice, seconds);
        }
    }
}

void SilentAudioBackend::AdvanceVoice(Voice& voice, float seconds) {
    // One-shots come first because the early return below, for a voice with no main clip running,
    // would otherwise freeze them.
    for (float& left : voice.oneShotsLeft) {
        left -= seconds;
    }
    std::erase_if(voice.oneShotsLeft, [](float left) { return left <= 0.0f; });
    if (!voice.playing) {
        return;
    }
    voice.time += seconds;
    if (voice.time < voice.length) {
        return;
    }
    if (voice.loop) {
        // The overshoot carries into the next round: with length 2 and time 1.5, a step of 1 gives
        // 2.5, which wraps to 0.5. Zero length is kept apart because fmod by zero gives NaN.
        voice.time = voice.length > 0.0f ? std::fmod(voice.time, voice.length) : 0.0f;
    } else {
        voice.playing = false;
        voice.time = 0.0f;
    }
}

int SilentAudioBackend::PlayCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

bool SilentAudioBackend::IsPaused(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice != nullptr && voice->paused;
}

float SilentAudioBackend::Volume(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice != nullptr ? voice->volume : 0.0f;
}

bool SilentAudioBackend::IsMuted(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice != nullptr && voice->muted;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Record(VoiceId id, const Voice& voice, const AudioClip& clip, bool oneShot,
                                float volumeScale) {
    const bool audible = !voice.muted && voice.volume > 0.0f && master_ > 0.0f && volumeScale > 0.0f;
    // Dropping half at once keeps the costly shift of the vector rare: at 4096 records the oldest
    // 2048 go, and the next shift is 2048 plays away.
    if (log_.size() >= kLogLimit) {
        // A long headless run plays cues for days; only the latest plays are worth keeping.
        log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
    }
    log_.push_back(PlayRecord{clip.name, id, oneShot, oneShot ? false : voice.loop, voice.spatial,
                              voice.position, audible});
}

} // namespace qm
