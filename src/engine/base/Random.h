#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seeded random numbers. The world owns one; the same seed and the same inputs give the same game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // A float in [min, max].
    float Range(float min, float max) {
        if (max < min) std::swap(min, max);
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }
    // An integer in [min, max): max excluded, as ranges over counts are used.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
