/*
 * Enters the weapon classes into the class registry, pairing each C++ type with a text name and
 * the base it is registered under. The calls are independent statements run once through in order,
 * and a base registered here comes before the classes derived from it.
 */
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/EquipmentSpawners.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/combat/weapons/MomentaryShow.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/ReleaseWeaponController.h"
#include "game/combat/weapons/Trail.h"
#include "game/combat/weapons/WeaponAttributes.h"

namespace game {

void RegisterWeaponClasses(engine::ClassRegistry& registry) {
    // The text name is separate from the C++ name: renaming the class leaves it unchanged, and the
    // compiler does not check it. The second type must agree with the class declaration, which is
    // why the round count uses the integer base and the five numbers after it the float base.
    engine::Register<AmmoCountAttribute, IntAttribute>(registry, "Implementations.Weapons.AmmoCountAttribute");
    engine::Register<DamageAttribute, FloatAttribute>(registry, "Implementations.Weapons.DamageAttribute");
    engine::Register<ForceAttribute, FloatAttribute>(registry, "Implementations.Weapons.ForceAttribute");
    engine::Register<ReloadTimeAttribute, FloatAttribute>(registry, "Implementations.Weapons.ReloadTimeAttribute");
    engine::Register<SpeedAttribute, FloatAttribute>(registry, "Implementations.Weapons.SpeedAttribute");
    engine::Register<SpreadAttribute, FloatAttribute>(registry, "Implementations.Weapons.SpreadAttribute");
    engine::Register<ShootPoint, engine::Component>(registry, "Implementations.Weapons.ShootPoint");
    engine::Register<Projectile, engine::Component>(registry, "Implementations.Weapons.Projectile");
    engine::Register<Bullet, engine::Component>(registry, "Implementations.Weapons.Bullet");
    // Registered ahead of BulletTrail, which names it as its base.
    engine::Register<Trail, engine::Component>(registry, "Implementations.Weapons.Trail");
    engine::Register<BulletTrail, Trail>(registry, "Implementations.Weapons.BulletTrail");
    engine::Register<Beam, engine::Component>(registry, "Implementations.Weapons.Beam");
    engine::Register<MomentaryShow, engine::Component>(registry, "Implementations.Weapons.MomentaryShow");
    // Based on AttributableComponent rather than the plain component, as a weapon carries
    // attributes; EnemyWeapon builds on it in turn.
    engine::Register<Weapon, AttributableComponent>(registry, "Implementations.Weapons.Weapon");
    engine::Register<EnemyWeapon, Weapon>(registry, "Implementations.Weapons.EnemyWeapon");
    // This class has pure virtual methods, so no object of exactly this type can exist. Its entry
    // serves as the base of the two concrete controllers below.
    engine::Register<WeaponFireController, units::UnitController>(registry,
                                                                  "Implementations.Weapons.WeaponFireController");
    engine::Register<HoldWeaponController, WeaponFireController>(registry,
                                                                 "Implementations.Weapons.HoldWeaponController");
    engine::Register<ReleaseWeaponController, WeaponFireController>(registry,
                                                                    "Implementations.Weapons.ReleaseWeaponController");
    engine::Register<EquipmentSpawner, engine::Component>(registry, "Implementations.Weapons.EquipmentSpawner");
    engine::Register<WeaponSpawner, EquipmentSpawner>(registry, "Implementations.Weapons.WeaponSpawner");
    engine::Register<BodySpawner, EquipmentSpawner>(registry, "Implementations.Weapons.BodySpawner");
    // Sits directly on the component base, outside the spawner family above.
    engine::Register<WeaponInitializer, engine::Component>(registry, "Implementations.Weapons.WeaponInitializer");
}

}  // namespace game
