/*
 * Moves an object's parts through named clips. Play, CrossFade and SampleAt choose the clip; while
 * one plays, LateUpdate advances the clock and writes the sampled pose through Apply. A cross-fade
 * also keeps the parts' starting poses, which Apply mixes in until the fade weight reaches 1.
 * playing_ is true only while current_ points at a clip in clips_, and the methods that test
 * playing_ first rely on that.
 */
#include "platform/animation/ClipPlayer.hpp"

#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qm {
namespace {

// Looks at direct children only; among children of the same name the first one wins.
Transform* FindChild(Transform& parent, std::string_view name) {
    for (Transform* child : parent.Children()) {
        if (child->Owner().Name() == name) {
            return child;
        }
    }
    return nullptr;
}

// "Lid/Left" names the child "Left" of the child "Lid"; empty segments are ignored, so ""
// is the root itself.
Transform* FindByPath(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // The last segment has no slash, so the path is emptied to end the loop. Without that case
        // npos + 1 would wrap to 0 and hand back the same path again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!segment.empty()) {
            at = FindChild(*at, segment);
        }
    }
    return at;
}

// CurrentClip returns a reference, so its empty result needs a string that outlives the call.
const std::string kNoClip;

} // namespace

void ClipPlayer::AddClip(AnimationClip clip) {
    const std::string name = clip.Name();
    // Replacing assigns into the existing map node, so current_ stays valid if it points there and
    // carries on with the new clip at the old time_.
    clips_.insert_or_assign(name, std::move(clip));
}

bool ClipPlayer::HasClip(const std::string& name) const {
    return clips_.contains(name);
}

const AnimationClip* ClipPlayer::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

float ClipPlayer::Length(const std::string& name) const {
    const AnimationClip* clip = FindClip(name);
    return clip == nullptr ? 0.0f : clip->Length();
}

// The lookup comes before any change, so an unknown name leaves the running clip and its fade
// alone. It writes nothing to the parts; that is left to the caller.
const AnimationClip* ClipPlayer::Begin(const std::string& name) {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        LogWarning("ClipPlayer on '" + Object().Name() + "': no clip '" + name + "'");
        return nullptr;
    }
    current_ = clip;
    time_ = 0.0f;
    playing_ = true;
    fadeSeconds_ = 0.0f;
    fadeElapsed_ = 0.0f;
    fadeFrom_.clear();
    return clip;
}

bool ClipPlayer::Play(const std::string& name) {
    if (Begin(name) == nullptr) {
        return false;
    }
    Apply(1.0f);
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float fadeSeconds) {
    // Written as a negation so that NaN also goes to Play. An infinite fade would hold the weight
    // at 0 for good.
    if (!(fadeSeconds > 0.0f) || !std::isfinite(fadeSeconds)) {
        return Play(name);
    }
    if (Begin(name) == nullptr) {
        return false;
    }
    // Must follow Begin, which zeroes the fade and clears the old snapshots. The parts are not
    // written until the next LateUpdate, so a fade that interrupts another starts from the
    // half-mixed pose on show.
    fadeSeconds_ = fadeSeconds;
    TakeSnapshot();
    return true;
}

void ClipPlayer::TakeSnapshot() {
    for (const AnimationTrack& track : current_->Tracks()) {
        if (const Transform* part = FindByPath(GetTransform(), track.Path())) {
            fadeFrom_.push_back(Snapshot{track.Path(), PartialPose::Of(*part)});
        }
    }
}

void ClipPlayer::Stop() {
    playing_ = false;
    fadeFrom_.clear();
}

bool ClipPlayer::SampleAt(const std::string& name, float time) {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        LogWarning("ClipPlayer on '" + Object().Name() + "': no clip '" + name + "'");
        return false;
    }
    Stop();
    current_ = clip;
    time_ = clip->LocalTime(time);
    // Stop leaves the fade counters as they were, so full weight is passed instead of FadeWeight.
    Apply(1.0f);
    return true;
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    return playing_ && current_->Name() == name;
}

const std::string& ClipPlayer::CurrentClip() const {
    return current_ == nullptr ? kNoClip : current_->Name();
}

float ClipPlayer::NormalizedTime() const {
    if (current_ == nullptr) {
        return 0.0f;
    }
    return current_->Length() > 0.0f ? time_ / current_->Length() : 1.0f;
}

float ClipPlayer::FadeWeight() const {
    // With a fade of 0.2 s, 0.05 s elapsed gives 0.25.
    return fadeSeconds_ > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeSeconds_) : 1.0f;
}

void ClipPlayer::LateUpdate(float dt) {
    if (!playing_) {
        return;
    }
    const float length = current_->Length();
    // Uses the raw sum, before LocalTime maps it: at 0.95 of a 1.0 s clip, a dt of 0.1 gives 1.05
    // and finishes it.
    const bool finished = !current_->Loop() && time_ + dt >= length;
    time_ = current_->LocalTime(time_ + dt);
    fadeElapsed_ += dt;
    // A clip that ends before its fade does shows its true end pose, not a half-mixed one.
    Apply(finished ? 1.0f : FadeWeight());
    if (FadeWeight() >= 1.0f) {
        fadeFrom_.clear();
    }
    if (finished) {
        // Cleared before the event, and nothing is touched after it, so a handler can start
        // another clip and keep it.
        playing_ = false;
        fadeFrom_.clear();
        const std::string name = current_->Name(); // a handler may replace the clip
        OnClipFinished.Raise(name);
    }
}

const PartialPose* ClipPlayer::SnapshotOf(const std::string& path) const {
    for (const Snapshot& s : fadeFrom_) {
        if (s.path == path) {
            return &s.pose;
        }
    }
    return nullptr;
}

void ClipPlayer::Apply(float weight) const {
    for (const AnimationClip::PathPose& sampled : current_->Sample(time_)) {
        Transform* part = FindByPath(GetTransform(), sampled.path);
        if (part == nullptr) {
            continue;
        }
        // A part without a snapshot, such as one added after the fade began, takes the clip's pose
        // unmixed.
        const PartialPose* from = weight < 1.0f ? SnapshotOf(sampled.path) : nullptr;
        (from != nullptr ? sampled.pose.BlendedFrom(*from, weight) : sampled.pose).ApplyTo(*part);
    }
}

// The clips stay registered for the next use, and the parts are not moved back.
void ClipPlayer::OnPoolReset() {
    Stop();
    current_ = nullptr;
    time_ = 0.0f;
}

} // namespace qm
