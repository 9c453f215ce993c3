#pragma once

#include "soundgen/Synth.h"

// Pitched voices and drums that the jingles and the music loops are played with.
namespace soundgen {

// A subtractive voice: one or two oscillators (the second detuned), a low-pass whose cutoff follows the amplitude
// envelope, vibrato and an optional glide into the note.
struct Patch {
    Wave wave = Wave::Saw;
    double width = 0.5;
    // A second oscillator this many cents above the first; 0 is none.
    double detune = 0;
    // A sine an octave below, at this level.
    double sub = 0;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    // Hertz at rest, and added at the envelope's peak.
    double cutoff = 2000, envelopeCutoff = 0, q = 0.7;
    // Hertz and depth in semitones; the vibrato fades in over `vibratoDelay` seconds.
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
    // The note slides in from this many semitones away over `glideTime` seconds.
    double glide = 0, glideTime = 0;
};

// Adds a note of `seconds` (its release follows) from `start` seconds; `wrap` carries tails past the end to the
// start of the buffer.
void PlayNote(Buffer& out, const Patch& patch, double midi, double start, double seconds, double velocity,
              bool wrap = false);

// Noise drums; each draws its noise from `rng`.
void Kick(Buffer& out, Rng& rng, double start, double velocity, bool wrap = false);
void Snare(Buffer& out, Rng& rng, double start, double velocity, bool wrap = false);
void HiHat(Buffer& out, Rng& rng, double start, double velocity, bool open, bool wrap = false);

// A feedback echo of `delay` seconds, `taps` repeats each `feedback` times the last; around the seam with `wrap`.
void Echo(Buffer& buffer, double delay, double feedback, int taps, bool wrap);

}  // namespace soundgen
