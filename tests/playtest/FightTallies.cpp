#include "playtest/FightTallies.h"

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/Projectile.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/ui/hud/UnitMarkers.h"
#include "playtest/Driver.h"

namespace playtest {

void PointerTally::Frame(Driver& driver) {
    for (const game::TargetPointer* pointer : driver.FindAll<game::TargetPointer>()) {
        const engine::Ref<engine::SceneObject>& marker = pointer->Marker();
        if (marker && marker->ActiveInHierarchy()) {
            ++_frames;
            return;
        }
    }
}

void EnemyTally::Clear() {
    _shown.clear();
    _fired.clear();
    _flashes.clear();
    _moved.clear();
    _idleSince.clear();
    _idle.clear();
}

void EnemyTally::Frame(Driver& driver) {
    constexpr double IdleSeconds = 3;
    for (game::Enemy* enemy : driver.FindAll<game::Enemy>()) {
        const std::int64_t id = enemy->Object().InstanceId();
        _shown.insert(id);
        if (enemy->CheckEffectsAttribute<game::MoveEffectAttribute>()) _moved.insert(id);
        // A rider sits under his vehicle's unit.
        const engine::Transform* seat = enemy->GetTransform().Parent();
        game::Enemy* vehicle = seat ? seat->Object().GetComponentInParent<game::Enemy>() : nullptr;
        if (!vehicle || !_moved.contains(vehicle->Object().InstanceId()) ||
            vehicle->CheckEffectsAttribute<game::MoveEffectAttribute>() ||
            enemy->CheckEffectsAttribute<game::DeathEffectAttribute>() ||
            enemy->CheckEffectsAttribute<game::AimingEffectAttribute>()) {
            _idleSince.erase(id);
            continue;
        }
        const double since = _idleSince.try_emplace(id, driver.GameSeconds()).first->second;
        if (driver.GameSeconds() - since >= IdleSeconds) _idle.insert(id);
    }
    std::set<std::int64_t> flashes;
    for (const game::SpawnObject* spawned : driver.FindAll<game::SpawnObject>()) {
        const engine::Transform* parent = spawned->GetTransform().Parent();
        if (!parent || !parent->Object().GetComponent<game::EnemyWeapon>()) continue;
        flashes.insert(spawned->Object().InstanceId());
        if (_flashes.contains(spawned->Object().InstanceId())) continue;
        if (const auto* enemy = parent->Object().GetComponentInParent<game::Enemy>())
            _fired.insert(enemy->Object().InstanceId());
    }
    _flashes.swap(flashes);
}

void EnemyTally::Write(nlohmann::ordered_json& line) const {
    line["enemies"] = _shown.size();
    line["enemies_fired"] = _fired.size();
    line["idle_riders"] = _idle.size();
}

void EffectTally::Clear() {
    _shown.clear();
    _active.clear();
    _exploded.clear();
}

void EffectTally::Frame(Driver& driver) {
    constexpr std::string_view folder = "Effects/";
    std::set<std::int64_t> active;
    for (const game::SpawnObject* spawned : driver.FindAll<game::SpawnObject>()) {
        const std::string& name = spawned->AssetGUID();
        if (!name.starts_with(folder)) continue;
        const std::int64_t id = spawned->Object().InstanceId();
        active.insert(id);
        if (!_active.contains(id)) ++_shown[name.substr(folder.size())];
    }
    _active.swap(active);
    std::set<std::int64_t> exploded;
    for (const game::Projectile* projectile : driver.FindAll<game::Projectile>()) {
        if (!projectile->IsExploded()) continue;
        const std::int64_t id = projectile->Object().InstanceId();
        exploded.insert(id);
        if (!_exploded.contains(id)) ++_shown["Blast"];
    }
    _exploded.swap(exploded);
}

void EffectTally::Write(nlohmann::ordered_json& line) const {
    nlohmann::ordered_json effects = nlohmann::ordered_json::object();
    for (const auto& [name, count] : _shown) effects[name] = count;
    line["effects"] = std::move(effects);
}

void HighlightTally::Clear() {
    _highlights = 0;
    _lit.clear();
}

void HighlightTally::Frame(Driver& driver) {
    std::set<std::int64_t> lit;
    for (game::RangedWeaponDevice* weapon : driver.FindAll<game::RangedWeaponDevice>()) {
        for (const engine::Ref<engine::Renderer>& renderer : weapon->SkinnedRenderers()) {
            if (!renderer || !renderer->IsActiveAndEnabled()) continue;
            const auto& materials = renderer->SharedMaterials();
            if (materials.empty() || !materials.front() || materials.front()->Emission() != weapon->BlickColor())
                continue;
            lit.insert(weapon->Object().InstanceId());
            break;
        }
    }
    for (std::int64_t id : lit)
        if (!_lit.contains(id)) ++_highlights;
    _lit.swap(lit);
}

}  // namespace playtest
