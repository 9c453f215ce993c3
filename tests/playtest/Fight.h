#pragma once

#include <limits>
#include <string>

namespace playtest {

class Driver;

// The player's side of a fight, one frame at a time, by touches only. It takes a picture of the fight every few
// seconds of game time and at each kill.
class Fight {
public:
    Fight(Driver& driver, bool passive, std::string pictures);
    ~Fight();
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // One frame's touches; call before each frame of the fight.
    void Step();
    // Lifts every finger the fight holds.
    void Release();

private:
    Driver& _driver;
    bool _passive;
    std::string _pictures;
    double _start = 0;
    double _nextPicture = 0;
    int _picturesTaken = 0;
    int _kills = 0;
    float _health = 0;
    float _nearest = std::numeric_limits<float>::infinity();
};

}  // namespace playtest
