// What the battlefield sounds like: hits, explosions and the walkers' steps.
#include <array>
#include <cmath>
#include <vector>

#include "soundgen/Recipes.h"

namespace soundgen {

namespace {

// A bullet on armour: a tick and a few inharmonic partials that ring out at different rates.
Buffer HitMetal(Rng& rng, int rate) {
    Buffer b(rate, 0.45);
    struct Partial {
        double hertz, level, tau;
    };
    const std::array<Partial, 5> partials{
        {{520, 1, 0.18}, {1330, 0.7, 0.12}, {2270, 0.5, 0.08}, {3440, 0.35, 0.05}, {4790, 0.25, 0.035}}};
    std::vector<Oscillator> oscillators;
    oscillators.reserve(partials.size());
    for (std::size_t p = 0; p < partials.size(); ++p) oscillators.emplace_back(Wave::Sine, rng.Unit());
    Filter tick;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        double v = 0.8 * tick.High(rng.Signed(), 2000, 0.7, rate) * Decay(t, 0.005);
        for (std::size_t p = 0; p < partials.size(); ++p)
            v += 0.4 * partials[p].level * oscillators[p].Next(partials[p].hertz, rate) *
                 AttackDecay(t, 0.0005, partials[p].tau);
        b.samples[i] = v;
    }
    return b;
}

// A hit on a soft target: a dull thump and a short wet squelch.
Buffer HitFlesh(Rng& rng, int rate) {
    Buffer b(rate, 0.3);
    Oscillator thump(Wave::Sine);
    Filter squelch, dull;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double noise = rng.Signed();
        b.samples[i] = thump.Next(Sweep(110, 55, t, 0.08), rate) * Decay(t, 0.06) +
                       1.2 * squelch.Band(noise, Sweep(1200, 250, t, 0.15), 3, rate) * AttackDecay(t, 0.003, 0.06) +
                       0.6 * dull.Low(noise, 500, 0.7, rate) * Decay(t, 0.04);
    }
    return b;
}

// A blast of darkening noise over a falling sub and a rumble, with crackles of debris; `size` 1 is the large one.
Buffer Explosion(Rng& rng, int rate, double seconds, double size) {
    Buffer b(rate, seconds);
    // The crackles: short bursts at random times, thinning out.
    std::vector<double> crackles;
    for (double t = 0.05; t < 1.6 * size; t += 0.01 + 0.08 * rng.Unit() / size) crackles.push_back(t);
    std::vector<double> crackleLevels;
    crackleLevels.reserve(crackles.size());
    for (std::size_t c = 0; c < crackles.size(); ++c) crackleLevels.push_back(rng.Range(0.3, 1));

    Oscillator sub(Wave::Sine);
    Filter blast, rumble, crackle;
    double brown = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double noise = rng.Signed();
        brown = 0.995 * brown + 0.05 * rng.Signed();
        while (next + 1 < crackles.size() && crackles[next + 1] <= t) ++next;
        const double sinceCrackle = crackles.empty() ? -1 : t - crackles[next];
        const double crackleLevel = crackles.empty() ? 0 : crackleLevels[next];

        const double top = size >= 1 ? 4000 : 5000;
        double v = 1.3 * blast.Low(noise, Sweep(top, 150 / size, t, 1.5 * size), 0.8, rate) *
                       AttackDecay(t, 0.005, 0.6 * size) +
                   sub.Next(Sweep(70 / size, 28 / size, t, 0.6 * size), rate) * AttackDecay(t, 0.004, 0.5 * size) +
                   3 * rumble.Low(brown, 120 / size, 0.7, rate) * AttackDecay(t, 0.05, 0.9 * size);
        if (sinceCrackle >= 0)
            v += 0.5 * crackleLevel * crackle.Band(noise, 2500, 2, rate) * Decay(sinceCrackle, 0.004) *
                 Decay(t, 0.5 * size);
        b.samples[i] = Saturate(v, 1.6);
    }
    return b;
}
Buffer ExplosionLarge(Rng& rng, int rate) { return Explosion(rng, rate, 2.8, 1); }
Buffer ExplosionMedium(Rng& rng, int rate) { return Explosion(rng, rate, 1.6, 0.55); }

// A walker's step: the servo whines as the leg lifts, then the foot stomps down with a clank and a hiss.
Buffer Footstep(Rng& rng, int rate) {
    Buffer b(rate, 0.55);
    const double impact = 0.16;
    Oscillator servo(Wave::Saw), stomp(Wave::Sine), clankLow(Wave::Sine), clankHigh(Wave::Sine);
    Filter whine, dirt, hiss;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double pitch = Sweep(260, 420, t, 0.14);
        double v = 0.25 * whine.Band(servo.Next(pitch, rate), 2 * pitch, 3, rate) * Ramp(t, 0, 0.03) *
                   (1 - Ramp(t, impact - 0.04, impact)) * (0.75 + 0.25 * std::sin(2 * Pi * 35 * t));
        const double u = t - impact;
        if (u >= 0) {
            const double noise = rng.Signed();
            v += stomp.Next(Sweep(95, 38, u, 0.12), rate) * AttackDecay(u, 0.002, 0.12) +
                 0.7 * dirt.Low(noise, Sweep(1800, 200, u, 0.1), 0.7, rate) * Decay(u, 0.04) +
                 0.2 * (clankLow.Next(730, rate) + clankHigh.Next(1910, rate)) * Decay(u, 0.05) +
                 0.1 * hiss.Band(noise, 3000, 1, rate) * AttackDecay(u - 0.05, 0.03, 0.08);
        }
        b.samples[i] = Saturate(v, 1.3);
    }
    return b;
}

constexpr int Rate = 44100;

const Recipe World[] = {
    {"HitMetal", Rate, 301, 0.8, false, HitMetal},
    {"HitFlesh", Rate, 302, 0.8, false, HitFlesh},
    {"ExplosionLarge", Rate, 303, 0.92, false, ExplosionLarge},
    {"ExplosionMedium", Rate, 304, 0.9, false, ExplosionMedium},
    {"Footstep", Rate, 305, 0.85, false, Footstep},
};

}  // namespace

std::span<const Recipe> WorldRecipes() { return World; }

}  // namespace soundgen
