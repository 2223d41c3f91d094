#pragma once

#include <string>
#include <vector>

namespace qm {

// Clip names for the sixteen cues (indexed by AudioName) and the music playlist; the audio
// backend turns each name into a synthesised clip.
struct SoundSO {
    std::vector<std::string> soundAudioClipArray;
    std::vector<std::string> musicAudioClipArray;
};

} // namespace qm
