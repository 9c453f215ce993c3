/*
 * Looks up the weapon stored for the hand that is not active, shows its icon and hides the panel
 * after a delay. The lookup goes from hand to item id in the database, then from the id to the
 * item and its sprite attribute.
 */
#include "game/ui/hud/SwitchPanel.h"

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/items/ItemsManager.h"

namespace game {

void SwitchPanel::Describe(engine::Fields<SwitchPanel>& fields) {
    fields.Field("_nextWeapon", &SwitchPanel::_nextWeapon).Inject(&SwitchPanel::Construct);
}

void SwitchPanel::Construct(ItemsManager& itemsManager, DatabaseManager& databaseManager) {
    _itemsManager = &itemsManager;
    _databaseManager = &databaseManager;
    _isConstructed = true;
}

engine::Task<> SwitchPanel::SetIcons(std::string currentHand) {
    while (!_isConstructed) co_await engine::NextFrame{};

    const std::string_view otherHand =
        currentHand == EquipmentRecords::RightHand ? EquipmentRecords::LeftHand : EquipmentRecords::RightHand;
    // An unlocked left hand holds the empty text until the workshop gives it a weapon.
    const std::string itemId = _databaseManager->Contain(otherHand) ? _databaseManager->Receive(otherHand) : "";
    std::shared_ptr<SpriteAttribute> icon;
    // A missing item and an item without a sprite both leave the icon null.
    if (const std::shared_ptr<ItemData> item = _itemsManager->GetItemData(itemId))
        icon = item->GetAttribute<ParametersTag, SpriteAttribute>();
    if (icon) _nextWeapon->SetSprite(icon->Value());
    // Switching the image off keeps the sprite of an earlier call from showing when there is no
    // icon now.
    _nextWeapon->SetEnabled(icon != nullptr);

    co_await engine::Delay(ShownMilliseconds);
    Object().SetActive(false);
}

}  // namespace game
