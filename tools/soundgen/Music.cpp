// The music loops: a pulsing bass, drums of noise, a soft pad and a minor-key lead over a bar-by-bar chord chart.
// Each loop is written for its length exactly; notes that ring past the end continue at its start, so it repeats
// without a seam.
#include <array>
#include <cmath>
#include <vector>

#include "soundgen/Instruments.h"
#include "soundgen/Recipes.h"

namespace soundgen {

namespace {

// A bar's harmony: the bass root and three pad notes (MIDI numbers).
struct Chord {
    int root;
    std::array<int, 3> tones;
};

constexpr Chord Am{45, {57, 60, 64}};
constexpr Chord F{41, {57, 60, 65}};
constexpr Chord C{48, {55, 60, 64}};
constexpr Chord G{43, {55, 59, 62}};
constexpr Chord E{40, {56, 59, 64}};
constexpr Chord Dm{38, {57, 62, 65}};
constexpr Chord Dm2{50, {57, 62, 65}};
constexpr Chord Bb{46, {58, 62, 65}};
constexpr Chord A{45, {57, 61, 64}};

// A lead note: its bar, its beat in the bar, its length in beats and its pitch.
struct LeadNote {
    int bar;
    double beat, beats;
    int midi;
};

enum class Drive { Calm, Fight };

struct Song {
    double bpm;
    Drive drive;
    std::vector<Chord> bars;
    std::vector<LeadNote> lead;
    Patch leadVoice;
    // Voices differ in loudness: a square is louder than a filtered saw at the same velocity.
    double leadLevel;
};

Patch Bass(Drive drive) {
    Patch p;
    p.wave = Wave::Saw;
    p.sub = 0.5;
    p.attack = 0.004;
    p.decay = drive == Drive::Fight ? 0.09 : 0.16;
    p.sustain = 0.35;
    p.release = 0.05;
    p.cutoff = drive == Drive::Fight ? 260 : 200;
    p.envelopeCutoff = drive == Drive::Fight ? 1300 : 700;
    p.q = 1.4;
    return p;
}

Patch Pad() {
    Patch p;
    p.wave = Wave::Saw;
    p.detune = 11;
    p.attack = 0.35;
    p.decay = 0.4;
    p.sustain = 0.8;
    p.release = 0.6;
    p.cutoff = 900;
    p.envelopeCutoff = 500;
    p.q = 0.6;
    return p;
}

Patch Bell() {
    Patch p;
    p.wave = Wave::Triangle;
    p.attack = 0.003;
    p.decay = 0.25;
    p.sustain = 0;
    p.release = 0.2;
    p.cutoff = 3000;
    return p;
}

Buffer Play(const Song& song, Rng& rng, int rate) {
    const double beat = 60 / song.bpm;
    const double bar = 4 * beat;
    Buffer mix(rate, bar * static_cast<double>(song.bars.size()));
    const bool fight = song.drive == Drive::Fight;

    // Bass: eighths on the root, the last of each half bar an octave up.
    const Patch bass = Bass(song.drive);
    for (std::size_t b = 0; b < song.bars.size(); ++b)
        for (int e = 0; e < 8; ++e) {
            const int midi = song.bars[b].root + (e % 4 == 3 ? 12 : 0);
            const double accent = e % 2 == 0 ? 1 : 0.75;
            PlayNote(mix, bass, midi, static_cast<double>(b) * bar + e * beat / 2, beat * 0.42, 0.36 * accent, true);
        }

    // Pad: the chord held over each bar, quietly.
    const Patch pad = Pad();
    for (std::size_t b = 0; b < song.bars.size(); ++b)
        for (int tone : song.bars[b].tones)
            PlayNote(mix, pad, tone, static_cast<double>(b) * bar, bar * 0.92, fight ? 0.09 : 0.13, true);

    // Drums.
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const double at = static_cast<double>(b) * bar;
        const bool last = b + 1 == song.bars.size();
        if (fight) {
            for (int q = 0; q < 4; ++q) Kick(mix, rng, at + q * beat, 0.55, true);
            Snare(mix, rng, at + beat, 0.5, true);
            Snare(mix, rng, at + 3 * beat, 0.5, true);
            if (last)
                for (int s = 0; s < 6; ++s) Snare(mix, rng, at + 2.5 * beat + s * beat / 4, 0.2 + 0.05 * s, true);
            for (int s = 0; s < 16; ++s) {
                const bool offbeat = s % 4 == 2;
                HiHat(mix, rng, at + s * beat / 4, offbeat ? 0.35 : 0.18, offbeat && b >= song.bars.size() / 2, true);
            }
        } else {
            Kick(mix, rng, at, 0.7, true);
            Kick(mix, rng, at + 2.5 * beat, 0.45, true);
            if (b >= 4) {
                Snare(mix, rng, at + beat, 0.22, true);
                Snare(mix, rng, at + 3 * beat, 0.22, true);
            }
            for (int e = 0; e < 8; ++e) HiHat(mix, rng, at + e * beat / 2, e % 2 ? 0.16 : 0.08, false, true);
        }
    }

