// The player's guns, their reload and the enemy's rifle.
#include <cmath>

#include "soundgen/Recipes.h"

namespace soundgen {

namespace {

// A deep thump: a sine falling an octave and more, a burst of darkening noise and a low rumble behind it.
Buffer Cannon(Rng& rng, int rate) {
    Buffer b(rate, 0.85);
    Oscillator body(Wave::Sine);
    Filter punch, crack, rumble;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double noise = rng.Signed();
        const double v = body.Next(Sweep(140, 38, t, 0.25), rate) * AttackDecay(t, 0.002, 0.18) +
                         0.8 * punch.Low(noise, Sweep(2500, 300, t, 0.15), 0.7, rate) * Decay(t, 0.06) +
                         0.4 * crack.High(noise, 3000, 0.7, rate) * Decay(t, 0.008) +
                         0.9 * rumble.Low(rng.Signed(), 180, 0.7, rate) * AttackDecay(t, 0.02, 0.3);
        b.samples[i] = Saturate(v, 2.0);
    }
    return b;
}

// One round of a burst: a crisp crack over a short punch; the game repeats it at the rate of fire.
Buffer MachineGun(Rng& rng, int rate) {
    Buffer b(rate, 0.14);
    Oscillator body(Wave::Sine);
    Filter crack, click, tail;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double noise = rng.Signed();
        const double v = 1.7 * crack.Band(noise, 2200, 0.9, rate) * Decay(t, 0.012) +
                         0.45 * body.Next(Sweep(220, 90, t, 0.05), rate) * Decay(t, 0.03) +
                         0.7 * click.High(noise, 5000, 0.7, rate) * Decay(t, 0.002) +
                         0.4 * tail.Low(rng.Signed(), 900, 0.7, rate) * Decay(t, 0.05);
        b.samples[i] = Saturate(v, 2.5);
    }
    return b;
}

// A pop at the tube, then the whoosh of the motor: noise whose band climbs as the rocket leaves.
Buffer RocketLauncher(Rng& rng, int rate) {
    Buffer b(rate, 1.1);
    Oscillator pop(Wave::Sine);
    Filter blast, whoosh, hiss, roar;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double m = t - 0.03;
        const double noise = rng.Signed();
        const double v = pop.Next(Sweep(180, 60, t, 0.08), rate) * Decay(t, 0.05) +
                         0.7 * blast.Low(noise, 1500, 0.7, rate) * Decay(t, 0.03) +
                         1.4 * whoosh.Band(noise, Sweep(300, 2200, m, 0.7), 1.5, rate) * AttackDecay(m, 0.12, 0.35) +
                         0.25 * hiss.High(rng.Signed(), 4000, 0.7, rate) * AttackDecay(m, 0.08, 0.2) +
                         0.6 * roar.Low(noise, 400, 0.7, rate) * AttackDecay(t - 0.02, 0.05, 0.4);
        b.samples[i] = Saturate(v, 1.5);
    }
    return b;
}

// A rising, trembling charge, then the discharge: a bright ring-modulated zap that falls away over a thump.
Buffer RailGun(Rng& rng, int rate) {
    Buffer b(rate, 0.95);
    const double fire = 0.35;
    Oscillator charge(Wave::Saw), zap(Wave::Saw), buzz(Wave::Square), ring(Wave::Sine), thump(Wave::Sine);
    Filter chargeTone, zapTone, spark;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double rising = Sweep(150, 1800, t, fire);
        const double tremolo = 0.7 + 0.3 * std::sin(2 * Pi * 30 * t);
        double v = 0.5 * chargeTone.Low(charge.Next(rising, rate), 2 * rising, 4, rate) * Ramp(t, 0, fire - 0.02) *
                   tremolo * (1 - Ramp(t, fire - 0.01, fire + 0.01));
        const double u = t - fire;
        if (u >= 0) {
            const double tone = zap.Next(Sweep(3200, 120, u, 0.3), rate) +
                                0.6 * buzz.Next(Sweep(1600, 60, u, 0.35), rate) * ring.Next(1100, rate);
            v += zapTone.Low(tone, Sweep(12000, 800, u, 0.4), 1.2, rate) * AttackDecay(u, 0.001, 0.15) +
                 0.6 * spark.High(rng.Signed(), 2000, 0.7, rate) * Decay(u, 0.04) +
                 0.9 * thump.Next(Sweep(120, 45, u, 0.1), rate) * Decay(u, 0.1);
        }
        b.samples[i] = Saturate(v, 1.4);
    }
    return b;
}

// A metallic strike: a tick of noise and a ringing band at `hertz`, with a second partial above it.
void Strike(Buffer& b, Rng& rng, double start, double hertz, double weight) {
    Filter tick, body;
    Oscillator first(Wave::Sine), second(Wave::Sine), thud(Wave::Sine);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double u = b.Time(i) - start;
        if (u < 0) continue;
        const double noise = rng.Signed();
        b.samples[i] += 0.6 * tick.High(noise, 1500, 0.7, b.rate) * Decay(u, 0.004) +
                        0.8 * body.Band(noise, hertz, 12, b.rate) * Decay(u, 0.03) +
                        0.3 * (first.Next(hertz, b.rate) + 0.6 * second.Next(2.76 * hertz, b.rate)) * Decay(u, 0.02) +
                        weight * thud.Next(180, b.rate) * Decay(u, 0.02);
    }
}

// The magazine out (click), a short slide, the magazine in (clack).
Buffer Reload(Rng& rng, int rate) {
    Buffer b(rate, 0.5);
    Strike(b, rng, 0.0, 2400, 0);
    Strike(b, rng, 0.24, 1500, 0.5);
    Filter slide;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        b.samples[i] += 0.15 * slide.Band(rng.Signed(), 1200, 1, rate) * Ramp(t, 0.05, 0.1) * (1 - Ramp(t, 0.15, 0.22));
    }
    return b;
}

// The enemy's rifle: thinner and sharper than the player's guns, with a short echo-like tail.
Buffer EnemyRifle(Rng& rng, int rate) {
    Buffer b(rate, 0.35);
    Oscillator body(Wave::Sine);
    Filter crack, mid, tail;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double noise = rng.Signed();
        const double v = 1.3 * crack.Band(noise, 2800, 1.2, rate) * Decay(t, 0.006) +
                         0.35 * body.Next(Sweep(260, 110, t, 0.03), rate) * Decay(t, 0.025) +
                         0.6 * mid.Band(noise, 900, 0.8, rate) * Decay(t, 0.035) +
                         0.35 * tail.Low(rng.Signed(), 1500, 0.7, rate) * AttackDecay(t, 0.01, 0.1);
        b.samples[i] = Saturate(v, 3.0);
    }
    return b;
}

constexpr int Rate = 44100;

const Recipe Weapons[] = {
    {"Cannon", Rate, 201, 0.9, false, Cannon},
    {"MachineGun", Rate, 202, 0.85, false, MachineGun},
    {"RocketLauncher", Rate, 203, 0.85, false, RocketLauncher},
    {"RailGun", Rate, 204, 0.85, false, RailGun},
    {"Reload", Rate, 205, 0.75, false, Reload},
    {"EnemyRifle", Rate, 206, 0.8, false, EnemyRifle},
};

}  // namespace

std::span<const Recipe> WeaponRecipes() { return Weapons; }

}  // namespace soundgen
