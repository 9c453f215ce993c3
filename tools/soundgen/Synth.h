#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The building blocks of the game's sound recipes: a seeded noise source, oscillators, envelopes, filters, pitch
// sweeps and the mixing of one buffer into another. Everything is double precision and free of hidden state, so that
// a recipe renders the same samples on every run and every build.
namespace soundgen {

constexpr double Pi = 3.14159265358979323846;

// Seeded 64-bit generator (splitmix64): the noise of a recipe depends on its seed alone.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [-1, 1): white noise.
    double Signed() { return Unit() * 2 - 1; }
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t _state;
};

// Mono samples at a rate, nominally within [-1, 1].
struct Buffer {
    int rate = 44100;
    std::vector<double> samples;

    Buffer() = default;
    Buffer(int sampleRate, double seconds);
    std::size_t Size() const { return samples.size(); }
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The time of sample i, in seconds.
    double Time(std::size_t i) const { return static_cast<double>(i) / rate; }
};

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; the frequency may change on every sample (sweeps, vibrato). Saw and square are
// band-limited at their steps so that high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0) : _wave(wave), _phase(phase) {}
    // The next sample at `hertz`, for a buffer at `rate`; `width` is the square's duty cycle.
    double Next(double hertz, int rate, double width = 0.5);

private:
    Wave _wave;
    double _phase;
};

// A state-variable filter (trapezoidal), stable under cutoffs that move every sample.
class Filter {
public:
    struct Out {
        double low, band, high;
    };
    // `q` about 0.5 to 20: higher rings at the cutoff.
    Out Process(double input, double hertz, double q, int rate);
    double Low(double input, double hertz, double q, int rate) { return Process(input, hertz, q, rate).low; }
    double Band(double input, double hertz, double q, int rate) { return Process(input, hertz, q, rate).band; }
    double High(double input, double hertz, double q, int rate) { return Process(input, hertz, q, rate).high; }

private:
    double _ic1 = 0, _ic2 = 0;
};

// An exponential glide from `from` to `to` hertz over `seconds`, held at `to` afterwards.
double Sweep(double from, double to, double t, double seconds);
// 1 at t = 0, falling by e every `tau` seconds; 0 before the start.
double Decay(double t, double tau);
// A linear rise over `attack` seconds, then an exponential fall with time constant `tau`.
double AttackDecay(double t, double attack, double tau);
// Attack, decay to `sustain`, hold until `gate` seconds, release: the usual four-stage envelope of a note.
double Adsr(double t, double attack, double decay, double sustain, double gate, double release);
// A smooth 0-to-1 step between `from` and `to` seconds.
double Ramp(double t, double from, double to);
// Frequency of a MIDI note number (69 = 440 Hz).
double Note(double midi);
// Soft saturation that keeps the output within (-1, 1).
double Saturate(double x, double drive);

// Adds `source` times `gain` into `target` from sample `offset`; with `wrap`, what runs past the end continues at
// the start (a loop whose tails cross its seam).
void MixInto(Buffer& target, const Buffer& source, std::size_t offset, double gain = 1, bool wrap = false);
// The master stage of every sound: removes any DC offset, scales the loudest sample to `peak` and closes the last
// milliseconds so that the clip ends in silence. A loop (`loop`) keeps its ends as they are, so that it joins itself.
void Finish(Buffer& buffer, double peak, bool loop = false);

}  // namespace soundgen
