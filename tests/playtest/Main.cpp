// The automatic player: plays the shipped game and content on the fixed 1/60 s clock as fast as it goes, acting only
// by touches, and prints one JSON line per attempt at a level on standard output. The log stays on standard error.
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Boot.h"
#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "playtest/CameraTallies.h"
#include "playtest/Driver.h"
#include "playtest/FightTallies.h"
#include "playtest/NavigationTallies.h"
#include "playtest/Road.h"
#include "playtest/ScreenTallies.h"
#include "playtest/WeaponTallies.h"

namespace {

// The exit codes, as --help lists them.
enum Exit { Reached = 0, ShortOfGoal = 1, BadCommandLine = 2, Stalled = 3, ErrorLogged = 4, CannotStart = 5 };

// The command line's values, with the defaults for options not given. An empty path has a meaning
// of its own: no drawing for screenshots, a temporary folder for saves, and a search for content.
struct Settings {
    int levels = 1;
    std::uint64_t seed = 1;
    std::string saves;
    std::string content;
    bool passive = false;
    bool loseFirst = false;
    bool trace = false;
    std::string skill = "default";
    std::string screenshots;
    std::string size = "1280x720";
    double stallSeconds = 60;
    std::vector<std::string> expectedErrors;
};

// A saves folder of the run's own, removed at the end, unless --saves names one (which is kept).
struct SavesFolder {
    std::filesystem::path path;
    bool remove = false;
    ~SavesFolder() {
        // The error is dropped: an exception leaving a destructor would end the program.
        std::error_code error;
        if (remove) std::filesystem::remove_all(path, error);
    }
};

// Says why the play stopped, with a picture of where it stood, and gives the exit code for it.
int Stopped(playtest::Driver& driver, playtest::Stop stop) {
    engine::Log::Error("stopped: {}", driver.StopReason(stop));
    driver.Picture("stopped");
    // Nothing else runs a frame between the request for the picture and the end of the program.
    driver.Frame();
    return stop == playtest::Stop::Stalled ? Stalled : ErrorLogged;
}

// Sets up the engine, the driver with its tallies and the road, boots the game, and then plays
// attempt after attempt until the goal, a third loss or a stop. The value returned is the
// program's exit code.
int Play(const Settings& settings, app::Options options) {
    const bool drawing = !settings.screenshots.empty();
    if (drawing) {
        std::filesystem::create_directories(settings.screenshots);
        // A window that is never shown; a display given explicitly is respected.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // Declared before the driver and the road, which are built on it, so that it is destroyed
    // after them.
    std::unique_ptr<app::GameEngine> game;
    // Caught here to give CannotStart; left to main, the same exception would give ErrorLogged.
    try {
        game = std::make_unique<app::GameEngine>(
            options,
            app::GameEngine::Settings{
                .window = drawing, .audio = {.output = engine::AudioOptions::Output::Loopback}, .seed = settings.seed});
    } catch (const std::exception& e) {
        engine::Log::Error("cannot start: {}", e.what());
        return CannotStart;
    }
    playtest::Driver driver(*game, drawing ? std::optional<std::filesystem::path>(settings.screenshots) : std::nullopt,
                            settings.stallSeconds);
    // The expected texts are handed over before Boot, so they are in place for what start-up logs.
    driver.ExpectErrors(settings.expectedErrors);
    driver.AddTally<playtest::PointerTally>();
    driver.AddTally<playtest::EnemyTally>();
    driver.AddTally<playtest::EffectTally>();
    driver.AddTally<playtest::HighlightTally>();
    driver.AddTally<playtest::TutorialHintTally>();
    driver.AddTally<playtest::SoundTally>();
    driver.AddTally<playtest::HoldShotsTally>();
    driver.AddTally<playtest::StalledAgentsTally>();
    driver.AddTally<playtest::ClippedFramesTally>();
    driver.AddTally<playtest::CameraInsideTally>();
    playtest::Road road(driver, {.passive = settings.passive,
                                 .loseFirst = settings.loseFirst,
                                 .trace = settings.trace,
                                 .skill = settings.skill == "novice" ? playtest::Skill::Novice() : playtest::Skill{},
                                 .seed = settings.seed});
    if (!app::Boot(game->catalogue, options)) return CannotStart;

    int won = 0;
    // Attempts at the current level only. A win sets it back to 0, so a level lost twice and then
    // won is played with 1, 2 and 3, and the next level begins at 1 again.
    int tries = 0;
    int expectedErrors = 0;
    while (true) {
        std::optional<playtest::Attempt> attempt = road.Play(++tries);
        if (!attempt) return Stopped(driver, road.LastStop());
        // The driver's count runs on through the whole run, so the attempt gets the difference:
        // totals of 2 and then 5 give 2 errors to the first attempt and 3 to the second.
        attempt->errors = driver.ExpectedErrors() - expectedErrors;
        expectedErrors += attempt->errors;
        std::printf("%s\n", playtest::JsonLine(*attempt).c_str());
        // Standard output is buffered in blocks when it goes to a pipe or file; flushing lets a
        // reader have each line as its attempt ends, and keeps it if the program dies later.
        std::fflush(stdout);
        // A warning, because an error line in the log stops the run.
        if (!driver.FailedPicture().empty()) engine::Log::Warning("cannot save {}", driver.FailedPicture());
        // A passive run ends after its one attempt, won or lost, so this comes before the counts
        // of wins and tries.
        if (settings.passive) return Reached;
        if (attempt->won) {
            ++won;
            tries = 0;
        } else if (tries >= 3) {
            // With --lose-first the passive attempt is one of the three, which leaves two in which
            // to win.
            engine::Log::Error("level {} was lost {} times", attempt->level, tries);
            return ShortOfGoal;
        }
        // Checked before GoOn, so the run ends right after the last win needed, without going on
        // towards another level.
        if (won >= settings.levels) return Reached;
        if (const playtest::Stop stop = road.GoOn(); stop != playtest::Stop::None) return Stopped(driver, stop);
    }
}

int Run(int argc, char** argv) {
    // The help text spells out the JSON keys and the exit codes by hand. It has to be kept in step
    // with what the tallies write and with the Exit values.
    CLI::App cli(
        "Plays the shipped game by touches, as fast as it goes on a fixed 1/60 s clock, and prints one JSON line per\n"
        "attempt at a level: level, attempt, won, kills, money, game_seconds, load_ms, frame_ms_median, frame_ms_p99,\n"
        "objects, rss_mb, upgrades, weapons_held, weapons_fired (item ids), errors (the --expect-error lines), with\n"
        "--screenshots draw_ms_median, draw_ms_p99 and draw_calls_max; then what the game did, counted from its own\n"
        "objects: pointer_frames (frames in which a target pointer showed), enemies (enemy units shown),\n"
        "enemies_fired (those that fired), idle_riders (riders of a stopped vehicle still alive and not aiming 3 s\n"
        "later), effects (each effect template's name and how many times one showed), highlights (weapon flashes on a\n"
        "change of hand), hold_shots (rounds spent by the hold-to-fire weapons), tutorial_hints (the tutorial's hints\n"
        "that showed: motion, aim), sounds (audio key to the plays that the mixer started), stalled_agents\n"
        "(navigation agents that held a path for 3 s of game time while moving less than 0.1) and clipped_frames\n"
        "(frames in which a walking unit's body overlapped a static collider by more than 0.2) and\n"
        "camera_inside_frames (frames in which the camera drawing the scene stood inside a static collider of the\n"
        "level). Between levels it shops in the workshop, unless --passive.\n"
        "Exit codes: 0 the goal was reached; 1 short of it (a level lost three times); 2 a bad command line;\n"
        "3 a stall (no progress for --stall seconds of game time); 4 an error line in the log; 5 the game could not\n"
        "start.");
    Settings settings;
    cli.add_option("--levels", settings.levels,
                   "play until this many levels are won (a lost one is tried again, "
                   "three times at most)")
        ->check(CLI::Range(1, 10000));
    cli.add_option("--seed", settings.seed, "the world's random seed");
    cli.add_option("--saves", settings.saves, "the saves folder, kept (default: a fresh one, removed at the end)");
    cli.add_option("--content", settings.content, "the content folder (default: the one beside the program)");
    cli.add_flag("--passive", settings.passive, "walk into the fight and never fire; one attempt");
    cli.add_flag("--lose-first", settings.loseFirst,
                 "play the first attempt at each level as --passive does, and fight in the next ones")
        ->excludes("--passive");
    // Play compares only with "novice" and takes anything else as the default player, so a
    // misspelt skill has to be turned away here.
    cli.add_option("--skill", settings.skill,
                   "default: reacts at once and aims true; novice: reacts to a new target, fight or hit after 0.5 s "
                   "of game time, drags at most 700 pixels a second at 720 pixels high, aims up to 1.5 degrees off "
                   "(drawn afresh every 0.25 s) and fights only the enemies on the screen")
        ->check(CLI::IsMember({"default", "novice"}));
    cli.add_flag("--trace", settings.trace, "log the fight's state once a second of game time");
    cli.add_option("--screenshots", settings.screenshots,
                   "draw every frame in an off-screen window and save each screen and moments of each fight here");
    cli.add_option("--size", settings.size, "the window's size with --screenshots, WxH");
    // Without allow_extra_args(false) an option that fills a vector would also swallow the plain
    // arguments after its first value. Each text needs its own --expect-error.
    cli.add_option("--expect-error", settings.expectedErrors,
                   "an error line that contains this text is counted in the attempt's errors and does not stop the "
                   "run (may be given more than once)")
        ->allow_extra_args(false);
    cli.add_option("--stall", settings.stallSeconds, "game seconds without progress that count as a stall")
        ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by an exception too, with code 0; exit prints the help or the error
        // message. Its other codes are turned into BadCommandLine to fit the list of exit codes.
        const int code = cli.exit(e);
        return code == 0 ? Reached : BadCommandLine;
    }

    app::Options options;
    std::error_code error;
    if (settings.content.empty()) {
        app::Surroundings surroundings;
        // The link /proc/self/exe leads to the running program on Linux. If either path cannot be
        // read it stays empty, and the check of the content folder below decides whether the run
        // can go on.
        surroundings.executable = std::filesystem::read_symlink("/proc/self/exe", error);
        surroundings.currentFolder = std::filesystem::current_path(error);
        options.content = app::FindContentFolder(surroundings);
    } else {
        options.content = settings.content;
    }
    if (options.content.empty() || !std::filesystem::is_directory(options.content)) {
        engine::Log::Error("no content folder{}", settings.content.empty() ? "" : " at " + settings.content);
        return BadCommandLine;
    }
    // Parsed even when nothing is drawn, so a bad --size ends the run with or without
    // --screenshots.
    const std::optional<app::Size> size = app::ParseSize(settings.size);
    if (!size) {
        engine::Log::Error("bad --size {}", settings.size);
        return BadCommandLine;
    }
    options.size = *size;

    // Lives until Run returns, and the game is a local of Play, so the game is gone before its
    // folder is removed.
    SavesFolder saves{.path = settings.saves};
    if (saves.path.empty()) {
        // The process id keeps runs at the same time apart. Ids are used again, so a folder left
        // under this name is emptied first, or its old progress would carry over into this run.
        saves.path = std::filesystem::temp_directory_path() / ("ironstride-playtest-" + std::to_string(getpid()));
        saves.remove = true;
        std::filesystem::remove_all(saves.path, error);
    }
    std::filesystem::create_directories(saves.path, error);
    // create_directories clears the error when it succeeds, also for a folder that already exists,
    // so a failed removal above does not count here.
    if (error) {
        engine::Log::Error("cannot make the saves folder {}: {}", saves.path.string(), error.message());
        return CannotStart;
    }
    options.saves = saves.path;
    return Play(settings, options);
}

}  // namespace

int main(int argc, char** argv) {
    // Catching here also makes sure that the stack is unwound, and with it the temporary saves
    // folder removed; for an uncaught exception C++ does not promise that.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return ErrorLogged;
    }
}
