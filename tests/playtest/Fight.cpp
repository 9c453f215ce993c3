#include "playtest/Fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "playtest/Driver.h"
#include "playtest/Screens.h"

namespace playtest {

namespace {

constexpr double PictureSeconds = 5;
constexpr float ApproachMetres = 0.5f;
// Nearer than this a shown enemy is fought from where the player stands; a passive player stops here.
constexpr float FightMetres = 24;
constexpr float PassiveStopMetres = 4;
// A walk that has gone less than this far in this long is blocked.
constexpr double BlockedSeconds = 1;
constexpr float BlockedMetres = 0.3f;
constexpr double DetourSeconds = 1.5;
// The aim's turn and the time it takes before the weapon can fire (the aim button's press turns the view first).
constexpr double AimSettleSeconds = 1.2;
// A hold that has spent no round after this long belongs to a weapon that fires on release.
constexpr double FireOnReleaseSeconds = 0.6;
// How near the chest the aim line must pass, and how often and how far the aim is dragged.
constexpr float AimedMetres = 0.2f;
constexpr double DragSeconds = 0.1;
// The aim is held still this long before a weapon that fires on release is let go.
constexpr double SteadySeconds = 0.3;
constexpr float MaxDragPixels = 60;
// Enemies are aimed at their chest, not their feet.
constexpr float ChestMetres = 1.2f;
// The joystick is dragged past its radius, for a full step.
constexpr float StickReferencePixels = 160;

float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

}  // namespace

Fight::Fight(Driver& driver, bool passive, std::string pictures)
    : _driver(driver), _passive(passive), _pictures(std::move(pictures)) {
    _nextPicture = _driver.GameSeconds() + PictureSeconds;
}

Fight::~Fight() { Release(); }

void Fight::WatchProgress(double now) {
    const int kills = screens::Kills(_driver);
    const bool killed = kills > _kills;
    if (killed) {
        _kills = kills;
        _detours = 0;
        _nearest = std::numeric_limits<float>::infinity();
        _driver.Progress(fmt::format("kill {}", kills));
    }
    // A hit, or a step nearer to an enemy than ever before, moves the fight on; walking to and fro does not.
    const float health = screens::EnemiesHealth(_driver);
    if (health < _health - 0.01f) _driver.Progress("a hit");
    _health = health;
    if (killed || now >= _nextPicture) {
        _driver.Picture(fmt::format("{}-fight-{:02}", _pictures, ++_picturesTaken));
        _nextPicture = now + PictureSeconds;
    }
}

void Fight::Step() {
    const double now = _driver.GameSeconds();
    WatchProgress(now);
    const std::optional<engine::Vector3> player = screens::PlayerPosition(_driver);
    const std::optional<screens::Target> target = player ? screens::NearestEnemy(_driver, *player) : std::nullopt;
    if (!target) {
        Release();
        return;
    }
    if (target->distance < _nearest - ApproachMetres) {
        _nearest = target->distance;
        _driver.Progress("a step towards the enemy");
    }
    if (_passive) {
        if (target->distance > PassiveStopMetres)
            Walk(*player, target->position);
        else
            Lift(_walk);
        return;
    }
    // A walk that stands still against a wall is turned aside for a while, each time to the other side.
    if (!_walk.at) {
        _walkCheck = now + BlockedSeconds;
        _walkFrom = *player;
    } else if (now >= _walkCheck) {
        if (now >= _detourUntil && glm::length(*player - _walkFrom) < BlockedMetres) {
            _detourUntil = now + DetourSeconds * static_cast<double>(++_detours);
            _detourSide = -_detourSide;
        }
        _walkCheck = now + BlockedSeconds;
        _walkFrom = *player;
    }
    if (target->shown && target->distance < FightMetres)
        Aim(target->position + engine::Vector3{0, ChestMetres, 0}, now);
    else if (now < _detourUntil) {
        const engine::Vector3 way = target->position - *player;
        Walk(*player, *player + engine::Vector3{way.z, 0, -way.x} * _detourSide);
    } else
        Walk(*player, target->position);
}

void Fight::Walk(const engine::Vector3& player, const engine::Vector3& target) {
    Lift(_aim);
    const std::optional<screens::View> view = screens::MainView(_driver);
    engine::SceneObject* area = screens::JoystickArea(_driver);
    if (!view || !area) {
        Lift(_walk);
        return;
    }
    // The stick steers in the view's frame: up the screen is the view's forward over the ground.
    engine::Vector3 way = target - player;
    way.y = 0;
    engine::Vector3 forward = view->forward;
    forward.y = 0;
    engine::Vector3 right = view->right;
    right.y = 0;
    if (glm::length(way) < 1e-3f || glm::length(forward) < 1e-3f) return;
    way = glm::normalize(way);
    const engine::Vector2 stick =
        glm::normalize(engine::Vector2{glm::dot(way, glm::normalize(right)), glm::dot(way, glm::normalize(forward))});
    const float scale = static_cast<float>(_driver.Game().world.GetScreen().height) / 1080.0f;
    if (!_walk.at) {
        // Low in the area's middle, clear of the buttons at its edges.
        _walkAnchor = Driver::Centre(*area) * engine::Vector2{1.0f, 0.7f};
        _driver.Down(_walk.id, _walkAnchor);
        _walk.at = _walkAnchor;
        return;
    }
    const engine::Vector2 at = _walkAnchor + stick * StickReferencePixels * scale;
    if (glm::length(at - *_walk.at) > 0.5f) {
        _driver.Move(_walk.id, at);
        _walk.at = at;
    }
}

void Fight::Aim(const engine::Vector3& target, double now) {
    // The aim button comes back only once the joystick is let go.
    Lift(_walk);
    const std::optional<int> ammo = screens::Ammo(_driver);
    if (ammo && *ammo == 0) {
        Lift(_aim);
        if (engine::SceneObject* reload = screens::ReloadButton(_driver)) _driver.Tap(Driver::Centre(*reload));
        return;
    }
    if (!_aim.at) {
        engine::SceneObject* button = screens::AimButton(_driver);
        if (!button) return;
        _aim.at = Driver::Centre(*button);
        _driver.Down(_aim.id, *_aim.at);
        _aimSince = now;
        _ammoAtPress = ammo.value_or(-1);
        _yaw.lastError.reset();
        _pitch.lastError.reset();
        return;
    }
    if (now - _aimSince < AimSettleSeconds) return;
    // The crosshair's sweep runs along the aim camera's line, which looks over the shoulder at a point ahead of the
    // pivot: a drag turns the pivot, and the line by another amount, so the error is measured on the line itself.
    const std::optional<screens::View> view = screens::AimView(_driver);
    if (!view) return;

    // The angles from the aim line to the target: right and up are positive.
    const engine::Vector3 offset = target - view->position;
    const float distance = glm::length(offset);
    if (distance < 1e-3f) return;
    const engine::Vector3 way = offset / distance;
    const engine::Vector3 forward = glm::normalize(view->forward);
    const float yaw = Degrees(std::atan2(glm::dot(way, glm::normalize(view->right)), glm::dot(way, forward)));
    const float pitch =
        Degrees(std::asin(std::clamp(way.y, -1.0f, 1.0f))) - Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    // On target while the line passes within a hand of the chest (a soldier's hull is about half a metre wide).
    const float tolerance = std::max(0.4f, Degrees(std::atan2(AimedMetres, distance)));
    const bool aimed = std::abs(yaw) < tolerance && std::abs(pitch) < tolerance * 2;
    if (!aimed) {
        // Drag only as often as the aim camera catches up with the pivot, so that each drag's turn is seen whole.
        if (now - _lastDrag < DragSeconds) return;
        _lastDrag = now;
        const engine::Vector2 drag{_yaw.Drag(yaw), _pitch.Drag(pitch)};
        *_aim.at += drag;
        _driver.Move(_aim.id, *_aim.at);
        return;
    }
    // On target: a weapon that fires while held spends rounds; one that fires on release has spent none.
    // Once seen to fire on release, the weapon is let go as soon as the aim is on.
    if (_firesOnRelease) {
        if (now - _lastDrag > SteadySeconds) Lift(_aim);
        return;
    }
    if (now - _aimSince > AimSettleSeconds + FireOnReleaseSeconds && ammo && *ammo == _ammoAtPress) {
        _firesOnRelease = true;
        Lift(_aim);
    }
}

float Fight::Axis::Drag(float error) {
    if (lastError && std::abs(lastDrag) >= 2) {
        // Degrees of error taken away by each pixel of the last drag; the enemy's own steps blur it, so a small or
        // unclear change keeps what was learnt.
        const float taken = (*lastError - error) / lastDrag;
        const float change = std::abs(*lastError - error);
        if (change > 0.15f && std::abs(taken) > 1e-3f) {
            const float measured = std::clamp(1.0f / taken, -60.0f, 60.0f);
            if ((measured > 0) != (pixelsPerDegree > 0))
                pixelsPerDegree = -pixelsPerDegree;
            else
                pixelsPerDegree = 0.5f * pixelsPerDegree + 0.5f * measured;
            if (std::abs(pixelsPerDegree) < 2) pixelsPerDegree = pixelsPerDegree < 0 ? -2.0f : 2.0f;
        }
    }
    lastError = error;
    // A little short of the whole error, so that a wrong size does not swing the aim to and fro.
    lastDrag = std::clamp(0.7f * error * pixelsPerDegree, -MaxDragPixels, MaxDragPixels);
    return lastDrag;
}

void Fight::Lift(Finger& finger) {
    if (!finger.at) return;
    _driver.Up(finger.id, *finger.at);
    finger.at.reset();
}

void Fight::Release() {
    Lift(_walk);
    Lift(_aim);
}

}  // namespace playtest
