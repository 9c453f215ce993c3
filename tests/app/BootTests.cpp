/*
 * Boots the game in two ways: in process, by calling app::Boot on a catalogue over a scratch
 * folder, and as a child process whose standard error and exit status are examined. The fixture
 * makes the folder and points options.content and options.saves into it, so a test writes or omits
 * boot.scene.json there and hands the same options on. RunProgram gathers the child's log until
 * the pipe closes, and can ask the program to quit once a given text has appeared. The tests of
 * the shipped content find it through IRONSTRIDE_CONTENT and fail at once when that variable is
 * unset.
 */
#include "app/Boot.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/EngineClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/scene/World.h"
#include "game/Registration.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

// POSIX leaves this declaration to the program. posix_spawn takes the environment explicitly, and
// passing this one gives the child the test's own variables.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A content folder of the test's own.
class Boot : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests run side by side do not share one.
    // Leftovers of an interrupted run are removed first. The saves folder is named but not
    // created.
    Boot() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("ironstride-boot-" + std::string(info->name()));
        fs::remove_all(root);
        fs::create_directories(root / "content");
        options.content = root / "content";
        options.saves = root / "saves";
    }
    ~Boot() override { fs::remove_all(root); }

    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // this returns.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root / "content" / file, std::ios::binary) << text;
    }

public:
    fs::path root;
    app::Options options;
};

TEST_F(Boot, ThatCannotGoOnLogsOneErrorNamingTheFileAndThePlace) {
    struct Case {
        const char* text;  // of boot.scene.json; null for none
        std::vector<std::string> named;
    };
    // The places are JSON paths with indices from 0: /objects/0/components/0/_rate is the field
    // _rate of the first component of the first object.
    const std::vector<Case> cases = {
        {nullptr, {"boot.scene.json", "no such file"}},
        {R"({"objects": [{"name": "A", "components": [{"$type": "QualitySetting", "_rate": 30}]}]})",
         {"boot.scene.json", "/objects/0/components/0/_rate", "unknown field"}},
        {R"({"objects": [{"name": "A", "components": [)", {"boot.scene.json"}},
        {R"({"objects": [{"name": "A", "components": [{"$type": "Nothing"}]}]})",
         {"boot.scene.json", "/objects/0/components/0", "Nothing"}},
    };
    for (const Case& c : cases) {
        // The cases share one folder. Removing the file of the case before lets a null text mean
        // "no file" wherever it stands in the list.
        fs::remove(root / "content" / "boot.scene.json");
        if (c.text) Write("boot.scene.json", c.text);
        // Each case gets its own world and registry, so nothing loaded by an earlier one is
        // counted.
        testing_support::TestWorld t;
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        engine::AssetCatalogue catalogue(t.world, options.content);
        testing_support::LogCapture log;
        EXPECT_FALSE(app::Boot(catalogue, options));
        ASSERT_EQ(log.Errors().size(), 1u) << (c.text ? c.text : "no file");
        for (const std::string& part : c.named) EXPECT_NE(log.Errors()[0].find(part), std::string::npos) << part;
        EXPECT_TRUE(t.world.Scenes().size() <= 1u);
    }
}

// The program, run with arguments; its standard error and how it ended.
struct Finished {
    std::string errors;
    // As waitpid writes it, not the exit code itself: read it with WIFEXITED and WEXITSTATUS.
    int status = -1;
};

// Runs the program. When `until` is given, sends SIGTERM once that text has appeared on standard error.
Finished RunProgram(const std::vector<std::string>& args, const std::optional<std::string>& until = std::nullopt) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard error becomes the writing end of the pipe; its standard output is not
    // captured.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<std::string> all = {IRONSTRIDE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must stay unchanged until the spawn.
    // The null ends the list.
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    // The parent must close its own writing end right after this, or read would not report the end
    // of the output once the child has exited.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    Finished run;
    bool signalled = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        pollfd readable{pipe[0], POLLIN, 0};
        // The wait ends after 100 ms at the latest, so the deadline is checked even while the
        // program is silent.
        if (::poll(&readable, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
            // A read of 0 means that no writing end is open any more, which is how the loop learns
            // that the child is done.
            if (n <= 0) break;
            run.errors.append(buffer, static_cast<std::size_t>(n));
        }
        // The whole text so far is searched, so a phrase split between two reads is still found.
        // The flag keeps the signal to one.
        if (until && !signalled && run.errors.find(*until) != std::string::npos) {
            ::kill(pid, SIGTERM);
            signalled = true;
        }
        // SIGKILL cannot be caught, so the waitpid after the loop does not hang on a stuck
        // program.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ADD_FAILURE() << "the program did not end";
            break;
        }
    }
    ::close(pipe[0]);
    ::waitpid(pid, &run.status, 0);
    return run;
}

TEST_F(Boot, TheProgramExitsWithAFailureWhenTheBootSceneIsMissing) {
    // The content folder exists but is empty, so the failure comes from the boot and not from the
    // options.
    const Finished run = RunProgram({"--content", options.content.string(), "--saves", options.saves.string()});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.errors.find("cannot boot: boot.scene.json"), std::string::npos) << run.errors;
}

TEST_F(Boot, TheProgramBootsTheShippedContentAndQuitsCleanlyOnSigterm) {
    const char* shipped = std::getenv("IRONSTRIDE_CONTENT");
    ASSERT_NE(shipped, nullptr);
    const Finished run =
        RunProgram({"--content", shipped, "--saves", options.saves.string()}, std::string("Game Manager Installed"));
    // A SIGTERM left to its default action would end the process by signal and fail here, so
    // passing means that the program handled it.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.errors;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    EXPECT_NE(run.errors.find("at 60 frames per second"), std::string::npos) << run.errors;
    // The quit reaches the game's application events before the loop stops.
    const std::size_t quit = run.errors.find("Application quit");
    ASSERT_NE(quit, std::string::npos) << run.errors;
    EXPECT_LT(quit, run.errors.find("Stopped after"));
    // No error line of the program's own log.
    EXPECT_FALSE(std::regex_search(run.errors, std::regex(R"(\d error )"))) << run.errors;
}

// The shipped start turns vertical sync off, and the window follows: each frame waits for the host's own 60 Hz
// pacing only, not for the display as well.
TEST_F(Boot, TheShippedStartHasTheWindowAskForNoVerticalSync) {
    const char* shipped = std::getenv("IRONSTRIDE_CONTENT");
    ASSERT_NE(shipped, nullptr);
    options.content = shipped;
    // SDL reads this when its video starts, so it must be set before the engine is built. The
    // offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<app::GameEngine> game;
    try {
        game = std::make_unique<app::GameEngine>(
            options, app::GameEngine::Settings{.audio = {.output = engine::AudioOptions::Output::Loopback}});
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    ASSERT_TRUE(game->window);
    // Vertical sync is on to begin with, so the 0 expected below is the work of the boot.
    EXPECT_EQ(game->window->SwapInterval(), 1);
    ASSERT_TRUE(app::Boot(game->catalogue, options));
    for (int frame = 0; frame < 2; ++frame) {
        game->window->BeforeFrame();
        game->world.Frame(1.0f / 60.0f);
        game->window->AfterFrame();
    }
    EXPECT_EQ(game->window->SwapInterval(), 0);
    EXPECT_EQ(game->host.TargetFrameRate(), 60);
}

}  // namespace
