/*
 * Enters the workshop's screen and components into the class registry in one call, pairing each
 * C++ type and its base with a string name.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/ui/workshop/IconRoadmap.h"
#include "game/ui/workshop/ItemsPanel.h"
#include "game/ui/workshop/MoneyPanel.h"
#include "game/ui/workshop/SetWeaponButton.h"
#include "game/ui/workshop/UnlockItem.h"
#include "game/ui/workshop/WeaponPanel.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

void RegisterWorkshopClasses(engine::ClassRegistry& registry) {
    // The one class here registered with AbstractScreen as its base; the others name
    // engine::Component.
    engine::Register<WorkshopScreen, AbstractScreen>(registry, "Implementations.UI.WorkshopScreen");
    // The names are independent of the C++ namespaces: renaming a type leaves its string alone,
    // while changing a string must be matched wherever that name is used.
    engine::Register<WeaponPanel, engine::Component>(registry, "Implementations.UI.WeaponPanel");
    engine::Register<ItemsPanel, engine::Component>(registry, "Implementations.UI.ItemsPanel");
    engine::Register<SetWeaponButton, engine::Component>(registry, "Implementations.UI.SetWeaponButton");
    engine::Register<UnlockItem, engine::Component>(registry, "Implementations.UI.UnlockItem");
    engine::Register<IconRoadmap, engine::Component>(registry, "Implementations.UI.IconRoadmap");
    engine::Register<MoneyPanel, engine::Component>(registry, "Implementations.UI.MoneyPanel");
}

}  // namespace game
