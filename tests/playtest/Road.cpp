#include "playtest/Road.h"

#include <fmt/format.h>

#include <limits>

#include "game/ui/hud/LevelScreens.h"
#include "playtest/Screens.h"

namespace playtest {

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A tap that lands while a screen is still opening, or on a frame that drops it, is tried again after this long.
constexpr double RetapSeconds = 2;

}  // namespace

Road::Road(Driver& driver, Style style) : _driver(driver), _style(style), _workshop(driver), _loadStart(Clock::now()) {}

bool Road::Stopped(Stop stop) {
    _lastStop = stop;
    return stop != Stop::None;
}

Stop Road::TapUntil(const std::function<engine::SceneObject*()>& button, const std::function<bool()>& taken) {
    double tapped = -std::numeric_limits<double>::infinity();
    return _driver.RunUntil([&] {
        if (taken()) return true;
        if (_driver.GameSeconds() - tapped < RetapSeconds) return false;
        if (engine::SceneObject* target = button()) {
            tapped = _driver.GameSeconds();
            _driver.Tap(Driver::Centre(*target));
        }
        return taken();
    });
}

std::optional<Attempt> Road::Play(int attempt) {
    Driver& driver = _driver;
    driver.GetMeasures().Clear();
    driver.ClearTallies();
    Attempt result{.attempt = attempt, .drawn = driver.Drawing()};

    // The workshop screen, once its start button can be touched: the level has loaded. A new item that the level
    // gave is announced over it first, and taken.
    if (Stopped(TapUntil([&] { return screens::NewItemButton(driver); },
                         [&] { return screens::StartButton(driver) != nullptr; })))
        return std::nullopt;
    result.loadMs = MillisecondsSince(_loadStart);
    result.objects = static_cast<int>(driver.Game().world.LiveObjects());
    result.level = screens::CurrentLevel(driver);
    const std::string pictures = fmt::format("level{}-try{}", result.level, attempt);
    driver.Progress(fmt::format("the workshop screen of level {}", result.level));
    driver.Picture(pictures + "-workshop");
    driver.Frame();
    const bool passive = _style.passive || (_style.loseFirst && attempt == 1);
    const int bought = _workshop.Bought();
    if (!passive && Stopped(_workshop.Shop(pictures + "-shop"))) return std::nullopt;
    result.upgrades = _workshop.Bought() - bought;

    if (Stopped(TapUntil([&] { return screens::StartButton(driver); }, [&] { return screens::LevelStarted(driver); })))
        return std::nullopt;
    const double started = driver.GameSeconds();
    driver.Progress("the start of the level");
    if (Stopped(driver.RunUntil([&] { return screens::InGameShown(driver); }))) return std::nullopt;
    driver.Progress("the in-game screen");
    driver.Picture(pictures + "-ingame");

    {
        // Each attempt's errors come from a seed of its own, so that a retry is not the same play again.
        Fight fight(driver, passive, pictures, _style.trace, _style.skill,
                    _style.seed * 1000003u + static_cast<std::uint64_t>(result.level) * 101u +
                        static_cast<std::uint64_t>(attempt));
        if (Stopped(driver.RunUntil([&] {
                if (screens::EndScreen(driver)) return true;
                fight.Step();
                return false;
            })))
            return std::nullopt;
        result.weaponsHeld.assign(fight.WeaponsHeld().begin(), fight.WeaponsHeld().end());
        result.weaponsFired.assign(fight.WeaponsFired().begin(), fight.WeaponsFired().end());
    }
    result.gameSeconds = driver.GameSeconds() - started;
    driver.Progress("the end screen");

    // The pay is read once the screen has opened and its button can be touched.
    if (Stopped(driver.RunUntil([&] { return screens::EndButton(driver) != nullptr; }))) return std::nullopt;
    game::WinScreen& end = *screens::EndScreen(driver);
    result.won = !screens::IsLoseScreen(end);
    result.money = screens::ShownPay(end).value_or(-1);
    result.kills = screens::Kills(driver);
    driver.Picture(pictures + (result.won ? "-won" : "-lost"));
    driver.Frame();

    const Measures& measures = driver.GetMeasures();
    result.frameMsMedian = measures.FrameMedian();
    result.frameMsP99 = measures.FrameP99();
    result.drawMsMedian = measures.DrawMedian();
    result.drawMsP99 = measures.DrawP99();
    result.drawCallsMax = measures.DrawCallsMax();
    result.rssMb = ResidentMegabytes();
    result.counts = driver.WriteTallies();
    return result;
}

Stop Road::GoOn() {
    _loadStart = Clock::now();
    const Stop stop =
        TapUntil([&] { return screens::EndButton(_driver); }, [&] { return screens::EndScreen(_driver) == nullptr; });
    _driver.Progress("the next load");
    return stop;
}

}  // namespace playtest
