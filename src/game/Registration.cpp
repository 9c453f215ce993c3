#include "game/Registration.h"

#include "engine/base/Type.h"

namespace game {

void RegisterClasses(engine::ClassRegistry& registry) {
    // Each game folder registers its classes in one plain function of its own, called from here; bases before the
    // classes derived from them. The engine's classes come first (the program's RegisterEngineClasses).
    RegisterAttributeClasses(registry);
    RegisterAssetClasses(registry);
    RegisterDataClasses(registry);
    RegisterExtensionClasses(registry);
    RegisterInputClasses(registry);
    RegisterSoundClasses(registry);
    RegisterUnitAnimationClasses(registry);
    RegisterUnitClasses(registry);
    RegisterStartupClasses(registry);
    RegisterWeaponClasses(registry);
    RegisterDeviceClasses(registry);
    RegisterDeviceCommandClasses(registry);
    RegisterProgressionClasses(registry);
    RegisterUiFrameworkClasses(registry);
    RegisterHudClasses(registry);
    RegisterJoystickClasses(registry);
    RegisterCameraClasses(registry);
    RegisterPlayerClasses(registry);
    RegisterWorkshopClasses(registry);
    RegisterLevelFlowClasses(registry);
    RegisterDevToolsClasses(registry);
}

}  // namespace game
