#pragma once

#include <cstdint>
#include <limits>

namespace game {

// a + b, stopping at the bounds of the 32-bit range instead of wrapping: counts of money, tokens and levels never
// turn negative by growing.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

constexpr std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) {
    const std::int64_t difference = std::int64_t{a} - b;
    if (difference > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}

}  // namespace game
