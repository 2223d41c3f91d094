/*
 * Drives the audio mixer by hand: a test creates a voice, starts a clip on it and pulls blocks of
 * stereo frames, checking the peaks, the play time and the playing state. The tests move time on
 * by mixing frames, so a call to Peak whose result is dropped is there to advance the sound.
 */
#include "render/AudioMixer.hpp"

#include "platform/audio/AudioClip.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

constexpr int kRate = 44100;

// Every sample is a constant 0.5 rather than a wave, so the measured peak shows the gain at once,
// wherever in the clip it is taken.
AudioClip Tone(const char* name, float seconds, int rate = 22050) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.5f);
    return AudioClip::FromSamples(name, std::move(samples), rate);
}

// Peak level per ear over some frames of mixing.
glm::vec2 Peak(AudioMixer& mixer, int frames) {
    std::vector<float> buffer(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(buffer.data(), frames);
    glm::vec2 peak{0.0f};
    for (int i = 0; i < frames; ++i) {
        peak.x = std::max(peak.x, std::fabs(buffer[2 * static_cast<std::size_t>(i)]));
        peak.y = std::max(peak.y, std::fabs(buffer[2 * static_cast<std::size_t>(i) + 1]));
    }
    return peak;
}

TEST(AudioMixerTest, OneShotSoundsForItsLengthAtAnotherRate) {
    AudioMixer mixer(kRate);
    const AudioClip clip = Tone("pop", 0.1f);
    const VoiceId voice = mixer.CreateVoice();
    mixer.PlayOneShot(voice, clip, 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_GT(Peak(mixer, kRate / 20).x, 0.2f); // 50 ms in: still sounding
    // The clip lasts 4410 output frames; 2205 were mixed above and these 2269 carry it 64 frames
    // past the end.
    Peak(mixer, kRate / 20 + 64);               // past 100 ms
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(Peak(mixer, 256).x, 0.0f);
}

TEST(AudioMixerTest, LoopWrapsAndPauseHoldsTheTime) {
    AudioMixer mixer(kRate);
    const AudioClip clip = Tone("steps", 0.05f);
    const VoiceId voice = mixer.CreateVoice();
    mixer.Play(voice, clip, true);
    Peak(mixer, kRate * 3 / 40); // 75 ms: once round and half again
    EXPECT_NEAR(mixer.Time(voice), 0.025f, 0.002f);
    mixer.Pause(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(Peak(mixer, 512).x, 0.0f);
    EXPECT_NEAR(mixer.Time(voice), 0.025f, 0.002f);
    mixer.Resume(voice);
    EXPECT_GT(Peak(mixer, 1024).x, 0.2f);
}

TEST(AudioMixerTest, FarSoundsAreQuieterAndSoundsOnTheRightAreRight) {
    AudioMixer mixer(kRate);
    // The listener stands at the origin facing -z with y up, which puts +x on the right ear's
    // side.
    mixer.SetListener({0, 0, 0}, {0, 0, -1}, {0, 1, 0});
    const glm::vec2 ahead = mixer.SpatialGains({0, 0, -1});
    const glm::vec2 far = mixer.SpatialGains({0, 0, -12});
    const glm::vec2 right = mixer.SpatialGains({3, 0, 0});
    const glm::vec2 beyond = mixer.SpatialGains({0, 0, -AudioMixer::kFarDistance - 1});
    EXPECT_NEAR(ahead.x, ahead.y, 1e-5f);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    EXPECT_LT(far.x, ahead.x * 0.5f);
    EXPECT_GT(right.y, right.x * 2.0f);
    EXPECT_FLOAT_EQ(beyond.x + beyond.y, 0.0f);
}

TEST(AudioMixerTest, MuteAndVolumeGlideRatherThanClick) {
    AudioMixer mixer(kRate);
    const AudioClip clip = Tone("music", 2.0f);
    const VoiceId voice = mixer.CreateVoice();
    mixer.Play(voice, clip, true);
    // Mixes past the start so that the mute falls on a voice already sounding.
    Peak(mixer, 2048);
    mixer.SetMute(voice, true);
    std::vector<float> buffer(2 * 64);
    mixer.Mix(buffer.data(), 64);
    EXPECT_GT(std::fabs(buffer[0]), 0.3f); // still near full at the first frame
    Peak(mixer, 4096);
    EXPECT_LT(Peak(mixer, 512).x, 0.01f); // silent once the glide is over
    EXPECT_TRUE(mixer.IsPlaying(voice));  // muted voices keep playing
    mixer.SetMute(voice, false);
    mixer.SetVolume(voice, 0.5f);
    mixer.SetMasterVolume(0.5f);
    Peak(mixer, 4096);
    // Sample 0.5 times voice volume 0.5 times master 0.5 is 0.125; the tanh of the mixer's output
    // curve brings it to about 0.124.
    EXPECT_NEAR(Peak(mixer, 512).x, std::tanh(0.5f * 0.25f), 0.01f);
}

TEST(AudioMixerTest, StopEndsOneShotsAndDestroyedVoicesAreIgnored) {
    AudioMixer mixer(kRate);
    const AudioClip clip = Tone("ding", 1.0f);
    const VoiceId voice = mixer.CreateVoice();
    mixer.PlayOneShot(voice, clip, 1.0f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.DestroyVoice(voice);
    // The id is stale by now; playing on it must do nothing rather than revive the voice.
    mixer.Play(voice, clip, false);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(Peak(mixer, 256).x, 0.0f);
}

} // namespace
} // namespace qm
