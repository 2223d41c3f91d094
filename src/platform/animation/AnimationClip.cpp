/*
 * Turns a playing time into one pose per track: Sample maps the time through LocalTime, then asks
 * each track for its pose there.
 */
#include "platform/animation/AnimationClip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) ? std::max(length, 0.0f) : 0.0f), loop_(loop) {}

AnimationTrack& AnimationClip::Track(const std::string& path) {
    for (AnimationTrack& track : tracks_) {
        if (track.Path() == path) {
            return track;
        }
    }
    // Growing the vector may move the tracks, so a reference from an earlier call must not be used
    // after this.
    return tracks_.emplace_back(path);
}

float AnimationClip::LocalTime(float time) const {
    if (length_ <= 0.0f || !std::isfinite(time)) {
        return 0.0f;
    }
    if (!loop_) {
        return std::clamp(time, 0.0f, length_);
    }
    const float wrapped = std::fmod(time, length_);
    // fmod keeps the sign of a negative time, and rounding may land exactly on length.
    const float positive = wrapped < 0.0f ? wrapped + length_ : wrapped;
    // With length 2, a time of 5 gives 1 and a time of -0.5 gives 1.5.
    return positive >= length_ ? 0.0f : positive;
}

std::vector<AnimationClip::PathPose> AnimationClip::Sample(float time) const {
    const float local = LocalTime(time);
    std::vector<PathPose> poses;
    poses.reserve(tracks_.size());
    for (const AnimationTrack& track : tracks_) {
        poses.push_back(PathPose{track.Path(), track.Sample(local)});
    }
    return poses;
}

} // namespace qm
