/*
 * Plays short rotation clips on a three-level object tree and reads the resulting angle of one
 * part back from its transform. A ClipPlayer on the root finds the parts by paths below it and
 * writes their poses, at once on Play, CrossFade or SampleAt and then on every Scene::Tick while a
 * clip runs. The fixture's clips are straight ramps, so an expected angle follows from the time
 * alone: "Open" stands at -180 degrees times the seconds played, and "Close" at -90 plus 180 times
 * them.
 */
#include "platform/animation/ClipPlayer.hpp"

#include "platform/Scene.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// A turn about x by an angle a has x = sin(a/2) and w = cos(a/2), so twice the arc tangent gives a
// back. The y and z parts are ignored, so the result holds for turns about x alone.
float FlapAngleAboutX(const glm::quat& q) {
    float degrees = glm::degrees(2.0f * std::atan2(q.x, q.w));
    // A quaternion and its negative describe the same turn but give angles 360 degrees apart: -90
    // may come out as 270. The loops bring both to the same value, above -180 and up to 180.
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// A box whose lid flap "Lid/Left" tips from 0 to -90 degrees over half a second to open and
// back to close. Frame times are powers of two so that they add up exactly.
class ClipPlayerTest : public ::testing::Test {
protected:
    // Objects are made from the root down, since a child needs its parent's transform. The member
    // order below must keep this sequence, because the initializers follow the declarations.
    ClipPlayerTest()
        : box(scene.CreateObject("Box")), lid(scene.CreateObject("Lid", &box.GetTransform())),
          flap(scene.CreateObject("Left", &lid.GetTransform())), player(box.AddComponent<ClipPlayer>()) {
        player.AddClip(Flap("Open", 0.0f, -90.0f, false));
        player.AddClip(Flap("Close", -90.0f, 0.0f, false));
        player.AddClip(Flap("Wobble", 0.0f, -90.0f, true));
        scene.BeginPlay();
    }

    static AnimationClip Flap(const std::string& name, float from, float to, bool loop) {
        AnimationClip clip(name, 0.5f, loop);
        // The path starts below the object that holds the player, so "Box" is not part of it. The
        // track has rotation keys and no position keys, which leaves the part's position to
        // others.
        clip.Track("Lid/Left").EulerKey(0.0f, {from, 0, 0}).EulerKey(0.5f, {to, 0, 0});
        return clip;
    }

    float FlapAngle() const { return FlapAngleAboutX(flap.GetTransform().LocalRotation()); }

    Scene scene;
    GameObject& box;
    GameObject& lid;
    GameObject& flap;
    ClipPlayer& player;
};

TEST_F(ClipPlayerTest, PlayShowsTheFirstPoseAtOnceThenFollowsGameTime) {
    // Starts the flap away from the clip's first pose, so the angle of 0 checked before any Tick
    // can come from Play alone.
    flap.GetTransform().SetLocalEulerAngles({-30, 0, 0});
    flap.GetTransform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    ASSERT_TRUE(player.Play("Open"));
    EXPECT_NEAR(FlapAngle(), 0.0f, 1e-3f);
    EXPECT_TRUE(player.IsPlaying("Open"));
    EXPECT_FALSE(player.IsPlaying("Close"));

    scene.GetTime().timeScale = 2.0f;
    scene.Tick(0.0625f); // an eighth of a second of game time
    EXPECT_NEAR(FlapAngle(), -22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(player.NormalizedTime(), 0.25f);
    EXPECT_EQ(flap.GetTransform().LocalPosition(), glm::vec3(0.1f, 0.2f, 0.3f)) << "position is not animated";

    // Another half second of game time at double scale, 0.625 s in all, runs past the 0.5 s end.
    // The pose and the normalized time stop at the end, and the clip stays current though it no
    // longer plays.
    scene.Tick(0.25f);
    EXPECT_NEAR(FlapAngle(), -90.0f, 1e-3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.CurrentClip(), "Open");
    EXPECT_FLOAT_EQ(player.NormalizedTime(), 1.0f);
}

TEST_F(ClipPlayerTest, CrossFadeMixesFromTheCurrentPoseIntoTheNewClip) {
    player.Play("Open");
    scene.Tick(0.25f); // halfway open: -45
    ASSERT_TRUE(player.CrossFade("Close", 0.2f));
    EXPECT_NEAR(FlapAngle(), -45.0f, 1e-3f) << "a fade starts where the part is";

    // The fade starts from the pose held at the moment of the call, not from "Open" running on.
    // Halfway between -45 and -72 is -58.5; with "Open" still moving it would be at -63 and the
    // mix at -67.5.
    scene.Tick(0.1f); // Close alone would be at -72 now; half of the fade from -45
    EXPECT_TRUE(player.IsFading());
    EXPECT_NEAR(FlapAngle(), -58.5f, 1e-2f);

    scene.Tick(0.1f); // the fade is over: Close alone, at 0.2 s
    EXPECT_FALSE(player.IsFading());
    EXPECT_TRUE(player.IsPlaying("Close"));
    EXPECT_NEAR(FlapAngle(), -54.0f, 1e-2f);
}

TEST_F(ClipPlayerTest, ClipShorterThanItsFadeEndsInItsTrueEndPose) {
    player.SampleAt("Open", 0.5f);
    // When "Close" ends after 0.5 s, the 2 s fade is a quarter done and a plain mix would leave
    // the flap at -67.5. The end of the clip must therefore settle the pose fully.
    player.CrossFade("Close", 2.0f);
    for (int i = 0; i < 3; ++i) {
        scene.Tick(0.25f);
    }
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(FlapAngle(), 0.0f, 1e-3f);
}

struct SampleCase {
    const char* clip;
    float time;
    float angle;
};

TEST_F(ClipPlayerTest, SampleAtPutsThePoseInPlaceAtOnceWithoutPlaying) {
    // Times past the end are held for a clip that does not loop, so 9 s gives the last pose.
    // "Wobble" wraps, and 0.625 s becomes 0.125 s.
    const SampleCase cases[] = {
        {"Open", 0.5f, -90.0f}, {"Open", 0.125f, -22.5f},   {"Open", 9.0f, -90.0f},
        {"Close", 0.5f, 0.0f},  {"Wobble", 0.625f, -22.5f}, // a looping clip wraps
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.time));
        // Something is playing before every sample, so the checks below show that SampleAt stops
        // it and that a later Tick does not move the pose.
        player.Play("Close");
        ASSERT_TRUE(player.SampleAt(c.clip, c.time));
        EXPECT_NEAR(FlapAngle(), c.angle, 1e-3f);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.CurrentClip(), c.clip);
        scene.Tick(0.25f);
        EXPECT_NEAR(FlapAngle(), c.angle, 1e-3f) << "a sampled pose stays";
    }
}

