/*
 * Damages a working scene and template three hundred times and loads each result through the
 * catalogue, unloading whatever loads. The intact files are written and read back as text once,
 * and a Mutator with a fixed seed alters a fresh copy of one of them each round, so a failing
 * round comes back on the next run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/Mutations.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"

namespace content_tests {
namespace {

using Fuzzing = ContentTest;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Damaged scenes and templates load or fail with a ContentError; nothing else may happen (the sanitizers watch
// for the rest), and a failed load leaves nothing behind.
TEST_F(Fuzzing, DamagedScenesAndTemplatesOnlyEverGiveContentErrors) {
    WriteYard();
    const std::string scene = ReadText(folder / "Levels/Yard.scene.json");
    const std::string soldier = ReadText(folder / "Templates/Soldier.template.json");
    testing_support::LogCapture log;
    Mutator mutator(20240601);
    int loaded = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "Fuzz/" + std::to_string(i);
        // Rounds 0, 3, 6 and so on damage the template, which makes 100 templates and 200 scenes.
        if (i % 3 == 0) {
            // A damaged template, placed by an intact scene.
            Write(name + ".template.json", mutator.Mutate(soldier));
            Write(name + ".scene.json", R"({"objects": [{"name": "Player"}, {"template": ")" + name +
                                            R"(", "overrides": {":Soldier": {"_target": "Player"}}}]})");
        } else {
            Write(name + ".scene.json", mutator.Mutate(scene));
        }
        // Counted afresh each round, just before the load, so a refused load is compared with the
        // world as it stood then.
        const std::size_t live = t.world.LiveObjects();
        // Only ContentError is caught; another kind of exception leaves the loop and fails the
        // test.
        try {
            engine::Scene& loadedScene = catalogue->LoadSceneNow(name, engine::SceneLoadMode::Additive);
            ++loaded;
            catalogue->UnloadScene(loadedScene);
        } catch (const engine::ContentError& e) {
            ++refused;
            EXPECT_FALSE(std::string(e.what()).empty());
            EXPECT_EQ(t.world.LiveObjects(), live) << e.what();
        }
        t.Step();
    }
    // These floors keep the test meaningful: damage that broke everything would leave loaded at 0,
    // and damage that changed nothing would leave refused at 0.
    EXPECT_GT(loaded, 10);
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace content_tests
