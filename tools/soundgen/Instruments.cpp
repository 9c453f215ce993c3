/*
 * Each voice renders into a scratch buffer of its own, counted from time 0 at the target's rate,
 * and MixInto then adds it to the target at the start time, scaled by the velocity. Oscillators
 * and filters are made anew for each note but carry on from sample to sample, so the loops must
 * run in order. The drums draw one noise value a sample from the caller's generator, so adding,
 * moving or lengthening a hit changes the noise of those played after it.
 */
#include "soundgen/Instruments.h"

#include <cmath>

namespace soundgen {

void PlayNote(Buffer& out, const Patch& patch, double midi, double start, double seconds, double velocity, bool wrap) {
    // Leaves room for the release and 10 ms more, so the tail is not cut off.
    Buffer note(out.rate, seconds + patch.release + 0.01);
    Oscillator first(patch.wave);
    Oscillator second(patch.wave, 0.37);
    Oscillator sub(Wave::Sine);
    Filter filter;
    const double base = Note(midi);
    for (std::size_t i = 0; i < note.Size(); ++i) {
        const double t = note.Time(i);
        double semitones = 0;
        if (patch.glideTime > 0) semitones += patch.glide * (1 - Ramp(t, 0, patch.glideTime));
        // The added millisecond keeps the fade-in's length above zero when the delay is 0.
        if (patch.vibratoDepth > 0)
            semitones +=
                patch.vibratoDepth * Ramp(t, 0, patch.vibratoDelay + 1e-3) * std::sin(2 * Pi * patch.vibratoRate * t);
        const double hertz = base * std::pow(2.0, semitones / 12);
        const double envelope = Adsr(t, patch.attack, patch.decay, patch.sustain, seconds, patch.release);
        double v = first.Next(hertz, out.rate, patch.width);
        // Halving the sum keeps two oscillators at the level of one. Detune is in cents, 1200 to
        // the octave, so 12 cents multiplies the pitch by about 1.007.
        if (patch.detune != 0) v = 0.5 * (v + second.Next(hertz * std::pow(2.0, patch.detune / 1200), out.rate));
        if (patch.sub > 0) v += patch.sub * sub.Next(hertz / 2, out.rate);
        // The envelope moves the cutoff as well as the volume, so with a positive envelopeCutoff
        // the note darkens as it fades.
        v = filter.Low(v, patch.cutoff + patch.envelopeCutoff * envelope, patch.q, out.rate);
        note.samples[i] = v * envelope;
    }
    // The start is rounded to the nearest sample and made unsigned, so it must not be negative.
    MixInto(out, note, static_cast<std::size_t>(std::lround(start * out.rate)), velocity, wrap);
}

void Kick(Buffer& out, Rng& rng, double start, double velocity, bool wrap) {
    Buffer hit(out.rate, 0.45);
    Oscillator body(Wave::Sine);
    Filter click;
    for (std::size_t i = 0; i < hit.Size(); ++i) {
        const double t = hit.Time(i);
        const double thump = body.Next(Sweep(150, 46, t, 0.07), out.rate) * AttackDecay(t, 0.001, 0.16);
        const double snap = click.High(rng.Signed(), 3000, 0.7, out.rate) * Decay(t, 0.003);
        hit.samples[i] = Saturate(thump + 0.3 * snap, 1.5);
    }
    MixInto(out, hit, static_cast<std::size_t>(std::lround(start * out.rate)), velocity, wrap);
}

void Snare(Buffer& out, Rng& rng, double start, double velocity, bool wrap) {
    Buffer hit(out.rate, 0.3);
    Oscillator tone(Wave::Triangle);
    Filter rattle;
    for (std::size_t i = 0; i < hit.Size(); ++i) {
        const double t = hit.Time(i);
        const double body = tone.Next(Sweep(230, 180, t, 0.03), out.rate) * Decay(t, 0.045);
        const double wires = rattle.Band(rng.Signed(), 2600, 0.6, out.rate) * AttackDecay(t, 0.001, 0.08);
        hit.samples[i] = 0.45 * body + 1.1 * wires;
    }
    MixInto(out, hit, static_cast<std::size_t>(std::lround(start * out.rate)), velocity, wrap);
}

void HiHat(Buffer& out, Rng& rng, double start, double velocity, bool open, bool wrap) {
    // The length goes with the decay chosen below; a longer decay needs a longer buffer.
    Buffer hit(out.rate, open ? 0.35 : 0.08);
    Filter shimmer;
    for (std::size_t i = 0; i < hit.Size(); ++i) {
        const double t = hit.Time(i);
        hit.samples[i] = shimmer.High(rng.Signed(), 7000, 0.8, out.rate) * Decay(t, open ? 0.11 : 0.018);
    }
    MixInto(out, hit, static_cast<std::size_t>(std::lround(start * out.rate)), velocity, wrap);
}

void Echo(Buffer& buffer, double delay, double feedback, int taps, bool wrap) {
    // Every repeat is mixed from this untouched copy; reading the changing buffer would echo the
    // echoes again.
    const Buffer dry = buffer;
    const auto step = static_cast<std::size_t>(std::lround(delay * buffer.rate));
    double gain = 1;
    for (int tap = 1; tap <= taps; ++tap) {
        // With a feedback of 0.5, three taps come in at 0.5, 0.25 and 0.125, one, two and three
        // steps late.
        gain *= feedback;
        MixInto(buffer, dry, step * static_cast<std::size_t>(tap), gain, wrap);
    }
}

}  // namespace soundgen
