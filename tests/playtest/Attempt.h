#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace playtest {

// One try at one level, from its load to its end screen, and what was measured on the way.
struct Attempt {
    int level = 0;
    int attempt = 1;  // the try at this level, from 1
    bool won = false;
    int kills = 0;
    int money = 0;             // the pay the end screen shows
    double gameSeconds = 0;    // game time from the start button to the end screen
    double loadMs = 0;         // real time from the start of the load to the workshop screen
    double frameMsMedian = 0;  // frames of the whole attempt, drawing excluded
    double frameMsP99 = 0;
    int objects = 0;   // live scene objects while the workshop screen is shown
    int upgrades = 0;  // upgrade steps bought in the workshop before the level
    // The item ids of the weapons in the player's hands, and of those that spent a round, in name order.
    std::vector<std::string> weaponsHeld{};
    std::vector<std::string> weaponsFired{};
    double rssMb = 0;
    int errors = 0;      // error lines expected by --expect-error since the attempt before (the start's for the first)
    bool drawn = false;  // the three below are only written for a drawn attempt
    double drawMsMedian = 0;
    double drawMsP99 = 0;
    int drawCallsMax = 0;
    // What the tallies counted, key by key, written after the figures above.
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
};

// The attempt as one line of JSON, without the line's end.
std::string JsonLine(const Attempt& attempt);

}  // namespace playtest
