/*
 * Collects one attempt's frame and drawing times for percentiles worked out on request, and reads
 * the process's resident memory separately from the system's status text.
 */
#include "playtest/Measures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace playtest {

void Measures::Add(double frameMs, double drawMs, int drawCalls) {
    _frameMs.push_back(frameMs);
    // A frame with no drawing time adds no sample, so undrawn frames cannot pull the drawing
    // percentiles down.
    if (drawMs > 0) _drawMs.push_back(drawMs);
    _drawCallsMax = std::max(_drawCallsMax, drawCalls);
}

void Measures::Clear() {
    _frameMs.clear();
    _drawMs.clear();
    _drawCallsMax = 0;
}

double Measures::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    // Half of four values gives rank 2, index 1. The lower clamp keeps a fraction of 0 from
    // wrapping below index 0.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) continue;
        std::istringstream words(line.substr(6));
        double kilobytes = 0;
        words >> kilobytes;
        return kilobytes / 1024.0;
    }
    return 0;
}

}  // namespace playtest
