/*
 * Renders short clips from lists of notes at 8000 samples a second and checks the raw samples.
 * Peak gives the largest absolute sample, and SignChanges stands in for a pitch measurement, so
 * the tests can judge loudness and frequency without a stored waveform.
 */
#include "platform/audio/ToneSynth.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace qm {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// Compares neighbours in the range from..to, with to excluded; to must not exceed the sample
// count. A sample of exactly 0 counts as non-negative, so -0.1, 0, 0.1 gives one change, not two.
int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        changes += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
    }
    return changes;
}

TEST(AudioToneSynthTest, ToneHasItsLengthPitchAndASoftStart) {
    const ToneSynth synth(8000);
    ToneNote note;
    note.seconds = 0.5f;
    note.startHz = note.endHz = 400.0f;
    note.gain = 0.6f;
    const AudioClip clip = synth.Make("Ding", {note});
    EXPECT_EQ(clip.name, "Ding");
    EXPECT_EQ(clip.sampleRate, 8000);
    EXPECT_EQ(clip.samples.size(), 4000u);
    EXPECT_FLOAT_EQ(clip.length, 0.5f);
    EXPECT_FLOAT_EQ(clip.samples.front(), 0.0f);
    EXPECT_LE(Peak(clip), 0.6f + 1e-6f);
    EXPECT_GT(Peak(clip), 0.55f);
    // 400 Hz crosses zero 800 times a second: 320 times in the middle 0.4 s.
    EXPECT_NEAR(SignChanges(clip.samples, 400, 3600), 320, 2);
}

TEST(AudioToneSynthTest, NotesMixAtTheirStartsAndTheMixIsClipped) {
    const ToneSynth synth(8000);
    ToneNote low;
    low.wave = Waveform::Triangle;
    low.seconds = 0.25f;
    low.gain = 0.9f;
    ToneNote late = low;
    late.start = 0.5f;
    ToneNote loud = low;
    loud.gain = 0.9f;
    // The late note ends at 0.5 + 0.25 = 0.75 s, which is 6000 samples. The first two notes end at
    // sample 2000 and the late one begins at 4000.
    const AudioClip clip = synth.Make("Chord", {low, late, loud});
    EXPECT_EQ(clip.samples.size(), 6000u); // ends with the late note
    EXPECT_LE(Peak(clip), 1.0f);
    EXPECT_FLOAT_EQ(Peak(clip), 1.0f);
    // Silence between the first notes and the late one.
    EXPECT_FLOAT_EQ(*std::max_element(clip.samples.begin() + 2100, clip.samples.begin() + 3900), 0.0f);
}

TEST(AudioToneSynthTest, NoiseIsTheSameEveryTime) {
    const ToneSynth synth(8000, 42);
    ToneNote rip;
    rip.wave = Waveform::Noise;
    rip.seconds = 0.1f;
    // Two calls on one synth must match, so noise may not carry on from one call to the next.
    const AudioClip a = synth.Make("Rip", {rip});
    const AudioClip b = synth.Make("Rip", {rip});
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_GT(Peak(a), 0.1f);
    EXPECT_NE(a.samples, ToneSynth(8000, 7).Make("Rip", {rip}).samples);
}

} // namespace
} // namespace qm
