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
constexpr float FightMetres = 18;
constexpr float PassiveStopMetres = 4;
// The aim's turn and the time it takes before the weapon can fire (the aim button's press turns the view first).
constexpr double AimSettleSeconds = 1.2;
// A hold that has spent no round after this long belongs to a weapon that fires on release.
constexpr double FireOnReleaseSeconds = 0.6;
constexpr float AimedDegrees = 2.5f;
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
    if (target->shown && target->distance < FightMetres)
        Aim(target->position + engine::Vector3{0, ChestMetres, 0}, now);
    else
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
        _lastYawError.reset();
        return;
    }
    if (now - _aimSince < AimSettleSeconds) return;
    const std::optional<screens::View> view = screens::MainView(_driver);
    if (!view) return;

    // The angles from the view's line to the target: right and up are positive.
    const engine::Vector3 way = glm::normalize(target - view->position);
    const engine::Vector3 forward = glm::normalize(view->forward);
    const float yaw = Degrees(std::atan2(glm::dot(way, glm::normalize(view->right)), glm::dot(way, forward)));
    const float pitch =
        Degrees(std::asin(std::clamp(way.y, -1.0f, 1.0f))) - Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    // A drag that made the error grow turns the other way: learn the sign from it.
    if (_lastYawError && std::abs(yaw) > std::abs(*_lastYawError) + 0.5f && std::abs(*_lastYawError) > AimedDegrees)
        _pixelsPerDegree = -_pixelsPerDegree;
    _lastYawError = yaw;

    const bool aimed = std::abs(yaw) < AimedDegrees && std::abs(pitch) < AimedDegrees * 2;
    if (!aimed) {
        const float step = 40;
        const engine::Vector2 drag{std::clamp(yaw * _pixelsPerDegree, -step, step),
                                   std::clamp(pitch * std::abs(_pixelsPerDegree), -step, step)};
        *_aim.at += drag;
        _driver.Move(_aim.id, *_aim.at);
        return;
    }
    // On target: a weapon that fires while held spends rounds; one that fires on release has spent none.
    if (now - _aimSince > AimSettleSeconds + FireOnReleaseSeconds && ammo && *ammo == _ammoAtPress) Lift(_aim);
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
