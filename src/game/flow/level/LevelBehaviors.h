#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/content/AuthoredEvent.h"
#include "game/flow/level/ILevelBehavior.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class DynamicSpotPointController;
class GameplayController;
class UnitsSpot;

// A fight at an encounter spot: points the spot marker at the spot, wakes its enemies, and calls back once the last
// of them is gone.
class CombatBehavior : public ILevelBehavior {
public:
    static void Describe(engine::Fields<CombatBehavior>& fields);

    void Execute(std::function<void()> done) override;

    // An authoring aid: the spot marker becomes the first one found among the active objects of the loaded scenes
    // (none when there is none). Nothing calls it while the game runs.
    void FindDynamicSpotPointController();

    // For behaviours made in code.
    void Set(engine::Ref<UnitsSpot> spot, engine::Ref<DynamicSpotPointController> marker) {
        _unitsSpot = std::move(spot);
        _dynamicSpotPointController = std::move(marker);
    }
    const engine::Ref<DynamicSpotPointController>& Marker() const { return _dynamicSpotPointController; }

private:
    engine::Ref<UnitsSpot> _unitsSpot;
    engine::Ref<DynamicSpotPointController> _dynamicSpotPointController;
};

// Waits the authored seconds of scaled game time (as whole milliseconds, truncated), then calls back.
class WaitBehavior : public ILevelBehavior {
public:
    static void Describe(engine::Fields<WaitBehavior>& fields);

    void Execute(std::function<void()> done) override;

    float DelaySeconds() const { return _delaySeconds; }
    // For behaviours made in code.
    void SetDelaySeconds(float seconds) { _delaySeconds = seconds; }
    // The wait in milliseconds: the seconds times 1000 in single precision, truncated toward zero.
    int DelayMilliseconds() const { return static_cast<int>(_delaySeconds * 1000.0f); }

private:
    float _delaySeconds = 0;
};

// Writes the mission-complete banner into the in-game screen of its controller and calls back at once: the banner
// does not hold the level. Placed where the in-game screen is not up yet (the first second of a level), it waits
// for the level to have started rather than failing.
class MissionComplete : public ILevelBehavior {
public:
    static constexpr const char* Complete = "MISSION COMPLETE!";

    static void Describe(engine::Fields<MissionComplete>& fields);

    void Execute(std::function<void()> done) override;

    // An authoring aid: the controller becomes the first one found among the active objects of the loaded scenes
    // (none when there is none). Nothing calls it while the game runs.
    void FindGameplayController();

    // For behaviours made in code.
    void SetGameplayController(engine::Ref<GameplayController> controller) {
        _gameplayController = std::move(controller);
    }
    const engine::Ref<GameplayController>& Controller() const { return _gameplayController; }

private:
    engine::Ref<GameplayController> _gameplayController;
};

// Invokes its authored scene event and calls back at once.
class InvokeEventBehavior : public ILevelBehavior {
public:
    static void Describe(engine::Fields<InvokeEventBehavior>& fields);

    void Execute(std::function<void()> done) override;

    engine::AuthoredEvent& Event() { return _event; }

private:
    engine::AuthoredEvent _event;
};

}  // namespace game
