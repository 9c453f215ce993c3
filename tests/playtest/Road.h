#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "playtest/Attempt.h"
#include "playtest/Driver.h"
#include "playtest/Fight.h"
#include "playtest/Workshop.h"

namespace playtest {

// The way through the game's screens by touches: the workshop (shopping, unless passive), its start button, the in-game
// screen, the fight, the end screen's pay and its button, and so to the next load.
class Road {
public:
    // How the player plays: passive, it walks into each fight and never fires; losing first, it plays its first
    // attempt at each level so, and fights in the next; traced, each fight logs its state once a second of game time;
    // its skill and the seed of its errors go to every fight.
    struct Style {
        bool passive = false;
        bool loseFirst = false;
        bool trace = false;
        Skill skill{};
        std::uint64_t seed = 1;
    };
    Road(Driver& driver, Style style);

    // Plays the level now loading (or booting) to its end screen, `attempt` counting from 1 at each level; nothing
    // when the play stopped (a stall or an error line in the log: the driver's last stop says which).
    std::optional<Attempt> Play(int attempt);
    // Taps the end screen's button, which loads the level that is now current.
    Stop GoOn();
    Stop LastStop() const { return _lastStop; }

private:
    using Clock = std::chrono::steady_clock;

    // Taps the button (once there is one) until the tap is taken, tapping again while it is not.
    Stop TapUntil(const std::function<engine::SceneObject*()>& button, const std::function<bool()>& taken);
    bool Stopped(Stop stop);

    Driver& _driver;
    Style _style;
    Workshop _workshop;
    Clock::time_point _loadStart;
    Stop _lastStop = Stop::None;
};

}  // namespace playtest
