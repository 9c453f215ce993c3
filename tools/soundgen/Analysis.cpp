/*
 * Measures a rendered buffer and puts the figures on one line of text. Summarise takes the levels
 * straight from the samples, sums the power spectra of windowed frames through Transform for the
 * centroid and band shares, and then draws the outline slice by slice. An empty buffer passes
 * through all of it and gives -120 dB levels, zero shares and a blank outline.
 */
#include "soundgen/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

namespace soundgen {

namespace {

// In-place radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, which the in-place passes below need. j is i with
    // its bits mirrored, counted up by carrying from the top bit down: for n = 8, i = 1, 2, 3
    // gives j = 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Each pair trades places once; without the test the second visit would undo the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * Pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Silence has no logarithm and reads as -120, which is no floor: a level of 1e-7 still gives -140.
double Db(double level) { return level > 0 ? 20 * std::log10(level) : -120; }

}  // namespace

Summary Summarise(const Buffer& buffer) {
    Summary s;
    const std::vector<double>& x = buffer.samples;
    s.seconds = buffer.Seconds();
    double peak = 0, power = 0;
    for (double v : x) {
        peak = std::max(peak, std::abs(v));
        power += v * v;
        if (std::abs(v) >= 32767.0 / 32768.0) ++s.clipped;
    }
    s.peakDb = Db(peak);
    s.rmsDb = Db(x.empty() ? 0 : std::sqrt(power / static_cast<double>(x.size())));

    // The mean power spectrum of up to 64 Hann-windowed frames spread over the sound.
    constexpr std::size_t Frame = 2048;
    std::vector<double> spectrum(Frame / 2, 0);
    // Frames overlap by half until 64 are reached, then the stride grows to span the sound: 4096
    // samples give 3 frames 1024 apart, 100000 give 64 frames 1554 apart.
    const std::size_t frames = x.size() <= Frame ? 1 : std::min<std::size_t>(64, (x.size() - Frame) / (Frame / 2) + 1);
    const std::size_t stride = frames <= 1 ? 0 : (x.size() - Frame) / (frames - 1);
    std::vector<std::complex<double>> bins(Frame);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t i = 0; i < Frame; ++i) {
            const std::size_t at = f * stride + i;
            const double window = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(i) / (Frame - 1));
            bins[i] = at < x.size() ? x[at] * window : 0;
        }
        Transform(bins);
        // The input is real, so the upper half of the bins mirrors the lower and is left out.
        for (std::size_t k = 0; k < Frame / 2; ++k) spectrum[k] += std::norm(bins[k]);
    }
    double total = 0, weighted = 0;
    // Bin 0 is the constant offset, which would only pull the centroid down.
    for (std::size_t k = 1; k < Frame / 2; ++k) {
        const double hertz = static_cast<double>(k) * buffer.rate / Frame;
        total += spectrum[k];
        weighted += spectrum[k] * hertz;
        (hertz < 250 ? s.low : hertz < 2000 ? s.mid : hertz < 8000 ? s.high : s.air) += spectrum[k];
    }
    if (total > 0) {
        s.centroid = weighted / total;
        s.low /= total;
        s.mid /= total;
        s.high /= total;
        s.air /= total;
    }

    constexpr const char* Shades = " .:-=+*%#";
    constexpr std::size_t Slices = 32;
    for (std::size_t c = 0; c < Slices; ++c) {
        double loudest = 0;
        // Multiplying before dividing spreads the remainder, so 100 samples make slices of 3 or 4;
        // below 32 samples some slices are empty and stay blank.
        for (std::size_t i = c * x.size() / Slices; i < (c + 1) * x.size() / Slices; ++i)
            loudest = std::max(loudest, std::abs(x[i]));
        // Eight steps over 48 dB.
        const double db = std::clamp(Db(loudest) + 48, 0.0, 48.0);
        // The factor just under 8 keeps full scale on index 8, the last character; -24 dB gives
        // 3.9995, so index 4, '='.
        s.outline += loudest <= 0 ? ' ' : Shades[1 + static_cast<int>(db / 48 * 7.999)];
    }
    return s;
}

std::string Describe(const std::string& name, const Summary& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-16s %6.2f s  peak %6.1f dB  rms %6.1f dB  clipped %zu  centroid %5.0f Hz  "
                  "bands %2.0f/%2.0f/%2.0f/%2.0f %%  |%s|",
                  name.c_str(), s.seconds, s.peakDb, s.rmsDb, s.clipped, s.centroid, 100 * s.low, 100 * s.mid,
                  100 * s.high, 100 * s.air, s.outline.c_str());
    return line;
}

}  // namespace soundgen
