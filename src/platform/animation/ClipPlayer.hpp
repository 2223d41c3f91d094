#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/PartialPose.hpp"

#include <map>
#include <string>
#include <vector>

namespace qm {

// Plays named clips on an object's parts (box lids, fridge doors, bin lids): one clip at a
// time, advanced with game time after the game's Update and the scheduler, so that a clip
// started during a frame counts that frame's time exactly as a delayed call made then does.
// A clip writes the local transforms of the parts its tracks name; a part that cannot be
// found under the object is skipped.
class ClipPlayer : public Component {
public:
    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const;
    // Seconds; 0 for an unknown clip.
    float Length(const std::string& name) const;

    // From the start, showing its first pose at once. False (and nothing changes) for an
    // unknown clip.
    bool Play(const std::string& name);
    // From the start, mixing from the parts' current pose into the clip over the fade; a fade
    // of 0 is Play.
    bool CrossFade(const std::string& name, float fadeSeconds);
    // Leaves the parts where they are.
    void Stop();
    // Puts the parts in the clip's pose at that time now, without playing (a lid shown open or
    // closed when its object is rebuilt). Stops what was playing.
    bool SampleAt(const std::string& name, float time);

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    bool IsFading() const { return playing_ && fadeSeconds_ > 0.0f && fadeElapsed_ < fadeSeconds_; }
    // The clip last played or sampled ("" before any), still named after it ends or stops.
    const std::string& CurrentClip() const;
    // Clip time of the current clip, and that as a share of its length (1 for a zero length).
    float Time() const { return time_; }
    float NormalizedTime() const;

    // Raised once when a clip that does not loop reaches its end; a looping clip never ends.
    Event<const std::string&> OnClipFinished;

protected:
    void LateUpdate(float dt) override;
    void OnPoolReset() override;

private:
    struct Snapshot {
        std::string path;
        PartialPose pose;
    };

    const AnimationClip* Begin(const std::string& name);
    void TakeSnapshot();
    float FadeWeight() const;
    void Apply(float weight) const;
    const PartialPose* SnapshotOf(const std::string& path) const;

    // A map keeps clip addresses stable while more clips are added.
    std::map<std::string, AnimationClip> clips_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0.0f;
    bool playing_ = false;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    std::vector<Snapshot> fadeFrom_;
};

} // namespace qm
