#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "soundgen/Synth.h"

// Every sound of the game as a recipe: its file name, its sample rate, the seed of its noise and the code that plays
// it. Rendering a recipe twice gives the same samples.
namespace soundgen {

struct Recipe {
    // The file is <name>.wav.
    const char* name;
    int rate;
    std::uint64_t seed;
    // The loudest sample after mastering, below full scale.
    double peak;
    // A music loop: its tails continue at its start and its ends are left open so that it joins itself.
    bool loop;
    Buffer (*render)(Rng& rng, int rate);
};

// The recipes of each family, in the order they are written.
std::span<const Recipe> InterfaceRecipes();
std::span<const Recipe> WeaponRecipes();
std::span<const Recipe> WorldRecipes();
std::span<const Recipe> MusicRecipes();

// All of them; names are unique.
std::span<const Recipe> AllRecipes();
// The recipe of that name, or null.
const Recipe* FindRecipe(const std::string& name);
// Plays and masters a recipe.
Buffer Render(const Recipe& recipe);

}  // namespace soundgen
