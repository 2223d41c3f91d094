/*
 * Routes sound requests to three audio sources of its own and to pooled players placed in the
 * world. The constructor looks up the clips, Awake subscribes to the signals, and Start applies
 * the saved switches, which may start the music. A cue request goes through Play to a flat or a
 * positioned cue, and both check SoundOn and the clip before they touch a source. Music changes
 * all pass through PlayMusicClip, which fades the single music source out, swaps its track and
 * fades it back in.
 */
#include "game/feedback/SoundController.hpp"

#include "game/core/signals/CueRequested.hpp"
#include "game/core/signals/DayEnded.hpp"
#include "game/feedback/PositionalAudioPlayer.hpp"
#include "game/feedback/SoundBank.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/SoundSO.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace qm {

SoundController::SoundController(AudioBackend& backend, const ClipLibrary& clips, const SoundSO& sounds,
                                 const SettingsContainer& settings, float musicVolume)
    : backend_(backend), settings_(settings), soundAudioSource_(backend), walkSoundAudioSource_(backend),
      musicAudioSource_(backend), musicAudioSourceVolume_(musicVolume) {
    for (const std::string& name : sounds.soundAudioClipArray) {
        // A name without a clip still takes its slot as null, because Cue indexes this list by
        // AudioName and a skipped entry would shift the later cues.
        cues_.push_back(clips.Find(name));
    }
    for (const std::string& name : sounds.musicAudioClipArray) {
        // Tracks are only picked by number, so a missing one can be dropped; the index then counts
        // the tracks found, not the names in the bank.
        if (const AudioClip* clip = clips.Find(name)) {
            music_.push_back(clip);
        }
    }
    footsteps_ = clips.Find(SoundBank::kFootstepClip);
    musicAudioSource_.SetVolume(musicAudioSourceVolume_);
    musicAudioSource_.SetLoop(true);
}

void SoundController::Awake() {
    Scene& scene = GetScene();
    // Cues from every subsystem arrive as signals, so none of them needs to know this controller.
    cueRequests_ = scene.Signals().On<CueRequested>([this](const CueRequested& request) { Play(request); });
    // Every day's end changes the mood with a fresh track.
    dayEnded_ = scene.Signals().On<DayEnded>([this](const DayEnded&) { PlayRandomMusicClip(dayEndChance_); });
    // Split off the looks' chance by reading a copy of it, which leaves the scene's own draws as
    // they were.
    Random looks = scene.LooksRand();
    // The seed follows from the state of the looks' chance, so a scene with the same seed picks
    // the same day-end tracks.
    dayEndChance_.Seed(static_cast<std::uint64_t>(looks.NextU32()) ^ kDayEndChanceSalt);
    if (!scene.Templates().Has(PositionalAudioPlayer::kTemplate)) {
        // The factory captures the backend pointer and not this controller, so the template does
        // not depend on the controller; the backend must outlive its use.
        AudioBackend* backend = &backend_;
        scene.Templates().Register(PositionalAudioPlayer::kTemplate, [backend](GameObject& o) {
            o.AddComponent<PositionalAudioPlayer>(*backend);
        });
    }
}

void SoundController::Start() {
    // The footstep loop runs paused from the start, so walking resumes it where it stopped.
    if (footsteps_ != nullptr) {
        walkSoundAudioSource_.SetClip(footsteps_);
        walkSoundAudioSource_.SetLoop(true);
        walkSoundAudioSource_.Play();
        walkSoundAudioSource_.Pause();
    }
    SetSoundAudio(settings_.Sound);
    // When the music switch is on this also starts the first track; when it is off it only mutes
    // the source.
    SetMusicAudio(settings_.Music);
}

// An object to follow comes first, then a fixed place, then flat sound. If the followed object is
// gone, the request falls through to its place, if it has one, and is otherwise still heard flat.
void SoundController::Play(const CueRequested& request) {
    if (request.follow) {
        if (GameObject* followed = GetScene().FindById(*request.follow)) {
            PlayAudioClip3D(request.cue, *followed);
            return;
        }
    }
    if (request.at) {
        PlayAudioClip3D(request.cue, *request.at);
    } else {
        PlayAudioClip(request.cue);
    }
}

// Read at the moment of each cue, so a changed switch counts at once. Without a save controller
// sound counts as on.
bool SoundController::SoundOn() {
    const SaveController* save = SaveController::Instance();
    return save == nullptr || save->Settings.Sound;
}

