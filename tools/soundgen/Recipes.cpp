/*
 * Joins the four families of recipes into one list, finds a recipe by name, and renders one by
 * playing it and then mastering the result.
 */
#include "soundgen/Recipes.h"

#include <vector>

namespace soundgen {

std::span<const Recipe> AllRecipes() {
    // Built once, on the first call, and kept until the program exits, so pointers from FindRecipe
    // stay valid.
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> recipes;
        for (auto family : {InterfaceRecipes, WeaponRecipes, WorldRecipes, MusicRecipes})
            for (const Recipe& recipe : family()) recipes.push_back(recipe);
        return recipes;
    }();
    return all;
}

const Recipe* FindRecipe(const std::string& name) {
    for (const Recipe& recipe : AllRecipes())
        if (name == recipe.name) return &recipe;
    return nullptr;
}

Buffer Render(const Recipe& recipe) {
    Rng rng(recipe.seed);
    Buffer buffer = recipe.render(rng, recipe.rate);
    Finish(buffer, recipe.peak, recipe.loop);
    return buffer;
}

}  // namespace soundgen
