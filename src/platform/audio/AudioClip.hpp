#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qm {

// A sound by name. Headless runs only need its length; the window also needs the samples
// (mono, -1..1, at sampleRate), which the synthesiser makes at start-up.
struct AudioClip {
    std::string name;
    float length = 0.0f; // seconds
    int sampleRate = 0;
    std::vector<float> samples;

    static AudioClip FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
        const float length =
            sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
        return AudioClip{std::move(name), length, sampleRate, std::move(samples)};
    }
};

} // namespace qm
