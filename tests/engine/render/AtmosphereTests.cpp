/*
 * Checks that authored sky settings reach the world's environment and are undone in turn. The test
 * writes two templates to a temporary folder, instantiates them one after the other through the
 * catalogue, and reads the environment from Graphics after each change. It then switches them off,
 * last one first, until the environment it started with is back.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderClasses.h"
#include "support/TestWorld.h"

namespace {

// Two authored skies: the one enabled last is seen, and each one disabled puts back what it found.
TEST(Atmosphere, GivesTheWorldItsAuthoredAirAndPutsBackWhatItFound) {
    testing_support::TestWorld t;
    engine::RegisterContentClasses(t.registry);
    engine::RegisterRenderClasses(t.registry);
    engine::Graphics graphics(t.world);
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("ironstride-atmosphere-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Skies");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the catalogue looks at the folder.
    std::ofstream(folder / "Skies/Dusk.template.json")
        << R"({"components": [{"$type": "Atmosphere", "_settings": {"skyZenith": "#203040", "fogEnd": 90,
                                                                    "sunDirection": [0, -1, 0.5]}}]})";
    std::ofstream(folder / "Skies/Snow.template.json")
        << R"({"components": [{"$type": "Atmosphere", "_settings": {"skyZenith": "#c0d0e0", "shadows": false}}]})";
    engine::AssetCatalogue catalogue(t.world, folder);
    // Copied before any sky exists, as the reference for unauthored fields and for the final
    // state.
    const engine::Environment plain = graphics.GetEnvironment();

    auto& dusk = catalogue.InstantiateNow("Skies/Dusk");
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().fogEnd, 90);
    // The direction is kept as written: scaled to unit length, z would be about 0.45.
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().sunDirection.z, 0.5f);
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().fogStart, plain.fogStart);  // fields not authored keep their defaults

    auto& snow = catalogue.InstantiateNow("Skies/Snow");
    EXPECT_FALSE(graphics.GetEnvironment().shadows);
    snow.SetActive(false);
    // With Snow off, Dusk's 90 must return, not the plain default.
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().fogEnd, 90);
    dusk.SetActive(false);
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().fogEnd, plain.fogEnd);
    EXPECT_FLOAT_EQ(graphics.GetEnvironment().skyZenith.r, plain.skyZenith.r);
    std::filesystem::remove_all(folder);
}

}  // namespace
