/*
 * Turns times and frequencies into samples, and masters the finished buffer. Oscillator and Filter
 * carry state from call to call, so each voice needs its own instance, called once per sample in
 * time order. The envelopes and Sweep depend on their arguments alone and can be asked for any
 * time. Finish belongs at the very end, since it rescales the whole buffer.
 */
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::uint64_t Rng::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
// never rounds up to 1.
double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

Buffer::Buffer(int sampleRate, double seconds)
    : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0) {}

namespace {

// The correction of a step at phase 0 of an oscillator advancing `dt` per sample.
double Blep(double t, double dt) {
    // Runs from -1 at the step to 0 one sample later; the branch below climbs from 0 to 1 over the
    // sample before the wrap. A saw at phase 0 thus gives -1 - (-1) = 0, the middle of its jump.
    // With dt at 0 neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

double Oscillator::Next(double hertz, int rate, double width) {
    // At most half a cycle per sample, so the single subtraction below is enough to keep the phase
    // under 1.
    const double dt = std::clamp(hertz / rate, 0.0, 0.5);
    const double t = _phase;
    double out = 0;
    switch (_wave) {
        case Wave::Sine: out = std::sin(2 * Pi * t); break;
        case Wave::Triangle: out = 4 * std::abs(t - 0.5) - 1; break;
        case Wave::Saw: out = 2 * t - 1 - Blep(t, dt); break;
        case Wave::Square: {
            out = t < width ? 1 : -1;
            out += Blep(t, dt);
            // The falling edge sits at phase `width`; the shift moves it to 0, where Blep expects
            // a step.
            out -= Blep(std::fmod(t + 1 - width, 1.0), dt);
            break;
        }
    }
    _phase += dt;
    if (_phase >= 1) _phase -= 1;
    return out;
}

Filter::Out Filter::Process(double input, double hertz, double q, int rate) {
    // The upper limit keeps tan away from its pole at half the sample rate.
    const double g = std::tan(Pi * std::clamp(hertz, 10.0, 0.45 * rate) / rate);
    const double k = 1 / std::max(q, 0.05);
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _ic2;
    const double v1 = a1 * _ic1 + a2 * v3;
    const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
    // The states are updated last, because v1 and v2 are both computed from the old ones.
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    return {v2, v1, input - k * v1 - v2};
}

double Sweep(double from, double to, double t, double seconds) {
    if (t <= 0) return from;
    if (t >= seconds) return to;
    // Equal times give equal ratios: 500 to 3500 passes about 1323 at half time, not 2000. Both
    // ends must be non-zero and of the same sign.
    return from * std::pow(to / from, t / seconds);
}

double Decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

double AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double Adsr(double t, double attack, double decay, double sustain, double gate, double release) {
    const auto level = [&](double s) {
        if (s < 0) return 0.0;
        if (s < attack) return s / attack;
        if (s < attack + decay) return 1 - (1 - sustain) * (s - attack) / decay;
        return sustain;
    };
    if (t < gate) return level(t);
    // The release starts from the level reached at the gate, so a note cut off during its attack
    // does not jump.
    return level(gate) * std::max(0.0, 1 - (t - gate) / release);
}

double Ramp(double t, double from, double to) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double Note(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

double Saturate(double x, double drive) { return std::tanh(x * drive) / std::tanh(drive); }

void MixInto(Buffer& target, const Buffer& source, std::size_t offset, double gain, bool wrap) {
    const std::size_t n = target.Size();
    if (n == 0) return;
    for (std::size_t i = 0; i < source.Size(); ++i) {
        std::size_t at = offset + i;
        if (at >= n) {
            if (!wrap) break;
            // In a target of 100 samples, position 115 lands on 15. The modulo also covers a
            // source longer than the target.
            at %= n;
        }
        target.samples[at] += gain * source.samples[i];
    }
}

void Finish(Buffer& buffer, double peak, bool loop) {
    std::vector<double>& s = buffer.samples;
    if (s.empty()) return;
    if (loop) {
        double mean = 0;
        for (double v : s) mean += v;
        mean /= static_cast<double>(s.size());
        // A constant shift leaves the seam as it was; the blocker below starts from zero state and
        // would treat the two ends differently.
        for (double& v : s) v -= mean;
    } else {
        // A one-pole blocker below 10 Hz: a thump keeps its weight, the offset goes.
        double previousIn = 0, previousOut = 0;
        const double r = 1 - 2 * Pi * 10 / buffer.rate;
        for (double& v : s) {
            const double out = v - previousIn + r * previousOut;
            previousIn = v;
            previousOut = out;
            v = out;
        }
    }
    // Measured after the offset is gone, since removing it moves the peaks.
    double loudest = 0;
    for (double v : s) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
        for (double& v : s) v *= peak / loudest;
    if (!loop) {
        // About 5 ms: 220 samples at 44100. The last sample is multiplied by 0.
        const std::size_t tail = std::min(s.size(), static_cast<std::size_t>(buffer.rate / 200));
        for (std::size_t i = 0; i < tail; ++i)
            s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(tail);
    }
}

}  // namespace soundgen
