// The program: reads the options, makes the engine, registers the engine's and the game's classes, boots and runs the
// frame loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Boot.h"
#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/base/Log.h"

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

app::Surroundings GetSurroundings(const char* argv0) {
    app::Surroundings surroundings;
    std::error_code error;
    surroundings.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) surroundings.executable = std::filesystem::absolute(argv0, error);
    surroundings.currentFolder = std::filesystem::current_path(error);
    surroundings.xdgDataHome = Environment("XDG_DATA_HOME");
    surroundings.home = Environment("HOME");
    return surroundings;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv, GetSurroundings(argv[0]));
    if (!parsed.options) {
        if (parsed.exitCode == 0) {
            std::fputs(parsed.help.c_str(), stdout);
        } else {
            engine::Log::Error(parsed.error);
        }
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;

    std::error_code error;
    std::filesystem::create_directories(options.saves, error);
    if (error) {
        engine::Log::Error("cannot make the saves folder {}: {}", options.saves.string(), error.message());
        return 1;
    }

    std::unique_ptr<app::GameEngine> game;
    try {
        game = std::make_unique<app::GameEngine>(options, app::GameEngine::Settings{});
    } catch (const std::exception& e) {
        // Without a display or OpenGL ES 3.0 the program says so and stops.
        engine::Log::Error("{}", e.what());
        return 1;
    }
    if (!app::Boot(game->catalogue, options)) return 1;
    game->host.Run();
    // A start that could not go on (the root scope failed to build) asks to quit with a failure.
    return game->world.ExitCode();
}
