#include "game/core/app/ExtensionMethods.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/Random.h"
#include "engine/scene/World.h"

namespace game::ExtensionMethods {

namespace {
// The length in bytes of the white-space character that `text` starts with, 0 when it starts with another: the
// blank and the controls tab to carriage return, and, UTF-8 encoded, U+0085 (next line) and Unicode's space, line
// and paragraph separators (class Z). Bytes that are not UTF-8 count as no white space.
std::size_t SpaceLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned first = at(0), second = at(1), third = at(2);
    if (first == ' ' || (first >= '\t' && first <= '\r')) return 1;
    // U+0085 and U+00A0.
    if (first == 0xC2) return second == 0x85 || second == 0xA0 ? 2 : 0;
    // U+1680.
    if (first == 0xE1) return second == 0x9A && third == 0x80 ? 3 : 0;
    // U+2000 to U+200A, U+2028, U+2029 and U+202F.
    if (first == 0xE2 && second == 0x80)
        return (third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF ? 3 : 0;
    // U+205F.
    if (first == 0xE2) return second == 0x81 && third == 0x9F ? 3 : 0;
    // U+3000.
    if (first == 0xE3) return second == 0x80 && third == 0x80 ? 3 : 0;
    return 0;
}
engine::Random& WorldRandom() { return engine::World::Current().GetRandom(); }
}  // namespace

std::string ReplaceSpace(std::string_view input, std::string_view replacement) {
    std::string result;
    result.reserve(input.size());
    for (std::size_t i = 0; i < input.size();) {
        std::size_t space = SpaceLength(input.substr(i));
        if (space == 0) {
            result += input[i++];
            continue;
        }
        while (space > 0) {
            i += space;
            space = SpaceLength(input.substr(i));
        }
        result += replacement;
    }
    return result;
}

void Shuffle(std::vector<int>& list) { Shuffle(list, WorldRandom()); }

void Shuffle(std::vector<int>& list, engine::Random& random) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

std::vector<int> GenerateNumsArray(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<int> GenerateShuffledNumsArray(int count) { return GenerateShuffledNumsArray(count, WorldRandom()); }

std::vector<int> GenerateShuffledNumsArray(int count, engine::Random& random) {
    std::vector<int> numbers = GenerateNumsArray(count);
    Shuffle(numbers, random);
    return numbers;
}

engine::Vector3 GetRandomPointInBounds(const engine::Bounds& bounds) {
    return GetRandomPointInBounds(bounds, WorldRandom());
}

engine::Vector3 GetRandomPointInBounds(const engine::Bounds& bounds, engine::Random& random) {
    const engine::Vector3 half = bounds.Extents();
    const float x = random.Range(-half.x, half.x);
    const float y = random.Range(-half.y, half.y);
    const float z = random.Range(-half.z, half.z);
    return {x, y, z};
}

}  // namespace game::ExtensionMethods
