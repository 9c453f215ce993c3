/*
 * Adds the classes of fighting units to the class registry: bodies, controllers, spots, damage
 * receivers and attribute handlers. Each entry ties a C++ type to its base and to a name string. A
 * base that is registered here stands before the classes derived from it.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/combat/units/AirEnemyController.h"
#include "game/combat/units/CannonController.h"
#include "game/combat/units/CarController.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/DestructibleEnemyController.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/units/ExplosionObject.h"
#include "game/combat/units/HealthHandlers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitsSpot.h"

namespace game {

void RegisterUnitClasses(engine::ClassRegistry& registry) {
    engine::Register<units::Unit, AttributableComponent>(registry, "Implementations.Units.Unit");
    // UnitController has a protected constructor and exists to be derived from.
    // EnemyControllerBase below and PlayerController in RegisterPlayerClasses both name it as
    // their base.
    engine::Register<units::UnitController, engine::Component>(registry, "Implementations.Units.UnitController");
    engine::Register<Player, units::Unit>(registry, "Implementations.Units.Player");
    engine::Register<Enemy, units::Unit>(registry, "Implementations.Units.Enemy");
    engine::Register<UnitsSpot, engine::Component>(registry, "Implementations.Units.UnitsSpot");
    engine::Register<DynamicSpotPointController, engine::Component>(registry,
                                                                    "Implementations.Units.DynamicSpotPointController");
    engine::Register<units::handlers::HealthAttributeHandler, AttributeHandler>(
        registry, "Implementations.Units.Handlers.HealthAttributeHandler");
    // Two different classes are called DeathAttributeHandler. This one lives in units::handlers
    // and has the Handlers segment in its name; the one further down lives in units and lacks it.
    // Mixing up the strings would bind the name to the other class.
    engine::Register<units::handlers::DeathAttributeHandler, AttributeHandler>(
        registry, "Implementations.Units.Handlers.DeathAttributeHandler");
    // An attribute rather than a handler or component, hence the IAttribute base.
    engine::Register<units::DeathAttribute, IAttribute>(registry, "Implementations.Units.DeathAttribute");
    engine::Register<units::DeathAttributeHandler, AttributeHandler>(registry,
                                                                     "Implementations.Units.DeathAttributeHandler");
    engine::Register<DamageReceiver, engine::Component>(registry, "Implementations.Units.DamageReceiver");
    // Its base is DamageReceiver and not Component, which matters to code that looks receivers up
    // by the base type, as Bullet does.
    engine::Register<ForceDamageReceiver, DamageReceiver>(registry, "Implementations.Units.ForceDamageReceiver");
    engine::Register<ExplosionObject, AttributableComponent>(registry, "Implementations.Units.ExplosionObject");
    // The concrete enemy controllers below all derive from this base, and through it from
    // UnitController, the type in which Enemy holds its controller.
    engine::Register<units::EnemyControllerBase, units::UnitController>(registry,
                                                                        "Implementations.Units.EnemyControllerBase");
    engine::Register<EnemyController, units::EnemyControllerBase>(registry, "Implementations.Units.EnemyController");
    engine::Register<AirEnemyController, units::EnemyControllerBase>(registry,
                                                                     "Implementations.Units.AirEnemyController");
    engine::Register<CarController, units::EnemyControllerBase>(registry, "Implementations.Units.CarController");
    engine::Register<CannonController, units::EnemyControllerBase>(registry, "Implementations.Units.CannonController");
    engine::Register<DestructibleEnemyController, units::EnemyControllerBase>(
        registry, "Implementations.Units.DestructibleEnemyController");
}

}  // namespace game
