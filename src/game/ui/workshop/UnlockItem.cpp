/*
 * Fills and shows the new-item pop-up and passes its button press back to the screen that opened
 * it. EnablePanel has to come first, because it stores the screen that GetNewItem calls.
 */
#include "game/ui/workshop/UnlockItem.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/progression/items/Item.h"
#include "game/ui/workshop/ItemLook.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

void UnlockItem::Describe(engine::Fields<UnlockItem>& fields) {
    fields.Field("_partName", &UnlockItem::_partName);
    fields.Field("_partIcon", &UnlockItem::_partIcon);
    fields.Operation("GetNewItem", &UnlockItem::GetNewItem);
}

void UnlockItem::EnablePanel(const std::shared_ptr<ItemData>& itemData, WorkshopScreen& workshopScreen) {
    _workshopScreen = engine::Ref<WorkshopScreen>(workshopScreen);
    // A null record is accepted: the icon is hidden and the name emptied, so nothing of an earlier
    // item remains.
    ItemLook::ShowIcon(_partIcon.Get(), itemData.get());
    if (_partName) _partName->SetText(itemData ? ItemLook::Name(*itemData) : std::string());
    // Activated last, with the icon and name already in place.
    Object().SetActive(true);
}

void UnlockItem::GetNewItem() {
    if (_workshopScreen) _workshopScreen->EnableDisabledObjects();
}

}  // namespace game
