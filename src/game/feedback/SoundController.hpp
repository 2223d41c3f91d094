#pragma once

#include "game/core/AudioName.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/Random.hpp"
#include "platform/SceneInstance.hpp"
#include "platform/audio/AudioSource.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace qm {

class ClipLibrary;
struct SettingsContainer;
class GameObject;
struct CueRequested;
struct SoundSO;

// Plays the sixteen cues (flat, or placed in the world through pooled players), keeps the
// footstep loop and runs the music with cross-fades, a random track at every day's end. Holds no
// game state.
class SoundController : public Component, public SceneInstance<SoundController> {
public:
    static constexpr float kMusicFadeSeconds = 1.0f;

    // settings: the saved sound and music switches, applied when the scene starts.
    SoundController(AudioBackend& backend, const ClipLibrary& clips, const SoundSO& sounds,
                    const SettingsContainer& settings, float musicVolume = 0.35f);

    void PlayAudioClip(AudioName audioName);
    void PlayAudioClip3D(AudioName audioName, GameObject& parent);
    void PlayAudioClip3D(AudioName audioName, const glm::vec3& pos);

    void PlayMusicClip(int index);
    void PlayRandomMusicClip();
    void PlayRandomMusicClip(Random& chance);
    void PlayNextMusicClip();
    int MusicClipLength() const { return static_cast<int>(music_.size()); }
    int CurrentMusicClipIndex() const { return currentMusicClipIndex_; }

    void SetSoundAudio(bool audio);
    void SetMusicAudio(bool audio);

    void PauseWalkAudioSource();
    void UnpauseWalkAudioSource();

    AudioSource& EffectsSource() { return soundAudioSource_; }
    AudioSource& WalkSource() { return walkSoundAudioSource_; }
    AudioSource& MusicSource() { return musicAudioSource_; }

protected:
    void Awake() override;
    void Start() override;

private:
    static bool SoundOn();
    const AudioClip* Cue(AudioName audioName) const;
    // A cue raised by any subsystem: flat, from a place, or following an object.
    void Play(const CueRequested& request);
    void PlayPositional(GameObject& player, AudioName audioName);

    AudioBackend& backend_;
    const SettingsContainer& settings_;
    AudioSource soundAudioSource_;
    AudioSource walkSoundAudioSource_;
    AudioSource musicAudioSource_;
    std::vector<const AudioClip*> cues_;
    std::vector<const AudioClip*> music_;
    const AudioClip* footsteps_ = nullptr;
    const float musicAudioSourceVolume_;
    int currentMusicClipIndex_ = 0;
    // The day's end draws its track from a stream of its own, split off the looks' chance: every
    // run reaches the day's end, and a draw there from the scene's looks would change which
    // characters come in after it (a seeded run keeps its customers as they were).
    static constexpr std::uint64_t kDayEndChanceSalt = 0x6D75736963ULL;
    Random dayEndChance_;
    Subscription dayEnded_;
    Subscription cueRequests_;
};

} // namespace qm
