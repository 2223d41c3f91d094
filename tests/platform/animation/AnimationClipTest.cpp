#include "platform/animation/AnimationClip.hpp"

#include "platform/Transform.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace qm {
namespace {

// Signed angle of a rotation about x, in (-180, 180].
float AngleAboutX(const glm::quat& q) {
    float degrees = glm::degrees(2.0f * std::atan2(q.x, q.w));
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// A lid that rises 0.2 m over the first half second and then tips back 90 degrees.
AnimationClip LidClip(bool loop) {
    AnimationClip clip("Open", 1.0f, loop);
    clip.Track("Lid").PositionKey(0.0f, {0, 0, 0}).PositionKey(0.5f, {0, 0.2f, 0});
    clip.Track("Lid").EulerKey(0.5f, {0, 0, 0}).EulerKey(1.0f, {-90, 0, 0});
    return clip;
}

struct TimeCase {
    float time;
    float height;
    float pitch;
};

TEST(AnimationClipTest, SamplesKeysInterpolatesBetweenAndHoldsOutside) {
    const TimeCase cases[] = {
        {-1.0f, 0.0f, 0.0f},   // before the first key: the first value
        {0.0f, 0.0f, 0.0f},    // on a key
        {0.25f, 0.1f, 0.0f},   // halfway between position keys, before the first rotation key
        {0.5f, 0.2f, 0.0f},    // on a key of both channels
        {0.75f, 0.2f, -45.0f}, // halfway along the slerp
        {1.0f, 0.2f, -90.0f},  // the last key
        {3.0f, 0.2f, -90.0f},  // past the end of a clip that does not loop: its end pose
    };
    const AnimationClip clip = LidClip(false);
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.time);
        const auto poses = clip.Sample(c.time);
        ASSERT_EQ(poses.size(), 1u);
        EXPECT_EQ(poses[0].path, "Lid");
        ASSERT_TRUE(poses[0].pose.position && poses[0].pose.rotation);
        EXPECT_NEAR(poses[0].pose.position->y, c.height, 1e-5f);
        EXPECT_NEAR(AngleAboutX(*poses[0].pose.rotation), c.pitch, 1e-3f);
        EXPECT_FALSE(poses[0].pose.scale) << "scale is not animated, so it is left alone";
    }
}

TEST(AnimationClipTest, LoopingClipWrapsItsTime) {
    const TimeCase cases[] = {
        {1.25f, 0.1f, 0.0f},
        {2.75f, 0.2f, -45.0f},
        {-0.25f, 0.2f, -45.0f}, // a negative time counts back from the end
        {1.0f, 0.0f, 0.0f},     // the end is the start again
    };
    const AnimationClip clip = LidClip(true);
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.time);
        const auto pose = clip.Sample(c.time)[0].pose;
        EXPECT_NEAR(pose.position->y, c.height, 1e-5f);
        EXPECT_NEAR(AngleAboutX(*pose.rotation), c.pitch, 1e-3f);
    }
}

TEST(AnimationClipTest, EaseShapesTheSegmentThatStartsAtItsKey) {
    AnimationClip clip("Door", 2.0f);
    clip.Track("Door").PositionKey(0.0f, {0, 0, 0}, Ease::InCubic).PositionKey(1.0f, {1, 0, 0});
    clip.Track("Door").PositionKey(2.0f, {2, 0, 0});
    EXPECT_NEAR(clip.Sample(0.5f)[0].pose.position->x, 0.125f, 1e-5f); // 0.5 cubed
    EXPECT_NEAR(clip.Sample(1.5f)[0].pose.position->x, 1.5f, 1e-5f);   // linear after the middle key
}

TEST(AnimationClipTest, KeysAddedOutOfOrderAreSortedAndASharedTimeMakesAStep) {
    AnimationTrack track("Flap");
    track.ScaleKey(1.0f, glm::vec3(3.0f)).ScaleKey(0.0f, glm::vec3(1.0f)).ScaleKey(0.5f, glm::vec3(2.0f));
    track.ScaleKey(0.5f, glm::vec3(5.0f));
    EXPECT_NEAR(track.Sample(0.25f).scale->x, 1.5f, 1e-5f);
    EXPECT_NEAR(track.Sample(0.5f).scale->x, 5.0f, 1e-5f);
    EXPECT_NEAR(track.Sample(0.75f).scale->x, 4.0f, 1e-5f);
}

TEST(AnimationClipTest, RotationTakesTheShorterArc) {
    AnimationClip clip("Turn", 1.0f);
    // The same end rotation written with the opposite sign must not swing the long way round.
    clip.Track("")
        .RotationKey(0.0f, QuatFromEuler({-80, 0, 0}))
        .RotationKey(1.0f, -QuatFromEuler({80, 0, 0}));
    EXPECT_NEAR(AngleAboutX(*clip.Sample(0.5f)[0].pose.rotation), 0.0f, 1e-3f);
}

} // namespace
} // namespace qm
