#pragma once

// The shipped game and content as the program runs them, without a window, booted and driven by the automatic
// player's touches, with a saves folder of its own that goes with it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/Boot.h"
#include "app/GameEngine.h"
#include "app/Options.h"
#include "playtest/Driver.h"
#include "playtest/Road.h"

namespace bench {

class PlayedGame {
public:
    PlayedGame()
        : _options{.content = ContentFolder(), .saves = _saves.path},
          _game(_options, app::GameEngine::Settings{.window = false,
                                                    .audio = {.output = engine::AudioOptions::Output::Loopback}}),
          _driver(_game, std::nullopt, 120),
          _road(_driver, {}) {
        if (!app::Boot(_game.catalogue, _options)) error = "cannot boot";
    }

    // Why the game could not be played this far; empty while it could.
    std::string error;

    // Plays the level now loading to its end screen and taps on to the next load; nothing when the play stopped.
    std::optional<playtest::Attempt> Play() {
        const std::optional<playtest::Attempt> attempt = _road.Play(1);
        if (!attempt || _road.GoOn() != playtest::Stop::None) return std::nullopt;
        return attempt;
    }

protected:
    // The shipped content: IRONSTRIDE_CONTENT, or the source tree's.
    static std::filesystem::path ContentFolder() {
        if (const char* folder = std::getenv("IRONSTRIDE_CONTENT")) return folder;
        return IRONSTRIDE_SOURCE_CONTENT;
    }

    struct SavesFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ironstride-bench-" + std::to_string(getpid()));
        SavesFolder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
            std::filesystem::create_directories(path);
        }
        ~SavesFolder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };

    SavesFolder _saves;
    app::Options _options;
    app::GameEngine _game;
    playtest::Driver _driver;
    playtest::Road _road;
};

}  // namespace bench