    // A soft arpeggio through the bars the lead leaves free.
    std::vector<bool> leadBars(song.bars.size(), false);
    for (const LeadNote& n : song.lead) leadBars[static_cast<std::size_t>(n.bar)] = true;
    const Patch bell = Bell();
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        if (leadBars[b]) continue;
        const auto& tones = song.bars[b].tones;
        const std::array<int, 8> pattern{0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e)
            PlayNote(mix, bell, tones[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])] + 12,
                     static_cast<double>(b) * bar + e * beat / 2, beat * 0.3, 0.2, true);
    }

    // The lead, with an echo of a dotted eighth.
    Buffer lead(rate, mix.Seconds());
    for (const LeadNote& n : song.lead)
        PlayNote(lead, song.leadVoice, n.midi, (n.bar * 4 + n.beat) * beat, n.beats * beat * 0.9, song.leadLevel, true);
    Echo(lead, 0.75 * beat, 0.3, 3, true);
    MixInto(mix, lead, 0, 1, true);
    return mix;
}

Patch LeadVoice(Wave wave, double width) {
    Patch p;
    p.wave = wave;
    p.width = width;
    p.attack = 0.01;
    p.decay = 0.15;
    p.sustain = 0.6;
    p.release = 0.12;
    p.cutoff = 1200;
    p.envelopeCutoff = 2200;
    p.q = 0.9;
    p.vibratoRate = 5;
    p.vibratoDepth = 0.15;
    p.vibratoDelay = 0.2;
    p.glide = -1;
    p.glideTime = 0.03;
    return p;
}

// Menus: 90 beats a minute, twelve bars (32 seconds); the lead enters in the fifth bar.
Buffer Menu(Rng& rng, int rate) {
    Song song{90, Drive::Calm, {Am, F, C, G, Am, F, C, E, Am, F, Dm, E}, {}, LeadVoice(Wave::Triangle, 0.5), 0.45};
    song.leadVoice.cutoff = 2000;
    song.lead = {
        {4, 0, 1.5, 76},  {4, 1.5, 0.5, 74},  {4, 2, 1, 72},     {4, 3, 1, 71},    {5, 0, 1, 72},
        {5, 1, 0.5, 74},  {5, 1.5, 0.5, 72},  {5, 2, 2, 69},     {6, 0, 0.5, 67},  {6, 0.5, 0.5, 69},
        {6, 1, 1, 72},    {6, 2, 1.5, 76},    {6, 3.5, 0.5, 74}, {7, 0, 2, 71},    {7, 2, 1, 68},
        {7, 3, 1, 71},    {8, 0, 1, 69},      {8, 1, 1, 72},     {8, 2, 1, 76},    {8, 3, 1, 81},
        {9, 0, 1.5, 77},  {9, 1.5, 0.5, 76},  {9, 2, 2, 72},     {10, 0, 1, 74},   {10, 1, 1, 77},
        {10, 2, 0.5, 76}, {10, 2.5, 0.5, 74}, {10, 3, 1, 72},    {11, 0, 1.5, 71}, {11, 1.5, 0.5, 68},
        {11, 2, 2, 71},
    };
    return Play(song, rng, rate);
}

