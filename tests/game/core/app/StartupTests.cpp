/*
 * Drives the game's start-up through real scenes: a scene is written or taken from shipped
 * content, loaded, and stepped one frame, in which the root scope is built. Loading only wakes the
 * objects, so whatever needs the resolver comes after that step. The order of the start-up is read
 * from captured log lines, while the application event tests start from a scope already built and
 * raise pause and quit on the world by hand. Failure is covered twice: a step that throws is
 * logged and passed over, whereas a scope that cannot be built ends the program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/base/Files.h"
#include "game/core/app/ApplicationEvents.h"
#include "game/core/app/GameManager.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/DatabaseManager.h"
#include "game/core/input/InputManager.h"

namespace startup_tests {
namespace {

using testing_support::LogCapture;

// The slot selects which Step type an installer registers, so each of the four needs its own;
// "broken" in slot 2 therefore shows up in the log as Step2. The step installers are interleaved
// with the game's own to show that both kinds follow one list order.
constexpr const char* OrderedScene = R"(
{"objects": [
  {"name": "QualitySetting", "components": [{"$type": "QualitySetting"}]},
  {"name": "GameScope", "components": [
    {"$type": "GameScope", "_autoInjectObjects": ["GameScope"],
     "_servicesInstallers": [{"$type": "StepInstaller", "_name": "service", "_slot": 0}],
     "_managersInstallers": [
       {"$type": "StepInstaller", "_name": "first", "_slot": 1},
       {"$type": "StepInstaller", "_name": "broken", "_slot": 2},
       {"$type": "GameManagerInstaller"},
       {"$type": "StepInstaller", "_name": "last", "_slot": 3},
       {"$type": "ApplicationEventsManagerInstaller", "_providerTemplate": "Prefabs/Events"},
       {"$type": "DatabaseManagerInstaller"}
     ]}]},
  {"name": "Bootstrap", "components": [{"$type": "BootstrapController", "_gameScope": "GameScope"}]}
]})";

// The lines of the log that the start-up steps write, in order.
std::vector<std::string> Steps(const LogCapture& log) {
    std::vector<std::string> steps;
    // Keeps a line that begins with one of the prefixes and cuts it at its first colon, which
    // drops the variable detail of an error: "error in Initialize of Step2: reason" becomes "error
    // in Initialize of Step2". Without a colon, find gives npos and the whole line stays.
    for (const std::string& line : log.Lines())
        for (const char* step : {"install ", "initialise ", "inject ", "Game Manager Installed", "error in Initialize"})
            if (line.rfind(step, 0) == 0) steps.push_back(line.substr(0, line.find(':')));
    return steps;
}

TEST_F(StartupTest, InstallsInitialisesAndInjectsInTheAuthoredOrderOnTheBootstrapsFirstFrame) {
    Write("boot.scene.json", OrderedScene);
    // Created before the load, so that the check for no steps after waking also covers what the
    // load itself logs.
    LogCapture log;
    Catalogue().LoadSceneNow("boot");
    // Waking fixes the frame pacing and keeps the scope; it builds nothing yet.
    EXPECT_EQ(t.world.GetTime().targetFrameRate, 60);
    EXPECT_EQ(t.world.GetTime().vSyncCount, 0);
    ASSERT_NE(Scope(), nullptr);
    EXPECT_FALSE(Scope()->IsBuilt());
    EXPECT_TRUE(Steps(log).empty());

    t.Step();
    ASSERT_TRUE(Scope()->IsBuilt());
    // Three phases that do not mix: every install line comes before the first initialise line, and
    // injection starts after the last initialise. GameManagerInstaller writes no install line, but
    // its manager's message sits between "first" and "last", matching its place in the list.
    const std::vector<std::string> expected = {
        "install service", "install first", "install broken", "install last",
        // The initialise steps in registration order; the failing one is logged and the rest still run.
        "initialise service", "initialise first", "error in Initialize of Step2", "Game Manager Installed",
        "initialise last",
        // Then the installers are injected, services first, each list in order.
        "inject service", "inject first", "inject broken", "inject last"};
    EXPECT_EQ(Steps(log), expected);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("the broken step fails"));
    // The events provider was made while installing and is kept across loads, like the scope.
    engine::SceneObject* events = t.world.PersistentScene().FindRoot("Events");
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetComponent<game::ApplicationEventsProvider>(), nullptr);
    // A failing initialise step must not end the program, unlike a failing build.
    EXPECT_FALSE(t.world.QuitRequested());
}

TEST_F(StartupTest, BuildsAScopeWithEmptyListsRegisteringNoManagerOrService) {
    engine::SceneObject& object = t.Make("GameScope");
    // Adding by registered class returns the base component type, hence the cast.
    auto& scope = static_cast<game::GameScope&>(object.AddComponent(t.registry.Get<game::GameScope>()));
    scope.Build();
    ASSERT_TRUE(scope.IsBuilt());
    // TryResolve gives null for an unregistered type, so absence can be checked without an error.
    EXPECT_EQ(scope.GetResolver().TryResolve<game::GameManager>(), nullptr);
    EXPECT_EQ(scope.GetResolver().TryResolve<game::AssetsManager>(), nullptr);
    EXPECT_EQ(scope.GetResolver().TryResolve<game::IAssetsService>(), nullptr);
    // What the program hands to every scope.
    EXPECT_EQ(&scope.GetResolver().Resolve<engine::ProgramSettings>(), &settings);
}

// Counts the notifications it hears; the first of a scene may unload that scene.
struct Listener : engine::Component {
    int heard = 0;
    // Set by a test to make this listener unload its own scene from inside the notification.
    bool unloads = false;
    void Heard() {
        ++heard;
        if (unloads) GetWorld().UnloadScene(Object().GetScene());
    }
    // Waits for a long time in a flow of its own.
    engine::Task<> Linger(std::shared_ptr<int> woke) {
        // Milliseconds; the test that uses it runs 61000, just past the end of this wait.
        co_await engine::Delay(60000);
        // The counter is shared with the test, so it can still be read once this component has
        // been freed.
        ++*woke;
    }
};

// Starts each test with the ordered scene loaded and its scope built; the manager can be resolved
// only after the step, because loading alone leaves the scope unbuilt.
class ApplicationEvents : public StartupTest {
protected:
    ApplicationEvents() {
        Write("boot.scene.json", OrderedScene);
        Catalogue().LoadSceneNow("boot");
        t.Step();
        events = &Scope()->GetResolver().Resolve<game::ApplicationEventsManager>();
    }

public:
    game::ApplicationEventsManager* events = nullptr;
};

TEST_F(ApplicationEvents, PausingAndResumingRaisePauseTwiceAndQuittingRaisesQuitOnce) {
    Listener& listener = t.Make("Listener").AddComponent<Listener>();
    events->OnPause().Subscribe(&listener, &Listener::Heard);
    t.world.RaisePause(true);
    t.world.RaisePause(false);
    EXPECT_EQ(listener.heard, 2);
    // Removed first, so that the rise from 2 to 3 can come only from the quit event.
    events->OnPause().Unsubscribe(&listener, &Listener::Heard);
    events->OnQuit().Subscribe(&listener, &Listener::Heard);
    t.world.RaiseQuit();
    EXPECT_EQ(listener.heard, 3);
}

TEST_F(ApplicationEvents, TheFileStoreKeepsItsRecordsInTheSavesFolderAndFinishesThemAtPauseAndQuit) {
    game::DatabaseManager& store = Scope()->GetResolver().Resolve<game::DatabaseManager>();
    EXPECT_EQ(store.Folder(), settings.savesFolder);
    // A hundred records make it likely that some writes are still outstanding when the pause or
    // quit is raised.
    const auto provideMany = [&](const std::string& text) {
        for (int i = 0; i < 100; ++i) store.Provide("record" + std::to_string(i), text + std::to_string(i));
    };
    const auto allWritten = [&](const std::string& text) {
        for (int i = 0; i < 100; ++i)
            if (engine::Files::ReadAll(store.FileOf("record" + std::to_string(i))) != text + std::to_string(i))
                return false;
        return true;
    };
    provideMany("paused ");
    t.world.RaisePause(true);
    // Read with no step in between, so the records have to be on disk by the time RaisePause
    // returns.
    EXPECT_TRUE(allWritten("paused "));
    // The same record names with new text, so files left from the pause round cannot satisfy the
    // second check.
    provideMany("quit ");
    t.world.RaiseQuit();
    EXPECT_TRUE(allWritten("quit "));
}

TEST_F(ApplicationEvents, ASceneUnloadedInTheMiddleOfARaiseGetsNoFurtherCallsAndLeavesNoFlowBehind) {
    engine::Scene& level = t.world.CreateScene("Level");
    auto& first = t.world.CreateObject("First", nullptr, &level).AddComponent<Listener>();
    auto& second = t.world.CreateObject("Second", nullptr, &level).AddComponent<Listener>();
    Listener& outside = t.Make("Outside").AddComponent<Listener>();
    first.unloads = true;
    auto woke = std::make_shared<int>(0);
    second.Linger(woke);
    // The order matters: first unloads the level while second is still waiting for its call, and
    // outside, in another scene, must be reached all the same.
    for (Listener* listener : {&first, &second, &outside}) events->OnPause().Subscribe(listener, &Listener::Heard);

    t.world.RaisePause(true);
    // The level's listeners are read before the next step, while their memory still exists.
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(outside.heard, 1);
    EXPECT_FALSE(second.IsAlive());
    t.Step();  // the level's memory is freed here
    t.world.RaisePause(false);
    EXPECT_EQ(outside.heard, 2);
    // Both subscriptions from the level are gone although neither was removed by hand.
    EXPECT_EQ(events->OnPause().Count(), 1u);
    t.Run(61000);
    // Had the flow survived its component, the 60000 ms delay would have ended by now and raised
    // this to 1.
    EXPECT_EQ(*woke, 0);
}

TEST_F(StartupTest, AScopeThatCannotBeBuiltStopsTheGameWithOneErrorNamingTheFile) {
    std::string scene = OrderedScene;
    // 14 is the length of "Prefabs/Events"; the new name has no file in the content folder, so the
    // installer that asks for it fails the build.
    scene.replace(scene.find("Prefabs/Events"), 14, "Prefabs/Missing");
    Write("boot.scene.json", scene);
    LogCapture log;
    Catalogue().LoadSceneNow("boot");
    t.Step();
    EXPECT_FALSE(Scope()->IsBuilt());
    // Asserted, because the next lines index the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("cannot start"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("Prefabs/Missing.template.json"), std::string::npos);
    EXPECT_TRUE(t.world.QuitRequested());
    EXPECT_EQ(t.world.ExitCode(), 1);
}

TEST_F(StartupTest, TheShippedBootSceneBuildsTheRootScope) {
    // The variable names the shipped content folder; when it is unset the test fails here instead
    // of passing a null path on.
    const char* shipped = std::getenv("IRONSTRIDE_CONTENT");
    ASSERT_NE(shipped, nullptr);
    LogCapture log;
    // Only the content comes from elsewhere; saves still go to this test's temporary folder, as
    // the store's folder check confirms.
    Catalogue(shipped).LoadSceneNow("boot");
    t.Step();
    ASSERT_NE(Scope(), nullptr);
    ASSERT_TRUE(Scope()->IsBuilt());
    EXPECT_TRUE(log.Contains("Game Manager Installed"));
    // Unlike the ordered scene, the shipped one must start without a single logged error.
    EXPECT_TRUE(log.Errors().empty());
    engine::Resolver& resolver = Scope()->GetResolver();
    EXPECT_NE(resolver.TryResolve<game::AssetsManager>(), nullptr);
    EXPECT_NE(resolver.TryResolve<game::AudioManager>(), nullptr);
    EXPECT_NE(resolver.TryResolve<game::IAssetsService>(), nullptr);
    EXPECT_NE(resolver.TryResolve<game::DataManager>(), nullptr);
    EXPECT_NE(resolver.TryResolve<game::ApplicationEventsManager>(), nullptr);
    EXPECT_EQ(resolver.Resolve<game::DatabaseManager>().Folder(), settings.savesFolder);
    // The input manager's initialise step has armed the touch actions.
    auto* inputManager = resolver.TryResolve<game::InputManager>();
    ASSERT_NE(inputManager, nullptr);
    EXPECT_TRUE(inputManager->Controls().Basic().Touch10().Enabled());
    EXPECT_EQ(t.world.GetTime().targetFrameRate, 60);
}

}  // namespace
}  // namespace startup_tests
