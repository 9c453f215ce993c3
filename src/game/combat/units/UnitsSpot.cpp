/*
 * Runs a group of enemies through a fight and moves a point along with the group. Construct
 * collects the child units and hides the enemies; SpotActivate later shows and activates them and
 * starts a per-frame distance check, which activates them again once the player is near.
 * RemoveUnit shrinks the list, and DynamicSpotPointController reads that same list each late frame
 * to find where to glide.
 */
#include "game/combat/units/UnitsSpot.h"

#include <algorithm>

#include "engine/base/Maths.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/Unit.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"

namespace game {

void UnitsSpot::Describe(engine::Fields<UnitsSpot>& fields) {
    fields.Field("_agroDistance", &UnitsSpot::_agroDistance);
    fields.Inject(&UnitsSpot::Construct);
}

void UnitsSpot::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    SetPlayer(dataManager.GetData<engine::Object>(RegistryKeys::Player, this, &UnitsSpot::SetPlayer));
    SetGameplayController(
        dataManager.GetData<engine::Object>(RegistryKeys::GameplayController, this, &UnitsSpot::SetGameplayController));
    // Comes last, after both registry values have been taken, and gives each enemy its link back
    // to this spot.
    SetEnemies();
}

void UnitsSpot::SetPlayer(DataManager::Value value) { _player = value.As<Player>(); }

void UnitsSpot::SetGameplayController(DataManager::Value value) {
    _gameplayController = value.As<GameplayController>();
}

void UnitsSpot::SetEnemies() {
    // Clearing first keeps a repeated call from listing units twice.
    _units.clear();
    for (units::Unit* unit : Object().GetComponentsInChildren<units::Unit>()) _units.emplace_back(*unit);
    for (const engine::Ref<units::Unit>& unit : _units) {
        // Units that are not enemies stay in the list and remain visible; they get no link to the
        // spot.
        if (auto* enemy = dynamic_cast<Enemy*>(unit.Get())) {
            enemy->SetUnitsSpot(engine::Ref<UnitsSpot>(*this));
            enemy->Object().SetActive(false);
        }
    }
}

void UnitsSpot::SpotActivate() {
    // Works on a copy, because an activation may lead to RemoveUnit, and erasing from _units would
    // invalidate the loop. An entry whose unit is gone is skipped.
    const std::vector<engine::Ref<units::Unit>> units = _units;
    for (const engine::Ref<units::Unit>& unit : units) {
        if (!unit) continue;
        unit->Object().SetActive(true);
        unit->Activate();
    }
    CheckDistance();
}

engine::Task<> UnitsSpot::CheckDistance() {
    for (;;) {
        // Tested once per frame, and a missing player just prolongs the wait. The distance
        // includes height and the limit itself counts: with the default of 30, a player offset by
        // (18, 0, 24) is exactly 30 away and ends the wait.
        if (_player && glm::distance(_player->Object().GetTransform().Position(), Object().GetTransform().Position()) <=
                           _agroDistance)
            break;
        co_await engine::NextFrame{};
    }
    EnemiesStartAttack();
}

// Gives the units their second activation, again over a copy for the same reason as in
// SpotActivate.
void UnitsSpot::EnemiesStartAttack() {
    const std::vector<engine::Ref<units::Unit>> units = _units;
    for (const engine::Ref<units::Unit>& unit : units)
        if (unit) unit->Activate();
}

void UnitsSpot::RemoveUnit(units::Unit& unit) {
    const engine::Ref<units::Unit> removed(unit);
    const auto at = std::find(_units.begin(), _units.end(), removed);
    if (at != _units.end()) _units.erase(at);
    // The list is already shorter when the kill is reported, but the flag below is set afterwards:
    // during the last kill's report EnemiesKilled() is still false.
    if (_gameplayController) _gameplayController->EnemyKilled();
    if (_units.empty()) _enemiesKilled = true;
}

void UnitsSpot::OnDisable() {
    // Only the player's subscription ends here. The gameplay controller's lasts until OnDestroy,
    // so a disabled spot still receives a new one for its kill reports.
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::Player, this, &UnitsSpot::SetPlayer);
}

void UnitsSpot::OnDestroy() {
    // The registry outlives the spot: its last subscription goes with it.
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &UnitsSpot::SetGameplayController);
}

void DynamicSpotPointController::Describe(engine::Fields<DynamicSpotPointController>& fields) {
    fields.Field("_unitsSpot", &DynamicSpotPointController::_unitsSpot);
}

void DynamicSpotPointController::OnLateFrame() {
    if (!_unitsSpot || _unitsSpot->Units().empty()) return;
    const std::vector<engine::Ref<units::Unit>>& units = _unitsSpot->Units();
    engine::Vector3 min{0};
    engine::Vector3 max{0};
    // The first live unit sets both corners. Starting from the zero vectors instead would pull the
    // world origin into the box.
    bool seeded = false;
    for (const engine::Ref<units::Unit>& unit : units) {
        if (!unit) continue;
        const engine::Vector3 p = unit->Object().GetTransform().Position();
        if (!seeded) {
            min = max = p;
            seeded = true;
            continue;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    if (!seeded) return;
    // The middle of the bounding box, not the average: units at x = 0, 2 and 10 give 5, where the
    // average would be 4.
    const engine::Vector3 target = (min + max) * 0.5f;
    engine::Transform& transform = Object().GetTransform();
    // The frame time is used as the share of the remaining way: 10 units away, a 0.02 s frame
    // moves the point 0.2. The clamp keeps a frame longer than one second from overshooting.
    const float t = std::clamp(GetWorld().GetTime().deltaTime, 0.0f, 1.0f);
    const engine::Vector3 p = transform.Position();
    transform.SetPosition(p + (target - p) * t);
}

}  // namespace game
