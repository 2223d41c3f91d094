/*
 * Plays clips through an AudioSource on a SilentAudioBackend and checks what sounds, for how long
 * and what was recorded. The backend's time moves when a test calls Advance, so lengths, loops and
 * pauses are checked exactly and without waiting. A source owns one voice in the backend, passes
 * its settings and plays to it, and asks it for the state. Clips come from a ClipLibrary, whose
 * own lookup and replacement are tested last.
 */
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Steps are powers of two so that sums land exactly on clip lengths.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        library.AddLength("Pop", 0.5f);
        library.AddLength("Footsteps", 1.0f);
        library.AddLength("Song", 2.0f);
    }
    // Find returns null for an unknown name and the result is dereferenced here, so pass just the
    // names added in the constructor.
    const AudioClip& Clip(const char* name) const { return *library.Find(name); }

    // The order matters when the fixture is torn down: source goes first, while the backend
    // holding its voice and the clips it points to still exist.
    ClipLibrary library;
    SilentAudioBackend backend;
    AudioSource source{backend};
};

TEST_F(AudioSourceTest, OneShotPlaysForItsClipLength) {
    source.PlayOneShot(Clip("Pop"));
    EXPECT_TRUE(source.IsPlaying());
    backend.Advance(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    // The two steps add up to exactly 0.5 s, so a sound counts as over at its length and not one
    // step later.
    backend.Advance(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    source.PlayOneShot(Clip("Pop"));
    backend.Advance(0.25f);
    source.PlayOneShot(Clip("Pop"));
    // At 0.625 s the first "Pop" ended 0.125 s ago, while the second, started at 0.25 s, has 0.125
    // s left.
    backend.Advance(0.375f);
    EXPECT_TRUE(source.IsPlaying()); // the second one still sounds
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // The count is of plays started, so stopping does not lower it.
    EXPECT_EQ(backend.PlayCount("Pop"), 2);
}

TEST_F(AudioSourceTest, ClipPlaysOnceOrLoopsWithHonestTime) {
    source.SetClip(&Clip("Song"));
    source.Play();
    backend.Advance(1.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 1.5f);
    backend.Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    // A clip that has run out reports time 0, not its length.
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);

    source.SetLoop(true);
    source.Play();
    // Two full rounds of 2 s and a half second: a loop reports its place within the current round.
    backend.Advance(4.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioSourceTest, PausedLoopKeepsItsPlaceUntilUnpaused) {
    // The footstep loop: started and paused at once, resumed where it stopped.
    source.SetClip(&Clip("Footsteps"));
    source.SetLoop(true);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Time that passes during a pause does not count, here or in the 8 s below. Only 0.5 s and
    // 0.75 s are played, 1.25 s in all, which is 0.25 s into the second round of a 1 s clip.
    backend.Advance(0.25f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    backend.Advance(0.5f);
    source.Pause();
    backend.Advance(8.0f);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
    source.UnPause();
    backend.Advance(0.75f);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

// UnPause resumes a paused clip and does nothing else. Neither a source that was never played nor
// one that was stopped has anything to resume.
TEST_F(AudioSourceTest, UnpausingAStoppedSourceDoesNotStartIt) {
    source.SetClip(&Clip("Song"));
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Stop();
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LogRecordsWhatWasPlayedWhereAndWhetherItWasHeard) {
    source.SetSpatial(true);
    source.SetPosition({1.0f, 2.0f, 3.0f});
    source.PlayOneShot(Clip("Pop"));
    // The plays after the first are silenced in turn by mute, master volume and source volume.
    // Mute and master volume are restored before the next play, so every silent entry has a single
    // cause.
    source.SetMute(true);
    source.PlayOneShot(Clip("Pop"));
    source.SetMute(false);
    backend.SetMasterVolume(0.0f);
    source.PlayOneShot(Clip("Pop"));
    backend.SetMasterVolume(1.0f);
    source.SetVolume(0.0f);
    source.PlayOneShot(Clip("Pop"));

    const auto& log = backend.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].clip, "Pop");
    EXPECT_EQ(log[0].voice, source.Voice());
    EXPECT_TRUE(log[0].oneShot);
    EXPECT_TRUE(log[0].spatial);
    EXPECT_EQ(log[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    // Whether a play was heard is fixed when it starts, so the later mute does not change this
    // entry.
    EXPECT_TRUE(log[0].audible);
    EXPECT_FALSE(log[1].audible);
    EXPECT_FALSE(log[2].audible);
    EXPECT_FALSE(log[3].audible);
    EXPECT_TRUE(backend.IsMuted(source.Voice()) == false);
}

// A headless run of many days plays cues without end; the log must not grow with it.
TEST_F(AudioSourceTest, LogStaysBoundedAndKeepsTheLatestPlays) {
    for (std::size_t i = 0; i < 3 * SilentAudioBackend::kLogLimit; ++i) {
        source.PlayOneShot(Clip("Pop"));
    }
    source.PlayOneShot(Clip("Song"));
    EXPECT_LE(backend.Log().size(), SilentAudioBackend::kLogLimit);
    // The lower bound rules out a log that simply empties itself when full: more than a quarter of
    // the limit must remain after trimming, with the newest play at the end.
    EXPECT_GT(backend.Log().size(), SilentAudioBackend::kLogLimit / 4);
    EXPECT_EQ(backend.Log().back().clip, "Song");
}

TEST_F(AudioSourceTest, SettingsReachTheBackendAndVoicesEndWithTheirSources) {
    source.SetVolume(1.5f);
    // Volume is limited to 1, so 1.5 is stored as 1.
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(backend.Volume(source.Voice()), 0.25f);
    source.SetMute(true);
    EXPECT_TRUE(backend.IsMuted(source.Voice()));
    {
        // The inner scope destroys this second source, and its voice must leave the backend with
        // it.
        AudioSource other(backend);
        EXPECT_EQ(backend.VoiceCount(), 2);
        EXPECT_NE(other.Voice(), source.Voice());
    }
    EXPECT_EQ(backend.VoiceCount(), 1);
    source.Play(); // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());
    // A Play without a clip leaves no entry in the log either.
    EXPECT_TRUE(backend.Log().empty());
}

TEST(AudioClipLibraryTest, FindsClipsByNameAndKeepsThemInPlace) {
    ClipLibrary library;
    const AudioClip& pop = library.AddLength("Pop", 0.2f);
    library.AddLength("Error", 0.4f);
    EXPECT_EQ(library.Find("Pop"), &pop);
    EXPECT_EQ(library.Find("Nope"), nullptr);
    // Adding a name that exists changes the clip where it stands, so references and pointers
    // handed out earlier stay good and see the new data: 11025 samples at 22050 per second are 0.5
    // s in place of 0.2 s.
    library.Add(AudioClip::FromSamples("Pop", std::vector<float>(11025, 0.0f), 22050));
    EXPECT_EQ(library.Find("Pop"), &pop);
    EXPECT_FLOAT_EQ(pop.length, 0.5f);
    // Names come back sorted, "Error" first though it was added second, and the replaced "Pop" is
    // listed once.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Error", "Pop"}));
}

} // namespace
} // namespace qm
