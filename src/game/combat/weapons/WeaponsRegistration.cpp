#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/WeaponAttributes.h"

namespace game {

void RegisterWeaponClasses(engine::ClassRegistry& registry) {
    engine::Register<AmmoCountAttribute, IntAttribute>(registry, "Implementations.Weapons.AmmoCountAttribute");
    engine::Register<DamageAttribute, FloatAttribute>(registry, "Implementations.Weapons.DamageAttribute");
    engine::Register<ForceAttribute, FloatAttribute>(registry, "Implementations.Weapons.ForceAttribute");
    engine::Register<ReloadTimeAttribute, FloatAttribute>(registry, "Implementations.Weapons.ReloadTimeAttribute");
    engine::Register<SpeedAttribute, FloatAttribute>(registry, "Implementations.Weapons.SpeedAttribute");
    engine::Register<SpreadAttribute, FloatAttribute>(registry, "Implementations.Weapons.SpreadAttribute");
    engine::Register<ShootPoint, engine::Component>(registry, "Implementations.Weapons.ShootPoint");
    engine::Register<Weapon, AttributableComponent>(registry, "Implementations.Weapons.Weapon");
    engine::Register<EnemyWeapon, Weapon>(registry, "Implementations.Weapons.EnemyWeapon");
}

}  // namespace game
