#pragma once

#include "platform/animation/AnimationTrack.hpp"
#include "platform/animation/PartialPose.hpp"

#include <string>
#include <vector>

namespace qm {

// A named movement of an object's parts ("Open", "Close"), authored as data: a length in
// seconds, whether it loops, and one track of keys per part.
class AnimationClip {
public:
    struct PathPose {
        std::string path;
        PartialPose pose;
    };

    // A negative or non-finite length is taken as 0.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }

    // The track of that part, added empty when the clip has none yet.
    AnimationTrack& Track(const std::string& path);
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

    // Clip time of a playing time: wrapped into [0, length) when looping, else held in
    // [0, length].
    float LocalTime(float time) const;
    // The pose of every track at that time (after LocalTime).
    std::vector<PathPose> Sample(float time) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
};

} // namespace qm
