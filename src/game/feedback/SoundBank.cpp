/*
 * Turns short lists of timed notes into named audio clips and hands them to a clip library. Build
 * walks the cue names and then the music names, gets the notes for each from CueNotes or
 * MusicNotes, and finishes with the footstep loop. Add either synthesises the samples or records a
 * duration alone. A name's position in its array decides its sound, so the order of the cue names
 * must follow the AudioName values. Times are in seconds and pitches in hertz.
 */
#include "game/feedback/SoundBank.hpp"

#include "game/core/AudioName.hpp"
#include "game/store/SoundSO.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/ToneSynth.hpp"

#include <array>
#include <cmath>

namespace qm {

namespace {

using Notes = std::vector<ToneNote>;

ToneNote Tone(Waveform wave, float start, float seconds, float hz, float gain, float endHz = 0.0f) {
    ToneNote n;
    n.wave = wave;
    n.start = start;
    n.seconds = seconds;
    n.startHz = hz;
    n.endHz = endHz > 0.0f ? endHz : hz;
    n.gain = gain;
    n.attack = std::min(0.01f, seconds * 0.25f);
    n.release = std::min(0.08f, seconds * 0.5f);
    return n;
}

// One recipe per cue, in AudioName order: soft sine and triangle tones, a little noise for
// paper and cardboard, nothing harsh.
Notes CueNotes(AudioName cue) {
    using W = Waveform;
    switch (cue) {
    case AudioName::ButtonClick:
        return {Tone(W::Sine, 0, 0.05f, 1400, 0.30f, 1100)};
    case AudioName::Interact:
        return {Tone(W::Noise, 0, 0.09f, 0, 0.18f), Tone(W::Triangle, 0, 0.1f, 180, 0.3f, 140)};
    case AudioName::PlaceObject:
        return {Tone(W::Triangle, 0, 0.16f, 110, 0.5f, 70), Tone(W::Noise, 0, 0.05f, 0, 0.1f)};
    case AudioName::PlaceProduct:
        return {Tone(W::Sine, 0, 0.07f, 660, 0.3f, 520)};
    case AudioName::Pop:
        return {Tone(W::Sine, 0, 0.12f, 380, 0.45f, 900)};
    case AudioName::Purchase:
        return {Tone(W::Sine, 0, 0.1f, 660, 0.3f), Tone(W::Sine, 0.08f, 0.18f, 990, 0.3f)};
    case AudioName::Error:
        // The two tones start 7 Hz apart, and the gap widens as the first falls to 120, which
        // makes them beat roughly against each other.
        return {Tone(W::Triangle, 0, 0.25f, 140, 0.35f, 120), Tone(W::Triangle, 0, 0.25f, 147, 0.2f)};
    case AudioName::Cash:
        return {Tone(W::Noise, 0, 0.2f, 0, 0.15f), Tone(W::Noise, 0.12f, 0.15f, 0, 0.12f)};
    case AudioName::Coin:
        return {Tone(W::Sine, 0, 0.15f, 2200, 0.25f), Tone(W::Sine, 0.03f, 0.2f, 3100, 0.15f)};
    case AudioName::CheckoutBell:
        return {Tone(W::Sine, 0, 0.6f, 1760, 0.3f), Tone(W::Sine, 0, 0.5f, 2640, 0.12f)};
    case AudioName::ScanProduct:
        return {Tone(W::Sine, 0, 0.09f, 1850, 0.25f)};
    case AudioName::TakeMoney:
        return {Tone(W::Noise, 0, 0.14f, 0, 0.14f), Tone(W::Sine, 0.02f, 0.1f, 520, 0.15f)};
    case AudioName::GiveMoney:
        return {Tone(W::Sine, 0, 0.45f, 1320, 0.3f), Tone(W::Sine, 0.06f, 0.5f, 1980, 0.2f),
                Tone(W::Noise, 0, 0.03f, 0, 0.1f)};
    case AudioName::Objective:
        return {Tone(W::Sine, 0, 0.12f, 523, 0.3f), Tone(W::Sine, 0.1f, 0.12f, 659, 0.3f),
                Tone(W::Sine, 0.2f, 0.25f, 784, 0.3f)};
    case AudioName::PageTurn:
        return {Tone(W::Noise, 0, 0.22f, 0, 0.12f)};
    case AudioName::FoilCard:
        return {Tone(W::Sine, 0, 0.4f, 1200, 0.15f, 2400), Tone(W::Sine, 0.05f, 0.35f, 1800, 0.1f, 3000)};
    }
    // A value with no case gets no notes, which Length measures as zero seconds.
    return {};
}

// Equal temperament around 220 Hz: 12 gives 440, -12 gives 110 and 3 gives about 261.6.
float NoteHz(int semitonesFromA3) {
    return 220.0f * std::pow(2.0f, static_cast<float>(semitonesFromA3) / 12.0f);
}

// A calm loop: four chords of one bar each, a bass note per beat and a light tick.
Notes MusicNotes(int track) {
    static constexpr std::array<std::array<std::array<int, 3>, 4>, 3> kProgressions = {{
        {{{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}}},
        {{{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}}},
        {{{2, 5, 9}, {-1, 2, 7}, {0, 4, 7}, {-3, 0, 4}}},
    }};
    // Later tracks are slower: track 0 has a 0.6 s beat and lasts 16 beats, 9.6 s, while track 2
    // has a 0.7 s beat and lasts 11.2 s.
    const float beat = 0.6f + 0.05f * static_cast<float>(track);
    // The chords repeat after three tracks but the beat keeps growing, so track 3 would play the
    // first progression at 0.75 s a beat.
    const auto& chords = kProgressions[static_cast<std::size_t>(track) % kProgressions.size()];
    Notes notes;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const float barStart = static_cast<float>(bar) * 4.0f * beat;
        for (int degree : chords[bar]) {
            notes.push_back(Tone(Waveform::Sine, barStart, 4.0f * beat, NoteHz(degree), 0.07f));
        }
        for (int b = 0; b < 4; ++b) {
            const float t = barStart + static_cast<float>(b) * beat;
            // The chord's first degree an octave down: 3 becomes -9, about 130.8 Hz. Stopping a
            // tenth of a beat early keeps repeated notes apart.
            notes.push_back(Tone(Waveform::Triangle, t, beat * 0.9f, NoteHz(chords[bar][0] - 12), 0.12f));
            notes.push_back(Tone(Waveform::Noise, t + beat * 0.5f, 0.03f, 0, 0.03f));
        }
    }
    for (ToneNote& n : notes) {
        // Tone caps the attack at 0.01 s, so this raises it to 0.02 s for a softer onset.
        n.attack = std::max(n.attack, 0.02f);
    }
    return notes;
}

Notes FootstepNotes() {
    return {
        Tone(Waveform::Noise, 0.0f, 0.06f, 0, 0.08f), Tone(Waveform::Triangle, 0.0f, 0.07f, 90, 0.12f, 60),
        Tone(Waveform::Noise, 0.45f, 0.06f, 0, 0.08f), Tone(Waveform::Triangle, 0.45f, 0.07f, 85, 0.12f, 55)};
}

float Length(const Notes& notes) {
    float end = 0.0f;
    for (const ToneNote& n : notes) {
        end = std::max(end, n.start + n.seconds);
    }
    return end;
}

// A positive length replaces the notes' own end in both branches, so runs with and without samples
// agree on it.
void Add(ClipLibrary& library, const ToneSynth& synth, const std::string& name, const Notes& notes,
         bool withSamples, float length = 0.0f) {
    if (withSamples) {
        AudioClip clip = synth.Make(name, notes);
        if (length > 0.0f) {
            // Pads with silence, or cuts, to fit: 0.9 s at 22050 samples a second is 19845.
            // Resizing the samples does not touch the length field, so that is set as well.
            clip.samples.resize(static_cast<std::size_t>(length * static_cast<float>(synth.SampleRate())),
                                0.0f);
            clip.length = length;
        }
        library.Add(std::move(clip));
    } else {
        library.AddLength(name, length > 0.0f ? length : Length(notes));
    }
}

} // namespace

void SoundBank::Build(const SoundSO& sounds, ClipLibrary& library, bool withSamples) {
    const ToneSynth synth(kSampleRate);
    // Names past the last AudioName value are skipped, and a shorter array leaves the later cues
    // without clips.
    for (std::size_t i = 0; i < sounds.soundAudioClipArray.size() && i < kAudioNameCount; ++i) {
        Add(library, synth, sounds.soundAudioClipArray[i], CueNotes(static_cast<AudioName>(i)), withSamples);
    }
    for (std::size_t i = 0; i < sounds.musicAudioClipArray.size(); ++i) {
        const Notes notes = MusicNotes(static_cast<int>(i));
        Add(library, synth, sounds.musicAudioClipArray[i], notes, withSamples);
    }
    // The steps start at 0 and 0.45 s and the notes end at 0.52 s. Stretching the clip to 0.9 s
    // puts the repeat another 0.45 s after the second step, so the looped walk stays even.
    Add(library, synth, kFootstepClip, FootstepNotes(), withSamples, 0.9f);
}

} // namespace qm
