#pragma once

namespace qm {

class ClipLibrary;
struct SoundSO;

// Makes every clip the game plays, by synthesis, so that it ships no sound files: the sixteen
// cues under their bank names, the music tracks and the footstep loop. Headless runs may skip
// the samples and keep the lengths only.
class SoundBank {
public:
    static constexpr const char* kFootstepClip = "footsteps";
    static constexpr int kSampleRate = 22050;

    static void Build(const SoundSO& sounds, ClipLibrary& library, bool withSamples);
};

} // namespace qm
