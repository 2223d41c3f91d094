/*
 * Mixes notes into one buffer: Make sizes it to the latest note end, Render adds each note on top,
 * and the sum is clipped before it becomes a clip. One noise state, started from the seed, runs
 * through the notes in list order, so reordering noise notes changes their samples.
 */
#include "platform/audio/ToneSynth.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace qm {

namespace {

float NextNoise(std::uint32_t& state) {
    // xorshift32: cheap, and the same on every platform.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Wave(Waveform wave, float phase, std::uint32_t& noise) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(2.0f * std::numbers::pi_v<float> * phase);
    case Waveform::Triangle:
        // Phase 0 gives 0, 0.25 gives the peak 1, and 0.75 gives -1.
        return 1.0f - 4.0f * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f); // starts at 0, rising
    case Waveform::Noise:
        return NextNoise(noise);
    }
    return 0.0f;
}

// The lower of the two ramps wins, so overlapping fades lower the peak instead of causing a jump.
// With 0.1 seconds and a release of 0.05, t = 0.08 gives 0.02 / 0.05 = 0.4.
float Envelope(const ToneNote& note, float t) {
    float level = 1.0f;
    if (note.attack > 0.0f) {
        level = std::min(level, t / note.attack);
    }
    if (note.release > 0.0f) {
        level = std::min(level, (note.seconds - t) / note.release);
    }
    return std::clamp(level, 0.0f, 1.0f);
}

} // namespace

// Xorshift never leaves a zero state, so the lowest bit is forced on; seeds 4 and 5 therefore
// sound alike.
ToneSynth::ToneSynth(int sampleRate, std::uint32_t seed)
    : sampleRate_(std::max(1, sampleRate)), seed_(seed | 1u) {}

AudioClip ToneSynth::Make(std::string name, const std::vector<ToneNote>& notes) const {
    float end = 0.0f;
    for (const ToneNote& note : notes) {
        end = std::max(end, std::max(0.0f, note.start) + std::max(0.0f, note.seconds));
    }
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(end * static_cast<float>(sampleRate_))),
                               0.0f);
    std::uint32_t noise = seed_;
    for (const ToneNote& note : notes) {
        Render(note, samples, noise);
    }
    for (float& s : samples) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return AudioClip::FromSamples(std::move(name), std::move(samples), sampleRate_);
}

void ToneSynth::Render(const ToneNote& note, std::vector<float>& out, std::uint32_t& noise) const {
    if (note.seconds <= 0.0f) {
        return;
    }
    const auto rate = static_cast<float>(sampleRate_);
    const auto first = static_cast<std::size_t>(std::max(0.0f, note.start) * rate);
    const auto count = static_cast<std::size_t>(note.seconds * rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float hz = note.startHz + (note.endHz - note.startHz) * (t / note.seconds);
        out[first + i] += note.gain * Envelope(note, t) * Wave(note.wave, phase, noise);
        // Phase is summed step by step so that a gliding pitch stays continuous.
        phase = std::fmod(phase + hz / rate, 1.0f);
    }
}

} // namespace qm
