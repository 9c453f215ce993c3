#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class GameplayController;
class Player;
namespace units {
class Unit;
}

// The enemies of one fight: hidden when the scene is built, shown and woken when the fight starts, made aggressive
// once the player comes within _agroDistance of the spot, taken out one by one as they die (each a kill for the
// gameplay controller), and cleared when none is left.
class UnitsSpot : public engine::Component {
public:
    static void Describe(engine::Fields<UnitsSpot>& fields);

    // Shows and activates every unit, then watches the player's distance.
    void SpotActivate();
    // Takes the unit out (if it is in), reports one kill, and clears the spot when none is left.
    void RemoveUnit(units::Unit& unit);

    const std::vector<engine::Ref<units::Unit>>& Units() const { return _units; }
    bool EnemiesKilled() const { return _enemiesKilled; }
    float AgroDistance() const { return _agroDistance; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Construct(DataManager& dataManager);
    void SetPlayer(DataManager::Value value);
    void SetGameplayController(DataManager::Value value);
    void SetEnemies();
    engine::Task<> CheckDistance();
    void EnemiesStartAttack();

    float _agroDistance = 30;
    std::vector<engine::Ref<units::Unit>> _units;
    DataManager* _dataManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<Player> _player;
    bool _enemiesKilled = false;
};

// A point that glides towards the middle of its spot's remaining units (what follows or looks at it is authored).
class DynamicSpotPointController : public engine::Component {
public:
    static void Describe(engine::Fields<DynamicSpotPointController>& fields);

    void SetSpot(engine::Ref<UnitsSpot> spot) { _unitsSpot = std::move(spot); }

protected:
    void OnLateFrame() override;

private:
    engine::Ref<UnitsSpot> _unitsSpot;
};

}  // namespace game