// Fights: 128 beats a minute, sixteen bars (30 seconds), a riff and then a longer line.
Buffer FightA(Rng& rng, int rate) {
    Song song{
        128, Drive::Fight, {Am, Am, F, G, Am, Am, F, E, Dm, Dm, Am, Am, F, G, E, E}, {}, LeadVoice(Wave::Square, 0.3),
        0.3};
    // The riff, in bars 4 to 7 and again in 12 to 15.
    for (int start : {4, 12}) {
        const std::vector<LeadNote> riff = {
            {0, 0, 0.5, 69},  {0, 0.5, 0.5, 72},   {0, 1, 0.5, 76}, {0, 1.5, 0.25, 72}, {0, 1.75, 0.25, 74},
            {0, 2, 0.75, 76}, {0, 2.75, 0.25, 74}, {0, 3, 0.5, 72}, {0, 3.5, 0.5, 71},  {1, 0, 1.5, 69},
            {1, 2, 0.5, 64},  {1, 2.5, 0.5, 67},   {1, 3, 1, 69},   {2, 0, 0.5, 72},    {2, 0.5, 0.5, 69},
            {2, 1, 0.5, 65},  {2, 1.5, 0.5, 69},   {2, 2, 1, 72},   {2, 3, 1, 74},      {3, 0, 1, 71},
            {3, 1, 0.5, 68},  {3, 1.5, 0.5, 71},   {3, 2, 2, 76},
        };
        for (LeadNote n : riff) {
            n.bar += start;
            song.lead.push_back(n);
        }
    }
    for (const LeadNote n : std::vector<LeadNote>{{8, 0, 2, 74},
                                                  {8, 2, 1, 77},
                                                  {8, 3, 1, 76},
                                                  {9, 0, 3, 74},
                                                  {10, 0, 1, 76},
                                                  {10, 1, 1, 72},
                                                  {10, 2, 2, 69},
                                                  {11, 0, 2, 72},
                                                  {11, 2, 1, 71},
                                                  {11, 3, 1, 72}})
        song.lead.push_back(n);
    return Play(song, rng, rate);
}

// A second fight: 140 beats a minute, eighteen bars (about 31 seconds) in D minor.
Buffer FightB(Rng& rng, int rate) {
    Song song{140,
              Drive::Fight,
              {Dm2, Bb, C, Am, Dm2, Bb, C, A, Dm2, Bb, C, Am, Dm2, Bb, C, A, Dm2, A},
              {},
              LeadVoice(Wave::Saw, 0.5),
              0.75};
    song.leadVoice.cutoff = 1400;
    song.leadVoice.detune = 9;
    const std::vector<LeadNote> phrase = {
        {0, 0, 1, 74},     {0, 1, 0.5, 77}, {0, 1.5, 0.5, 76}, {0, 2, 1, 74}, {0, 3, 1, 69},   {1, 0, 1.5, 70},
        {1, 1.5, 0.5, 69}, {1, 2, 1, 67},   {1, 3, 1, 65},     {2, 0, 1, 67}, {2, 1, 0.5, 69}, {2, 1.5, 0.5, 70},
        {2, 2, 1, 72},     {2, 3, 1, 76},   {3, 0, 3, 73},     {3, 3, 1, 76},
    };
    for (int start : {4, 12})
        for (LeadNote n : phrase) {
            n.bar += start;
            // The second time it closes on the tonic instead of the leading note.
            if (start == 12 && n.bar == 15 && n.beat == 0) n.midi = 74;
            song.lead.push_back(n);
        }
    for (const LeadNote n : std::vector<LeadNote>{{8, 0, 2, 81},
                                                  {8, 2, 2, 77},
                                                  {9, 0, 2, 79},
                                                  {9, 2, 2, 74},
                                                  {10, 0, 2, 76},
                                                  {10, 2, 1, 72},
                                                  {10, 3, 1, 76},
                                                  {11, 0, 4, 76}})
        song.lead.push_back(n);
    return Play(song, rng, rate);
}

constexpr int Rate = 22050;

const Recipe Music[] = {
    {"MusicMenu", Rate, 401, 0.85, true, Menu},
    {"MusicFightA", Rate, 402, 0.85, true, FightA},
    {"MusicFightB", Rate, 403, 0.85, true, FightB},
};

}  // namespace

std::span<const Recipe> MusicRecipes() { return Music; }

}  // namespace soundgen
