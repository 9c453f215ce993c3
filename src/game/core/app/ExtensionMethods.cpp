#include "game/core/app/ExtensionMethods.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/Random.h"
#include "engine/scene/World.h"

namespace game::ExtensionMethods {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
engine::Random& WorldRandom() { return engine::World::Current().GetRandom(); }
}  // namespace

std::string ReplaceSpace(std::string_view input, std::string_view replacement) {
    std::string result;
    result.reserve(input.size());
    for (std::size_t i = 0; i < input.size();) {
        if (!IsSpace(input[i])) {
            result += input[i++];
            continue;
        }
        while (i < input.size() && IsSpace(input[i])) ++i;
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
