#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/base/Maths.h"
#include "playtest/Screens.h"

namespace playtest {

class Driver;

// How quick and how steady the player is. The default player reacts at once, drags as far as it needs and aims true;
// a novice is given a human's delays and errors.
struct Skill {
    // Game time between something new (a target chosen, a fight begun, a hit taken) and the first act on it.
    double reactionSeconds = 0;
    // The fastest a finger is dragged, in pixels a second on a screen 720 pixels high (scaled with the screen's
    // height); none for no limit.
    std::optional<float> dragPixelsPerSecond;
    // The aim point is off by up to this many degrees, in a direction and by an amount drawn afresh this often.
    float aimErrorDegrees = 0;
    double aimErrorSeconds = 0.25;

    static Skill Novice() { return {.reactionSeconds = 0.5, .dragPixelsPerSecond = 700.0f, .aimErrorDegrees = 1.5f}; }
};

// The player's side of a fight, one frame at a time, by touches only. It keeps to one shown enemy (riders before
// their carrier) until it dies, or until its aim has been blocked twice and another one is in sight, and fights it
// from a band of distance: near enough to hit, and far enough that a flying one is within the aim's reach above the
// horizon, backing away from one that comes too near. Out of the band it walks with the joystick; in it, it lets the
// joystick go, holds the aim button and drags to turn the aim onto the middle of the enemy's hull. A hold-to-fire
// weapon is held on; a fire-on-release one is let go once the aim holds still. With two hands the aim stays held
// through reloads (the game hands over to the other hand); a lobbed weapon gives way to the other hand against a
// flying enemy; with no hand to fire it walks into cover from the enemy, or aside. An aim on target that hits
// nothing for a while is blocked: in turn the aim goes higher, the other hand takes over, and the player walks to a
// spot with a clear line. A hidden enemy is walked to. A passive fight only walks in. It takes a picture of the
// fight every few seconds of game time and at each kill, and notes each weapon held and each that spends a round.
// Traced, it logs its state once a second of game time. Its skill sets how soon it reacts, how fast its fingers move
// and how true it aims; a player with a reaction time fights only the enemies in its view.
class Fight {
public:
    Fight(Driver& driver, bool passive, std::string pictures, bool trace = false, Skill skill = {},
          std::uint64_t seed = 1);
    ~Fight();
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // One frame's touches; call before each frame of the fight.
    void Step();
    // Lifts every finger the fight holds.
    void Release();

    // The item ids of the weapons held in this fight, and of those that spent a round.
    const std::set<std::string>& WeaponsHeld() const { return _weaponsHeld; }
    const std::set<std::string>& WeaponsFired() const { return _weaponsFired; }

private:
    // A finger held on the screen, where it is now.
    struct Finger {
        std::int64_t id = 0;
        std::optional<engine::Vector2> at;
        // Where a drag is taking it, while it is on its way.
        std::optional<engine::Vector2> to;
    };

    void WatchProgress(double now);
    void NoteRounds(const std::vector<screens::Hand>& hands);
    std::optional<screens::Foe> Choose(const engine::Vector3& player);
    void Walk(const engine::Vector3& player, const engine::Vector3& target);
    // Walks across the line to the enemy, to one side and then the other, so that its shots go by.
    // The nearest spot in cover from the enemy's shots, reached by a straight walk; kept until it is reached or for
    // a few seconds.
    std::optional<engine::Vector3> Cover(const engine::Vector3& player, const screens::Foe& foe, double now);
    // Where the aim camera stands from the walker, seen along the way to the target: ahead, up and across.
    void NoteEye(const screens::View& view, const engine::Vector3& target);
    // Where the aim camera would stand for a walker there aiming at the target.
    engine::Vector3 Eye(const engine::Vector3& at, const engine::Vector3& target) const;
    // The nearest spot from which the aim would see the enemy past the obstacles, reached by a straight walk.
    std::optional<engine::Vector3> SightSpot(const engine::Vector3& player, const screens::Foe& foe);
    // Walks into cover from the enemy and stands there; with none near, steps aside.
    void TakeCover(const engine::Vector3& player, const screens::Foe& foe, double now);
    void Trace(double now, const engine::Vector3& player, const std::vector<screens::Hand>& hands,
               const std::optional<screens::Foe>& foe);
    void Sidestep(const engine::Vector3& player, const engine::Vector3& enemy, double now);
    void Aim(const engine::Vector3& target, const screens::Hand& hand, double now);
    // Whether the view looks towards the point, near enough that an aim turns onto it in a moment.
    bool Facing(const engine::Vector3& target);
    // The nearest a shown enemy on the ground is fought from.
    float TooNear() const;
    void Lift(Finger& finger);
    // Drags a held finger to a point: at once, or at the skill's drag speed over as many frames as it takes, unless
    // another drag takes its place first.
    void Glide(Finger& finger, engine::Vector2 to);
    // One frame of a drag on its way.
    void Follow(Finger& finger);
    // Whether the player is still taking in something new; notes what is new first.
    bool Reacting(double now, const std::optional<screens::Target>& nearest);
    // The aim point's error for now, in degrees right and up.
    engine::Vector2 AimError(double now);

    Driver& _driver;
    bool _passive;
    bool _trace;
    std::string _pictures;
    double _nextPicture = 0;
    int _picturesTaken = 0;
    int _kills = 0;
    float _health = 0;
    float _nearest = std::numeric_limits<float>::infinity();
    std::set<std::string> _weaponsHeld;
    std::set<std::string> _weaponsFired;
    std::vector<screens::Hand> _lastHands;
    double _traceAt = 0;

    // The enemy fought, while it lives and is shown.
    const void* _foe = nullptr;
    Finger _walk{1, std::nullopt, std::nullopt};
    engine::Vector2 _walkAnchor{0};
    // Where the walk stood at its last check, and when the next one is; a walk found standing still goes aside,
    // to one side and then the other, each time for longer until the next kill.
    engine::Vector3 _walkFrom{0};
    double _walkCheck = 0;
    double _detourUntil = 0;
    float _detourSide = -1;
    int _detours = 0;
    double _sidestepTurn = 0;
    double _switchAgain = 0;
    std::optional<engine::Vector3> _spot;
    double _spotUntil = 0;
    // The aim's time on the enemy since its last hit, and the walk that clears a blocked line of fire.
    float _unhitAim = 0;
    float _foeHealth = 0;
    const void* _foeHealthOf = nullptr;
    double _clearUntil = 0;
    double _switchUntil = 0;
    int _blocks = 0;
    std::optional<engine::Vector3> _sight;
    // The aim camera's offset from the walker (ahead, up, across), as last seen; over the shoulder at first.
    engine::Vector3 _eye{-3.8f, 2.7f, 1.5f};
    double _sightUntil = 0;
    bool _aimHigh = false;
    float _clearSide = 1;
    float _sidestepSide = 1;
    Finger _aim{2, std::nullopt, std::nullopt};
    double _aimSince = 0;
    double _lastDrag = 0;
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

    Skill _skill;
    std::mt19937_64 _random;
    double _reactUntil = 0;
    bool _inFight = false;
    const void* _reactedFoe = nullptr;
    std::optional<float> _ownHealth;
    std::optional<float> _passiveHealth;
    engine::Vector2 _aimError{0};
    double _aimErrorUntil = 0;
    // When each shown enemy was last on the screen, for a player that fights only what it sees.
    std::map<const void*, double> _seenAt;
};

}  // namespace playtest
