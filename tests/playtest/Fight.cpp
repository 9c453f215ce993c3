#include "playtest/Fight.h"

#include <fmt/format.h>

#include <optional>

#include "playtest/Driver.h"
#include "playtest/Screens.h"

namespace playtest {

namespace {

constexpr double PictureSeconds = 5;
constexpr float ApproachMetres = 0.5f;

}  // namespace

Fight::Fight(Driver& driver, bool passive, std::string pictures)
    : _driver(driver), _passive(passive), _pictures(std::move(pictures)) {
    _start = _driver.GameSeconds();
    _nextPicture = _start + PictureSeconds;
}

Fight::~Fight() { Release(); }

void Fight::Step() {
    const double now = _driver.GameSeconds();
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
    const std::optional<engine::Vector3> player = screens::PlayerPosition(_driver);
    const std::optional<screens::Target> target = player ? screens::NearestEnemy(_driver, *player) : std::nullopt;
    if (target && target->distance < _nearest - ApproachMetres) {
        _nearest = target->distance;
        _driver.Progress("a step towards the enemy");
    }
    if (killed || now >= _nextPicture) {
        _driver.Picture(fmt::format("{}-fight-{:02}", _pictures, ++_picturesTaken));
        _nextPicture = now + PictureSeconds;
    }
}

void Fight::Release() {}

}  // namespace playtest
