/*
 * Counts what a fight shows by looking through the game's live objects once a frame. For flashes,
 * effects, blasts and weapon highlights, Frame collects the instance ids it finds now, acts on
 * those that the last frame's set lacks, and then swaps the two sets, so a thing that lasts many
 * frames counts once and counts again if it goes and comes back. Clear empties these sets along
 * with the totals, and Write puts the totals into the attempt's JSON line. A Moment turns the
 * first sighting in an attempt into a picture.
 */
#include "playtest/FightTallies.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/units/CarController.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/Projectile.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/ui/hud/TargetPointer.h"
#include "playtest/Driver.h"

namespace playtest {

void Moment::Seen(Driver& driver, const char* what) {
    // Without drawing nothing is marked as taken. The attempt number comes from Clear, which has
    // to run before the first attempt for the names to start at 1: after two Clears the pointer's
    // picture is "attempt2-pointer".
    if (_taken || !driver.Drawing()) return;
    _taken = true;
    driver.Picture(fmt::format("attempt{}-{}", _attempt, what));
}

void PointerTally::Frame(Driver& driver) {
    const auto& screen = driver.Game().world.GetScreen();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    bool counted = false;
    for (const game::TargetPointer* pointer : driver.FindAll<game::TargetPointer>()) {
        // Shown: active, faded in, and on the screen (the overlay's positions are screen pixels).
        const engine::Ref<engine::SceneObject>& marker = pointer->Marker();
        if (!marker || !Driver::Shown(*marker)) continue;
        const engine::Vector3 at = marker->GetTransform().Position();
        if (at.x < 0 || at.y < 0 || at.x > width || at.y > height) continue;
        // One marker is enough for the frame, but the search goes on in case a later one stands at
        // the edge.
        if (!counted) ++_frames;
        counted = true;
        // The picture is of a marker on the screen's edge (within a tenth of its height).
        const float band = 0.1f * height;
        // The band has the same width on all four sides: on a 1280x720 screen it is 72 pixels, so
        // x below 72 or above 1208 is at the edge. Returning here loses nothing, as the frame is
        // already counted.
        if (at.x < band || at.y < band || at.x > width - band || at.y > height - band) {
            _moment.Seen(driver, "pointer");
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
        // Kept after the vehicle stops, which tells a stopped vehicle from one that never moved.
        // It doesn't matter whether a vehicle or its rider comes first in the loop: while the
        // vehicle moves, the rider's clock is dropped either way.
        if (enemy->CheckEffectsAttribute<game::MoveEffectAttribute>()) _moved.insert(id);
        // A rider sits under his vehicle's unit.
        const engine::Transform* seat = enemy->GetTransform().Parent();
        // The search starts at the parent, so that a unit is not taken for its own vehicle.
        game::Enemy* vehicle = seat ? seat->Object().GetComponentInParent<game::Enemy>() : nullptr;
        if (!vehicle || !_moved.contains(vehicle->Object().InstanceId()) ||
            vehicle->CheckEffectsAttribute<game::MoveEffectAttribute>() ||
            enemy->CheckEffectsAttribute<game::DeathEffectAttribute>() ||
            enemy->CheckEffectsAttribute<game::AimingEffectAttribute>()) {
            // The wait must be unbroken: a rider who aims after 2 s starts again from nothing. One
            // already in _idle stays counted, even if he aims later.
            _idleSince.erase(id);
            continue;
        }
        // try_emplace stores the time only if the rider has none yet, so a wait begun at 10 s
        // keeps that start and counts from 13 s on.
        const double since = _idleSince.try_emplace(id, driver.GameSeconds()).first->second;
        if (driver.GameSeconds() - since >= IdleSeconds) _idle.insert(id);
    }
    std::set<std::int64_t> flashes;
    for (const game::SpawnObject* spawned : driver.FindAll<game::SpawnObject>()) {
        const engine::Transform* parent = spawned->GetTransform().Parent();
        if (!parent || !parent->Object().GetComponent<game::EnemyWeapon>()) continue;
        // Noted before the check below, or a lasting flash would drop out of the set and look new
        // every other frame.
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

namespace {

// Whether the object's renderer gives off light of its own (a unit blinks so when hit).
bool Lit(const engine::SceneObject& object) {
    const auto* renderer = object.GetComponent<engine::Renderer>();
    // A missing renderer or material counts as unlit, so it doesn't hold back a picture.
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()) return false;
    const engine::Color emission = renderer->SharedMaterials().front()->Emission();
    return emission.r > 0 || emission.g > 0 || emission.b > 0;
}

}  // namespace

void EffectTally::Clear() {
    _shown.clear();
    _active.clear();
    _exploded.clear();
    _soldierHit.Clear();
    _carHit.Clear();
}

void EffectTally::Frame(Driver& driver) {
    constexpr std::string_view folder = "Effects/";
    std::set<std::int64_t> active;
    for (const game::SpawnObject* spawned : driver.FindAll<game::SpawnObject>()) {
        const std::string& name = spawned->AssetGUID();
        if (!name.starts_with(folder)) continue;
        const std::int64_t id = spawned->Object().InstanceId();
        active.insert(id);
        const std::string effect = name.substr(folder.size());
        // Counted before the checks on the struck object, which decide only about pictures.
        // "Effects/HitMetal" is counted under "HitMetal".
        if (!_active.contains(id)) ++_shown[effect];
        // A hit effect shows under the receiver that it struck; the picture waits until the unit's blink at the hit
        // is over, so that the effect shows against the unit's own colours.
        const engine::Transform* struck = spawned->GetTransform().Parent();
        if (!struck || Lit(struck->Object())) continue;
        if (effect == "HitFlesh" && struck->Object().GetComponent<game::EnemyController>())
            _soldierHit.Seen(driver, "hit-soldier");
        if (effect == "HitMetal" && struck->Object().GetComponent<game::CarController>())
            _carHit.Seen(driver, "hit-car");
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
    // Made an object from the start, so that an attempt without effects writes {} and not null.
    nlohmann::ordered_json effects = nlohmann::ordered_json::object();
    for (const auto& [name, count] : _shown) effects[name] = count;
    line["effects"] = std::move(effects);
}

void HighlightTally::Clear() {
    _highlights = 0;
    _lit.clear();
    _moment.Clear();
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
            // One lit renderer is enough, since the count is of weapons.
            break;
        }
    }
    for (std::int64_t id : lit) {
        if (_lit.contains(id)) continue;
        ++_highlights;
        _moment.Seen(driver, "flash");
    }
    _lit.swap(lit);
}

}  // namespace playtest
