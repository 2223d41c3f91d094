#pragma once

#include "platform/audio/AudioClip.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

enum class Waveform { Sine, Triangle, Noise };

// One voice of a synthesised sound: a tone that glides from startHz to endHz, with a linear
// fade-in and fade-out so that nothing clicks.
struct ToneNote {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;   // seconds from the clip's beginning
    float seconds = 0.1f; // duration
    float startHz = 440.0f;
    float endHz = 440.0f;
    float gain = 0.5f;
    float attack = 0.01f;  // seconds to full gain
    float release = 0.05f; // seconds back to silence at the end
};

// Makes short clips from notes, so that the game needs no sound files. Notes may overlap
// (chords, a ring over a thump); the mix is clipped to -1..1. Noise is seeded, so the same
// notes always give the same samples.
class ToneSynth {
public:
    explicit ToneSynth(int sampleRate = 22050, std::uint32_t seed = 0x5EED5u);

    AudioClip Make(std::string name, const std::vector<ToneNote>& notes) const;
    int SampleRate() const { return sampleRate_; }

private:
    void Render(const ToneNote& note, std::vector<float>& out, std::uint32_t& noise) const;

    int sampleRate_;
    std::uint32_t seed_;
};

} // namespace qm
