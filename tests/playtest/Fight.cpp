#include "playtest/Fight.h"

#include <fmt/format.h>

#include "playtest/Driver.h"
#include "playtest/Screens.h"

namespace playtest {

namespace {

constexpr double PictureSeconds = 5;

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
        _driver.Progress(fmt::format("kill {}", kills));
    }
    if (killed || now >= _nextPicture) {
        _driver.Picture(fmt::format("{}-fight-{:02}", _pictures, ++_picturesTaken));
        _nextPicture = now + PictureSeconds;
    }
}

void Fight::Release() {}

}  // namespace playtest
