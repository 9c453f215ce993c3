/*
 * Flattens an attempt's figures into one JSON object, fixed keys first and the tallies' keys after
 * them, with fractional figures rounded, so 16.6667 is written as 16.67.
 */
#include "playtest/Attempt.h"

#include <cmath>

namespace playtest {

namespace {

// Two decimals are enough for milliseconds and megabytes, and keep the line short.
double Round(double value) { return std::round(value * 100) / 100; }

}  // namespace

std::string JsonLine(const Attempt& attempt) {
    // The ordered type keeps keys in the order they are assigned; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json line;
    line["level"] = attempt.level;
    line["attempt"] = attempt.attempt;
    line["won"] = attempt.won;
    line["kills"] = attempt.kills;
    line["money"] = attempt.money;
    line["game_seconds"] = Round(attempt.gameSeconds);
    line["load_ms"] = Round(attempt.loadMs);
    line["frame_ms_median"] = Round(attempt.frameMsMedian);
    line["frame_ms_p99"] = Round(attempt.frameMsP99);
    line["objects"] = attempt.objects;
    line["rss_mb"] = Round(attempt.rssMb);
    line["upgrades"] = attempt.upgrades;
    line["weapons_held"] = attempt.weaponsHeld;
    line["weapons_fired"] = attempt.weaponsFired;
    line["errors"] = attempt.errors;
    if (attempt.drawn) {
        line["draw_ms_median"] = Round(attempt.drawMsMedian);
        line["draw_ms_p99"] = Round(attempt.drawMsP99);
        line["draw_calls_max"] = attempt.drawCallsMax;
    }
    // A tally key equal to one above replaces that figure in its place instead of adding a second
    // one.
    for (const auto& [key, value] : attempt.counts.items()) line[key] = value;
    return line.dump();
}

}  // namespace playtest