TEST_F(ClipPlayerTest, MissingPartsAreSkipped) {
    AnimationClip clip("Open", 0.5f);
    // "Lid" has no child "Right" and the box has no "Hinge", so one path fails at its last step
    // and the other at its first. The good track comes last, so giving up at a missing part would
    // leave it unplayed.
    clip.Track("Lid/Right").EulerKey(0.0f, {0, 0, 0}).EulerKey(0.5f, {90, 0, 0});
    clip.Track("Hinge/Left").PositionKey(0.0f, {0, 1, 0});
    clip.Track("Lid/Left").EulerKey(0.0f, {0, 0, 0}).EulerKey(0.5f, {-90, 0, 0});
    player.AddClip(clip);
    player.Play("Open");
    scene.Tick(0.25f);
    EXPECT_NEAR(FlapAngle(), -45.0f, 1e-3f);

    // A part destroyed while the clip plays is skipped from then on.
    scene.Destroy(flap);
    // These two frames bring the clip to its end without its part, and it still finishes. The
    // flap's angle must not be read from here on.
    scene.Tick(0.125f);
    scene.Tick(0.125f);
    EXPECT_FALSE(player.IsPlaying());
}

struct FinishCase {
    const char* clip;
    int finishes;
};

TEST_F(ClipPlayerTest, ClipFinishedIsRaisedOnceAtTheEndOfAClipThatDoesNotLoop) {
    const FinishCase cases[] = {{"Open", 1}, {"Wobble", 0}};
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.clip);
        std::vector<std::string> finished;
        Subscription token =
            player.OnClipFinished.Subscribe([&](const std::string& n) { finished.push_back(n); });
        player.Play(c.clip);
        scene.Tick(0.25f);
        EXPECT_TRUE(finished.empty()) << "not before the end";
        // Two more seconds after the first frame: a repeated report for "Open" would show up here,
        // and "Wobble" passes its end several times without one.
        for (int i = 0; i < 8; ++i) {
            scene.Tick(0.25f);
        }
        // Parentheses select the constructor that takes a count and a value, so a count of 0 gives
        // an empty list.
        EXPECT_EQ(finished, std::vector<std::string>(static_cast<std::size_t>(c.finishes), c.clip));
        player.Stop();
    }
}

// Play is called from inside the Tick that ends "Open". The player must not overwrite the new
// clip's state when the callback returns, or "Close" would be stopped before its first frame.
TEST_F(ClipPlayerTest, FinishedListenerCanStartTheNextClip) {
    Subscription token = player.OnClipFinished.Subscribe([&](const std::string& name) {
        if (name == "Open") {
            player.Play("Close");
        }
    });
    player.Play("Open");
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_TRUE(player.IsPlaying("Close"));
    scene.Tick(0.25f);
    EXPECT_NEAR(FlapAngle(), -45.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, UnknownClipChangesNothingAndStopKeepsThePose) {
    player.Play("Open");
    scene.Tick(0.125f);
    // A failed call returns false and leaves "Open" running, even SampleAt, which stops playback
    // when it finds its clip.
    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_FALSE(player.CrossFade("Missing", 0.2f));
    EXPECT_FALSE(player.SampleAt("Missing", 0.0f));
    EXPECT_TRUE(player.IsPlaying("Open"));
    EXPECT_FLOAT_EQ(player.Length("Open"), 0.5f);
    EXPECT_FLOAT_EQ(player.Length("Missing"), 0.0f);

    player.Stop();
    scene.Tick(0.25f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(FlapAngle(), -22.5f, 1e-3f);
}

} // namespace
} // namespace qm
