// The sounds of menus and screens: clicks, panels, purchases, unlocks and the end-of-mission jingles.
#include <array>

#include "soundgen/Instruments.h"
#include "soundgen/Recipes.h"

namespace soundgen {

namespace {

// A short bright blip over a tick of noise.
Buffer Click(Rng& rng, int rate) {
    // At 44100 samples a second this is 1764 samples. The tone has all but gone by the end: its
    // envelope at 0.04 s is exp(-0.0394 / 0.007), about 0.004 of the peak.
    Buffer b(rate, 0.04);
    Oscillator tone(Wave::Sine);
    Filter tick;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        b.samples[i] = 0.8 * tone.Next(Sweep(2100, 1300, t, 0.025), rate) * AttackDecay(t, 0.0006, 0.007) +
                       0.5 * tick.High(rng.Signed(), 3500, 0.7, rate) * Decay(t, 0.0015);
    }
    return b;
}

// A tiny high tick, quiet enough to repeat while something loads.
Buffer LoadingTick(Rng& rng, int rate) {
    Buffer b(rate, 0.025);
    Oscillator tone(Wave::Sine);
    Filter tick;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        // The noise dies five times faster than the tone (0.0008 against 0.004 s), so it only
        // sharpens the onset.
        b.samples[i] = tone.Next(3200, rate) * AttackDecay(t, 0.0004, 0.004) +
                       0.3 * tick.High(rng.Signed(), 6000, 0.7, rate) * Decay(t, 0.0008);
    }
    return b;
}

// A swish of band-passed noise and a gliding tone, rising (open) or falling (close).
Buffer Panel(Rng& rng, int rate, bool opening) {
    // The tone's envelope is tied to this length: its gate closes 0.08 s before the end and its
    // release takes 0.07 s, so it reaches zero 0.01 s early. When opening, the gate closes at
    // 0.14, the tone is silent at 0.21 and the buffer ends at 0.22.
    const double seconds = opening ? 0.22 : 0.18;
    Buffer b(rate, seconds);
    Oscillator tone(Wave::Triangle);
    Filter swish;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i);
        const double band = opening ? Sweep(500, 3500, t, 0.2) : Sweep(3000, 450, t, 0.16);
        const double pitch = opening ? Sweep(330, 660, t, 0.14) : Sweep(620, 310, t, 0.12);
        const double air = swish.Band(rng.Signed(), band, 1.8, rate) * AttackDecay(t, opening ? 0.07 : 0.02, 0.05);
        const double glide = tone.Next(pitch, rate) * Adsr(t, 0.008, 0.06, 0.4, seconds - 0.08, 0.07);
        b.samples[i] = 0.9 * air + 0.35 * glide;
    }
    return b;
}
// A recipe's render function takes only the generator and the rate, so these two wrappers fix the
// flag that Panel needs besides.
Buffer PanelOpen(Rng& rng, int rate) { return Panel(rng, rate, true); }
Buffer PanelClose(Rng& rng, int rate) { return Panel(rng, rate, false); }

// Two coin-like chimes, the second a fourth above and ringing.
Buffer Purchase(Rng& rng, int rate) {
    Buffer b(rate, 0.55);
    struct Chime {
        double start, midi, ring;
    };
    for (const Chime chime : {Chime{0.0, 83, 0.06}, Chime{0.075, 88, 0.14}}) {
        Oscillator body(Wave::Square);
        Oscillator bell(Wave::Sine);
        Oscillator sparkle(Wave::Sine, rng.Unit());
        Filter soft;
        const double f = Note(chime.midi);
        for (std::size_t i = 0; i < b.Size(); ++i) {
            const double t = b.Time(i) - chime.start;
            // Skipping leaves this chime's oscillators and filter untouched, so the second chime's
            // square and bell start at phase 0 at 0.075 s and not somewhere in mid-cycle.
            if (t < 0) continue;
            const double envelope = AttackDecay(t, 0.002, chime.ring);
            const double square = soft.Low(body.Next(f, rate), 5000, 0.7, rate);
            // Added, not assigned, because the chimes overlap: at 0.075 s the first is still at
            // exp(-0.073 / 0.06), about 0.3 of its peak.
            b.samples[i] += envelope * (0.35 * square + 0.6 * bell.Next(2 * f, rate)) +
                            0.25 * sparkle.Next(4.01 * f, rate) * Decay(t, chime.ring / 3);
        }
    }
    return b;
}

// A bright patch for the jingles.
Patch Brass() {
    // Fields not set here keep the defaults of Patch. Unlock plays this patch as it is, while Win
    // and Lose change copies of it, so an edit here is heard in all three jingles.
    Patch p;
    p.wave = Wave::Saw;
    p.detune = 8;
    p.attack = 0.012;
    p.decay = 0.12;
    p.sustain = 0.65;
    p.release = 0.16;
    p.cutoff = 700;
    p.envelopeCutoff = 4200;
    p.q = 1.1;
    p.vibratoRate = 5.5;
    p.vibratoDepth = 0.12;
    p.vibratoDelay = 0.25;
    return p;
}

