#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/Maths.h"

namespace playtest {

class Driver;

// The player's side of a fight, one frame at a time, by touches only: it walks with the joystick towards the
// nearest living enemy and, once one is shown and in range, lets the joystick go, holds the aim button and drags to
// turn the aim onto it. Whether the weapon fires while held or on release is seen from its magazine: a hold that
// spends nothing is released and pressed again. An empty magazine is reloaded by its button. A passive fight only
// walks in. It takes a picture of the fight every few seconds of game time and at each kill.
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
    // A finger held on the screen, where it is now.
    struct Finger {
        std::int64_t id = 0;
        std::optional<engine::Vector2> at;
    };

    void WatchProgress(double now);
    void Walk(const engine::Vector3& player, const engine::Vector3& target);
    void Aim(const engine::Vector3& target, double now);
    void Lift(Finger& finger);

    Driver& _driver;
    bool _passive;
    std::string _pictures;
    double _nextPicture = 0;
    int _picturesTaken = 0;
    int _kills = 0;
    float _health = 0;
    float _nearest = std::numeric_limits<float>::infinity();

    Finger _walk{1, std::nullopt};
    engine::Vector2 _walkAnchor{0};
    // Where the walk stood at its last check, and when the next one is; a walk found standing still goes aside,
    // to one side and then the other, each time for longer until the next kill.
    engine::Vector3 _walkFrom{0};
    double _walkCheck = 0;
    double _detourUntil = 0;
    float _detourSide = -1;
    int _detours = 0;
    Finger _aim{2, std::nullopt};
    double _aimSince = 0;
    double _lastDrag = 0;
    int _ammoAtPress = -1;
    bool _firesOnRelease = false;
    // One way of the drag (across or up the screen) and the aim's turn it gives: the pixels that take one degree of
    // error away, their sign and size learnt from what the last drag did to the error.
    struct Axis {
        float pixelsPerDegree = 10;
        std::optional<float> lastError;
        float lastDrag = 0;
        // The drag for this error, after learning from the last one.
        float Drag(float error);
    };
    Axis _yaw;
    Axis _pitch;
};

}  // namespace playtest
