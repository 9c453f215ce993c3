#pragma once

#include <vector>

namespace playtest {

// The frame times of one attempt: the frame without its drawing, the drawing (when there is any, GPU included) and
// the most draw calls a frame asked for.
class Measures {
public:
    void Add(double frameMs, double drawMs, int drawCalls);
    void Clear();

    int Frames() const { return static_cast<int>(_frameMs.size()); }
    double FrameMedian() const { return Percentile(_frameMs, 0.5); }
    double FrameP99() const { return Percentile(_frameMs, 0.99); }
    double DrawMedian() const { return Percentile(_drawMs, 0.5); }
    double DrawP99() const { return Percentile(_drawMs, 0.99); }
    int DrawCallsMax() const { return _drawCallsMax; }

    // The nearest-rank percentile (fraction 0 to 1) of the values; 0 for none.
    static double Percentile(std::vector<double> values, double fraction);

private:
    std::vector<double> _frameMs;
    std::vector<double> _drawMs;
    int _drawCallsMax = 0;
};

// The process's resident memory in megabytes (from /proc/self/status), or 0 where that cannot be read.
double ResidentMegabytes();

}  // namespace playtest
