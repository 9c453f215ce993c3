#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {
class Random;
}

namespace game {

// Small utilities shared by the playlists and the UI. The random ones draw from the world's seeded generator
// (engine::World::Current()), so the same seed gives the same game; each also has a form that takes the generator.
namespace ExtensionMethods {

// The UTF-8 input with every run of white space replaced by one replacement: the blank, tab, line feed, carriage
// return, vertical tab and form feed, next line (U+0085) and every space, line and paragraph separator of Unicode
// (no-break, ideographic, em and the other wide spaces among them).
std::string ReplaceSpace(std::string_view input, std::string_view replacement);

// Shuffles in place: for n from the length down to 2, swaps the element at n - 1 with one drawn uniformly from
// 0 to n - 1.
void Shuffle(std::vector<int>& list);
void Shuffle(std::vector<int>& list, engine::Random& random);

// 0, 1, ..., count - 1 (empty when count is not positive).
std::vector<int> GenerateNumsArray(int count);
// The same, shuffled with Shuffle.
std::vector<int> GenerateShuffledNumsArray(int count);
std::vector<int> GenerateShuffledNumsArray(int count, engine::Random& random);

// A random point in a box of the given box's size centred on the origin: the box's centre is not added. x, y and z
// are drawn in that order, each from -size/2 to size/2.
engine::Vector3 GetRandomPointInBounds(const engine::Bounds& bounds);
engine::Vector3 GetRandomPointInBounds(const engine::Bounds& bounds, engine::Random& random);

}  // namespace ExtensionMethods

}  // namespace game
