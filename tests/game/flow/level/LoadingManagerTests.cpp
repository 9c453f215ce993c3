// Scene loading over the shipped content with a few small scenes of the test's own beside it: the bar's fill
// across one and two scenes, the half second after the last, loads asked for during another, and a scene that
// cannot be loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LevelFixture.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "support/ShippedContent.h"

namespace {

namespace fs = std::filesystem;
using level_support::ShippedGame;

// The shipped content folder, entry by entry, with a Test folder of small scenes and scene lists beside it.
struct ContentWithTestScenes {
    ContentWithTestScenes() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / ("ironstride-loading-" + std::string(info->name()));
        fs::remove_all(path);
        fs::create_directories(path / "Test");
        for (const fs::directory_entry& entry : fs::directory_iterator(testing_support::ShippedContent()))
            fs::create_symlink(entry.path(), path / entry.path().filename());
        for (const char* name : {"A", "B"})
            Write(std::string("Test/") + name + ".scene.json",
                  std::string(R"({"objects": [{"name": "Thing )") + name + R"("}]})");
        List("One", {"A"});
        List("Two", {"A", "B"});
        List("OnlyB", {"B"});
        List("Broken", {"Missing", "A"});
        Write("Test/Kept.asset.json", R"({"$type": "LoadingData", "_loadingParameters": [
            {"_assetReference": "Test/A", "_loadSceneMode": "Additive", "_isUnloadable": true},
            {"_assetReference": "Test/B", "_loadSceneMode": "Additive", "_isUnloadable": true}]})");
    }
    ~ContentWithTestScenes() { fs::remove_all(path); }

    void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
    void List(const std::string& name, std::initializer_list<const char*> scenes) const {
        std::string entries;
        for (const char* scene : scenes)
            entries += std::string(entries.empty() ? "" : ", ") + R"({"_assetReference": "Test/)" + scene +
                       R"(", "_loadSceneMode": "Additive"})";
        Write("Test/" + name + ".asset.json", R"({"$type": "LoadingData", "_loadingParameters": [)" + entries + "]}");
    }

    fs::path path;
};

class Loading : public ::testing::Test {
protected:
    Loading() : game(1280, 720, 1, content.path) {
        game.Play();
        // The start-up has loaded the always-present scene and the first level, and the loading screen is gone.
        game.RunUntil([&] { return game.Find<game::GameplayController>() && !Manager().IsLoading(); });
    }

    game::LoadingManager& Manager() {
        return game.Find<game::GameScope>()->GetResolver().Resolve<game::LoadingManager>();
    }
    game::UiManager& Ui() { return game.Find<game::GameScope>()->GetResolver().Resolve<game::UiManager>(); }
    std::shared_ptr<game::LoadingData> Data(const std::string& name) {
        return game.catalogue.LoadAssetNowAs<game::LoadingData>("Test/" + name);
    }
    bool Loaded(const std::string& scene) { return game.world.FindScene("Test/" + scene) != nullptr; }

    // Each frame's fill while the loading screen is up, with which scenes were loaded at that frame.
    struct Frame {
        float fill;
        bool a;
        bool b;
    };
    std::vector<Frame> Record(int maxFrames = 300) {
        std::vector<Frame> frames;
        const auto record = [&] {
            const engine::Ref<game::LoadingScreen> screen = Ui().GetUiElement<game::LoadingScreen>();
            if (screen) frames.push_back({screen->LoadingProgressImage()->FillAmount(), Loaded("A"), Loaded("B")});
        };
        record();  // the load runs to its first wait when it is asked for
        for (int i = 0; i < maxFrames && Manager().IsLoading(); ++i) {
            game.Step();
            record();
        }
        return frames;
    }

    ContentWithTestScenes content;
    ShippedGame game;
};

TEST_F(Loading, TheFillRisesOneShareForEachSceneAndTheScreenStaysHalfASecondAfterTheLast) {
    {
        SCOPED_TRACE("one scene");
        Manager().Load(Data("One"));
        const std::vector<Frame> frames = Record();
        ASSERT_FALSE(frames.empty());
        int afterLast = 0;
        for (const Frame& f : frames) {
            if (!f.a) {
                EXPECT_GE(f.fill, 0.0f);
                EXPECT_LT(f.fill, 1.0f);
            } else {
                ++afterLast;
            }
        }
        // No final fill of 1 is written; the screen goes 0.5 s (30 frames) after the scene has loaded.
        EXPECT_LT(frames.back().fill, 1.0f);
        EXPECT_NEAR(afterLast, 30, 1);
        EXPECT_FALSE(Ui().GetUiElement<game::LoadingScreen>());
        // The level that was loaded before is gone.
        EXPECT_FALSE(game.world.FindScene("Levels/Scenes/Tutorial"));
    }
    {
        SCOPED_TRACE("two scenes");
        Manager().Load(Data("Two"));
        const std::vector<Frame> frames = Record();
        bool sawFirst = false;
        bool sawSecond = false;
        for (const Frame& f : frames) {
            if (!f.a) {
                sawFirst = true;
                EXPECT_GE(f.fill, 0.0f);
                EXPECT_LT(f.fill, 0.5f);
            } else if (!f.b) {
                sawSecond = true;
                EXPECT_GE(f.fill, 0.5f);
                EXPECT_LT(f.fill, 1.0f);
            }
        }
        EXPECT_TRUE(sawFirst);
        EXPECT_TRUE(sawSecond);
        EXPECT_TRUE(Loaded("A") && Loaded("B"));
    }
}

TEST_F(Loading, ALoadAskedForDuringAnotherRunsAfterIt) {
    const engine::Task<> first = Manager().Load(Data("One"));
    const engine::Task<> second = Manager().Load(Data("OnlyB"));
    const std::vector<Frame> frames = Record();
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    // The first list loaded whole, then made way for the second: never both at once.
    bool sawA = false;
    for (const Frame& f : frames) {
        sawA = sawA || f.a;
        EXPECT_FALSE(f.a && f.b);
    }
    EXPECT_TRUE(sawA);
    EXPECT_FALSE(Loaded("A"));
    EXPECT_TRUE(Loaded("B"));
    EXPECT_EQ(Manager().CurrentLoadingData(), Data("OnlyB"));
    EXPECT_FALSE(Ui().GetUiElement<game::LoadingScreen>());
}

TEST_F(Loading, ASceneThatCannotBeLoadedIsLoggedByNameAndEndsItsLoad) {
    testing_support::LogCapture log;
    const engine::Task<> broken = Manager().Load(Data("Broken"));
    ASSERT_TRUE(game.RunUntil([&] { return broken.IsDone(); }, 1));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.CountErrors("\"Test/Missing\""), 1) << log.Errors().front();
    EXPECT_FALSE(Loaded("A"));
    EXPECT_FALSE(Manager().IsLoading());

    // The next load still runs, and takes the screen down.
    log.Clear();
    Manager().Load(Data("One"));
    Record();
    EXPECT_TRUE(Loaded("A"));
    EXPECT_FALSE(Ui().GetUiElement<game::LoadingScreen>());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Loading, UnloadingAListThatStaysLoadedUnloadsNothing) {
    Manager().Load(Data("Kept"));
    Record();
    ASSERT_TRUE(Loaded("A") && Loaded("B"));
    const engine::Task<> unload = Manager().Unload(Data("Kept"));
    EXPECT_TRUE(unload.IsDone());
    EXPECT_TRUE(Loaded("A") && Loaded("B"));
    // A later load keeps them too.
    Manager().Load(Data("One"));
    Record();
    EXPECT_TRUE(Loaded("B"));
}

}  // namespace