// Null means either a value beyond the bank or a name whose clip was not found; callers treat both
// as nothing to play.
const AudioClip* SoundController::Cue(AudioName audioName) const {
    const auto index = static_cast<std::size_t>(audioName);
    return index < cues_.size() ? cues_[index] : nullptr;
}

void SoundController::PlayAudioClip(AudioName audioName) {
    const AudioClip* clip = Cue(audioName);
    if (!SoundOn() || clip == nullptr) {
        return;
    }
    soundAudioSource_.PlayOneShot(*clip);
}

// The caller must have checked that the cue has a clip, as it is dereferenced here without a test.
// The player goes back to the pool after the clip's length, so it is not taken away while still
// sounding.
void SoundController::PlayPositional(GameObject& player, AudioName audioName) {
    const AudioClip& clip = *Cue(audioName);
    auto* positional = player.GetComponent<PositionalAudioPlayer>();
    positional->Source().SetPosition(player.GetTransform().Position());
    positional->Source().PlayOneShot(clip);
    GetScene().Pool().Give(player, clip.length);
}

void SoundController::PlayAudioClip3D(AudioName audioName, GameObject& parent) {
    // Checked before taking a player, since only PlayPositional gives one back.
    if (!SoundOn() || Cue(audioName) == nullptr) {
        return;
    }
    if (GameObject* player =
            GetScene().Pool().Take(PositionalAudioPlayer::kTemplate, parent.GetTransform())) {
        PlayPositional(*player, audioName);
    }
}

void SoundController::PlayAudioClip3D(AudioName audioName, const glm::vec3& pos) {
    if (!SoundOn() || Cue(audioName) == nullptr) {
        return;
    }
    if (GameObject* player = GetScene().Pool().Take(PositionalAudioPlayer::kTemplate, pos,
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        PlayPositional(*player, audioName);
    }
}

void SoundController::PlayMusicClip(int index) {
    if (music_.empty()) {
        return;
    }
    // Kept as passed in, while the track lookup below wraps it by the number of tracks.
    currentMusicClipIndex_ = index;
    // Each call runs its own fade-out and fade-in; a later call does not cancel an earlier one,
    // so the last call's track is the one left playing.
    Scheduler& scheduler = GetScene().GetScheduler();
    AudioSource* source = &musicAudioSource_;
    const AudioClip* track = music_[static_cast<std::size_t>(index) % music_.size()];
    const float full = musicAudioSourceVolume_;
    // The swap happens at zero volume, so the cut between tracks is not heard. With one second
    // each way a change takes two seconds, at the default volume from 0.35 down to 0 and back up.
    scheduler.Value(full, 0.0f, kMusicFadeSeconds, [source](float v) { source->SetVolume(v); })
        .SetTarget(this)
        .OnComplete([this, &scheduler, source, track, full] {
            source->SetClip(track);
            source->Play();
            scheduler.Value(0.0f, full, kMusicFadeSeconds, [source](float v) { source->SetVolume(v); })
                .SetTarget(this);
        });
}

void SoundController::PlayRandomMusicClip() {
    // Which track plays is a matter of looks: it must not move the simulation's chance.
    PlayRandomMusicClip(GetScene().LooksRand());
}

void SoundController::PlayRandomMusicClip(Random& chance) {
    // The draw may land on the current track again, which then fades out and restarts.
    PlayMusicClip(chance.Range(0, MusicClipLength()));
}

void SoundController::PlayNextMusicClip() {
    // With no tracks the remainder below would divide by zero. With three tracks, index 2 is
    // followed by 0.
    if (!music_.empty()) {
        PlayMusicClip((currentMusicClipIndex_ + 1) % MusicClipLength());
    }
}

// Mutes only the controller's own two sources; positioned cues are held back by SoundOn when they
// are requested.
void SoundController::SetSoundAudio(bool audio) {
    soundAudioSource_.SetMute(!audio);
    walkSoundAudioSource_.SetMute(!audio);
}

void SoundController::SetMusicAudio(bool audio) {
    musicAudioSource_.SetMute(!audio);
    if (audio) {
        PlayRandomMusicClip();
    }
}

void SoundController::PauseWalkAudioSource() {
    // The check makes repeated calls harmless, so a caller may report the walking state as often
    // as it likes.
    if (walkSoundAudioSource_.IsPlaying()) {
        walkSoundAudioSource_.Pause();
    }
}

void SoundController::UnpauseWalkAudioSource() {
    if (!walkSoundAudioSource_.IsPlaying()) {
        walkSoundAudioSource_.UnPause();
    }
}

} // namespace qm
