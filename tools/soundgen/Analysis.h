#pragma once

#include <string>

#include "soundgen/Synth.h"

namespace soundgen {

// What a sound looks like without listening to it: its level, its length, how its energy spreads over the
// spectrum, and a coarse outline of its loudness over time.
struct Summary {
    double seconds = 0;
    // dB below full scale.
    double peakDb = 0, rmsDb = 0;
    // Samples at or beyond full scale.
    std::size_t clipped = 0;
    // The spectrum's centre of mass, in hertz.
    double centroid = 0;
    // Shares of the energy below 250 Hz, from 250 Hz to 2 kHz, from 2 to 8 kHz and above 8 kHz (they add up to 1).
    double low = 0, mid = 0, high = 0, air = 0;
    // The loudest sample of each of 32 equal slices, drawn as characters from ' ' (silence) to '#' (full scale).
    std::string outline;
};

Summary Summarise(const Buffer& buffer);
// One line of text: name, length, levels, clipping, centroid, band shares and outline.
std::string Describe(const std::string& name, const Summary& summary);

}  // namespace soundgen
