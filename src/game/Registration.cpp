#include "game/Registration.h"

#include "engine/base/Type.h"

namespace game {

void RegisterClasses(engine::ClassRegistry& registry) {
    // Each game folder registers its classes in one plain function of its own, called from here; bases before the
    // classes derived from them.
    RegisterAttributeClasses(registry);
    RegisterDataClasses(registry);
    RegisterExtensionClasses(registry);
    RegisterInputClasses(registry);
    RegisterUnitAnimationClasses(registry);
}

}  // namespace game
