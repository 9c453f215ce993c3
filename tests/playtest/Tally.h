#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

// One thing the automatic player counts in an attempt, read from the game's own objects and events, never from what
// the player meant to do. The driver gives every tally each frame of the game once the frame has run; the road clears
// them all as an attempt begins (at its workshop) and has each write its figures into the attempt's line at its end
// screen. A tally's keys are its own: no two tallies write the same key.
class Tally {
public:
    virtual ~Tally() = default;

    virtual void Clear() = 0;
    virtual void Frame(Driver& driver) = 0;
    virtual void Write(nlohmann::ordered_json& line) const = 0;
};

}  // namespace playtest