// A quick rising arpeggio that lands on a held chord.
Buffer Unlock(Rng& rng, int rate) {
    Buffer b(rate, 1.05);
    const Patch brass = Brass();
    const std::array<double, 4> run{72, 76, 79, 84};
    for (std::size_t n = 0; n < run.size(); ++n) PlayNote(b, brass, run[n], 0.085 * static_cast<double>(n), 0.1, 0.7);
    // The chord lands at 0.34 s, one step of 0.085 after the run's last note at 0.255. Its hold
    // ends at 0.84, which leaves 0.21 s of buffer for a release of 0.16. The top note is louder
    // than the rest so that it carries the melody.
    for (double midi : {72.0, 76.0, 79.0, 84.0}) PlayNote(b, brass, midi, 0.34, 0.5, midi == 84 ? 0.6 : 0.35);
    // A shimmer of noise under the landing.
    Filter air;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i) - 0.34;
        // Before the chord t is negative and the envelope gives 0, but the filter still runs on
        // the noise, so it has settled by the time it is heard.
        b.samples[i] += 0.12 * air.High(rng.Signed(), 6000, 0.7, rate) * AttackDecay(t, 0.01, 0.18);
    }
    return b;
}

// A bright major phrase that ends on a ringing chord.
Buffer Win(Rng& rng, int rate) {
    Buffer b(rate, 2.2);
    Patch lead = Brass();
    lead.wave = Wave::Square;
    lead.width = 0.35;
    lead.detune = 0;
    struct Step {
        double midi, start, seconds;
    };
    // The last note starts at 0.9 s, and the pad, the kick and the crash below use the same time.
    // Move one and the others have to follow, or the landing falls apart.
    for (const Step s : {Step{67, 0.0, 0.11}, Step{72, 0.12, 0.11}, Step{76, 0.24, 0.11}, Step{79, 0.36, 0.26},
                         Step{76, 0.66, 0.11}, Step{79, 0.78, 0.11}, Step{84, 0.9, 0.95}})
        PlayNote(b, lead, s.midi, s.start, s.seconds, s.midi == 84 ? 0.55 : 0.45);
    Patch pad = Brass();
    pad.attack = 0.05;
    pad.envelopeCutoff = 1800;
    for (double midi : {48.0, 55.0, 60.0, 64.0, 67.0}) PlayNote(b, pad, midi, 0.9, 0.9, 0.22);
    // The kick and the crash share one generator, so any number drawn here shifts the noise of the
    // crash. Reordering them can change the rendered samples.
    Kick(b, rng, 0.9, 0.6);
    Filter crash;
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const double t = b.Time(i) - 0.9;
        // The crash is still at about 0.06 of its peak when the buffer ends, 1.3 s after it
        // starts; the closing fade in Finish brings it down to silence.
        b.samples[i] += 0.18 * crash.High(rng.Signed(), 5000, 0.6, rate) * AttackDecay(t, 0.002, 0.45);
    }
    return b;
}

// A falling chromatic line in a dark voice over a low drone: the mission is lost.
Buffer Lose(Rng& rng, int rate) {
    Buffer b(rate, 2.1);
    Patch dark = Brass();
    dark.cutoff = 400;
    dark.envelopeCutoff = 1400;
    dark.vibratoDepth = 0.25;
    dark.vibratoDelay = 0.15;
    dark.release = 0.3;
    struct Step {
        double midi, start, seconds;
    };
    // Each step falls a semitone, 0.3 s after the one before. The last is held until 1.75 s, and
    // with a release of 0.3 it needs 2.05 of the buffer's 2.1 s.
    for (const Step s : {Step{64, 0.0, 0.26}, Step{63, 0.3, 0.26}, Step{62, 0.6, 0.26}, Step{61, 0.9, 0.85}})
        PlayNote(b, dark, s.midi, s.start, s.seconds, 0.5);
    // Copied after the changes to dark, so the drone shares its low cutoff and long release.
    Patch drone = dark;
    drone.sub = 0.6;
    drone.attack = 0.03;
    drone.vibratoDepth = 0;
    // Note 37 lies two octaves below the line's last note, 61, and enters together with it.
    PlayNote(b, drone, 37, 0.9, 0.8, 0.45);
    Kick(b, rng, 0.9, 0.5);
    return b;
}

constexpr int Rate = 44100;

// The columns follow the order of Recipe's fields: name, rate, seed, peak, loop, render. Since
// loop is false in each row, Finish fades out the end of these clips. The seeds differ, so no two
// sounds start from the same noise.
const Recipe Interface[] = {
    {"Click", Rate, 101, 0.7, false, Click},
    {"PanelOpen", Rate, 102, 0.6, false, PanelOpen},
    {"PanelClose", Rate, 103, 0.6, false, PanelClose},
    {"Purchase", Rate, 104, 0.7, false, Purchase},
    {"Unlock", Rate, 105, 0.75, false, Unlock},
    {"Win", Rate, 106, 0.8, false, Win},
    {"Lose", Rate, 107, 0.8, false, Lose},
    {"LoadingTick", Rate, 108, 0.5, false, LoadingTick},
};

}  // namespace

std::span<const Recipe> InterfaceRecipes() { return Interface; }

}  // namespace soundgen
