#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Flow.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class AssetsManager;
class DamageAttribute;
class ForceAttribute;
class GameplayController;
class SpawnObject;

// An attribute container that is a weapon of a unit; the base of the enemies' weapons.
class Weapon : public AttributableComponent {
public:
    static void Describe(engine::Fields<Weapon>& fields);
};

// A gun, turret or aircraft cannon of an enemy. Its own attributes hold, under ParametersTag, the damage and force
// of its shots and the pace (SpeedAttribute) at which the enemy controllers call Shot. Each Shot spawns the shot
// template under the unit at the muzzle, along the muzzle's forward, with a muzzle flash, and starts what the
// template carries: a tracer aimed at what a 100-unit ray from the muzzle finds on the target layers, or a
// projectile or a bullet with a range of 100. From the end of the level on it fires nothing and gives its templates
// back.
class EnemyWeapon : public Weapon {
public:
    // The range of the shots, and how far ahead a tracer flies when the muzzle's ray finds nothing: short of the
    // range, so that it arrives and sweeps before its flown distance hides it.
    static constexpr float Range = 100;
    static constexpr float MissDistance = 90;

    static void Describe(engine::Fields<EnemyWeapon>& fields);

    // Fires one shot; nothing once the level has ended.
    virtual engine::Task<> Shot();
    // Spawns the muzzle flash at the muzzle.
    engine::Task<> ShotFlash();
    // The level has ended: no more shots, and both templates go back.
    void RevokeAssets();

    bool IsCanShot() const { return _isCanShot; }

    // For weapons put together in code.
    void Set(engine::Ref<engine::Transform> unit, engine::Ref<engine::Transform> shootPoint,
             std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> projectile,
             std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> shotFlash, engine::LayerMask targetLayer) {
        _unit = std::move(unit);
        _shootPoint = std::move(shootPoint);
        _projectile = std::move(projectile);
        _shotFlash = std::move(shotFlash);
        _targetLayer = targetLayer;
    }

protected:
    void OnDisable() override;

private:
    void Construct(AssetsManager& assetsManager, DataManager& dataManager);
    void Initialize();
    void SetGameplayController(DataManager::Value value);
    void Place(engine::Transform& shot) const;

    engine::Ref<engine::Transform> _unit;
    std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> _projectile;
    std::shared_ptr<AddressableInstantiateContractOf<SpawnObject>> _shotFlash;
    engine::Ref<engine::Transform> _shootPoint;
    engine::LayerMask _targetLayer;
    bool _isCanShot = false;
    AssetsManager* _assetsManager = nullptr;
    DataManager* _dataManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
    std::shared_ptr<DamageAttribute> _damageAttribute;
    std::shared_ptr<ForceAttribute> _forceAttribute;
};

}  // namespace game
