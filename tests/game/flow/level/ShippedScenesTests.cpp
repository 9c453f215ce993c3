// Everything the shipped content holds loads: every template builds, every data asset reads, and every level of the
// campaign, looping ones included, reaches its workshop from the program's own start without an error line. A
// broken reference, a misspelt field or a scene that no level reaches fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/RegistryKeys.h"
#include "support/ShippedContent.h"

namespace {

using level_support::ShippedLevel;
using testing_support::LogCapture;
using testing_support::ShippedGame;

// The catalogue names of the content's files that end in `suffix`, sorted.
std::vector<std::string> Named(const std::string& suffix) {
    const std::filesystem::path content = testing_support::ShippedContent();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::string path = entry.path().lexically_relative(content).generic_string();
        if (entry.is_regular_file() && path.ends_with(suffix))
            names.push_back(path.substr(0, path.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedScenes : public ShippedLevel {};

TEST_F(ShippedScenes, EveryTemplateBuildsAndEveryDataAssetReads) {
    LogCapture log;
    game.Boot();
    game.Step();
    // Built under an inactive holder, a template's components are made and its references resolved, but none of
    // them starts to play.
    engine::SceneObject& holder = game.world.CreateObject("Holder");
    holder.SetActive(false);
    const auto templates = Named(".template.json");
    const auto assets = Named(".asset.json");
    ASSERT_GT(templates.size(), 40u);
    ASSERT_GT(assets.size(), 100u);
    for (const std::string& name : templates) {
        try {
            game.catalogue.InstantiateNow(name, &holder.GetTransform());
        } catch (const engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& name : assets) {
        try {
            EXPECT_NE(game.catalogue.LoadAssetNow(name), nullptr) << name;
        } catch (const engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    holder.Destroy();
    game.Step();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Each level started as the program starts it, on a store whose current level is that level: the loading screen,
// then the level's scenes and its workshop. Over the whole cycle every level scene of the content is loaded; the
// developer's test range is the developer boot's own (its own test).
TEST(ShippedCampaign, EveryLevelReachesItsWorkshopWithoutAnErrorLineAndEveryLevelSceneIsPlayed) {
    std::set<std::string> played;
    int levels = 0;
    for (int level = 1;; ++level) {
        ShippedGame game;
        LogCapture log;
        game.Play();
        game.Step();
        auto& resolver = game.Find<game::GameScope>()->GetResolver();
        auto& store = resolver.Resolve<game::LevelsManager>();
        levels = store.GetBasicsLevelsCount() + store.GetLoopsLevelsCount();
        store.SelectLevel(level);  // before the loading manager reads the level
        game::GameplayController* controller = nullptr;
        game.RunUntil(
            [&] {
                controller = game.Find<game::GameplayController>();
                return controller && controller->IsConstructed() &&
                       !resolver.Resolve<game::LoadingManager>().IsLoading();
            },
            20);
        ASSERT_NE(controller, nullptr) << "level " << level;
        EXPECT_TRUE(controller->IsConstructed()) << "level " << level;
        // The level publishes the parent of the player's shots in its own scene, and the walker its eye.
        auto& data = resolver.Resolve<game::DataManager>();
        const auto container = data.GetData<engine::Transform>(game::RegistryKeys::ProjectilesContainer);
        EXPECT_TRUE(container &&
                    &container.As<engine::Transform>()->Object().GetScene() == &controller->Object().GetScene())
            << "level " << level;
        EXPECT_TRUE(data.GetData<engine::Transform>(game::RegistryKeys::PlayerEye)) << "level " << level;
        for (engine::Scene* scene : game.world.Scenes()) played.insert(scene->Path());
        EXPECT_TRUE(log.Errors().empty()) << "level " << level << ": " << log.Errors().front();
        if (level >= levels) break;
    }
    EXPECT_GE(levels, 2);
    for (const std::string& scene : Named(".scene.json"))
        if (scene.starts_with("Levels/Scenes/") && scene != "Levels/Scenes/TestRange")
            EXPECT_TRUE(played.contains(scene)) << scene << " is a level scene that no level loads";
}

}  // namespace
