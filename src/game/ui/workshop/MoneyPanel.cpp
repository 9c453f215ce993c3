/*
 * Keeps a text in step with the player's money while the panel is enabled. Enabling starts Follow,
 * which waits for Construct, sets the icon, subscribes to item additions and calls Attach. Attach
 * finds the amount, subscribes to its changes and writes the current value. OnDisable ends both
 * subscriptions, so the next enable sets them up afresh.
 */
#include "game/ui/workshop/MoneyPanel.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/items/ItemAttributes.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/workshop/ItemLook.h"

namespace game {

namespace {

constexpr const char* MoneyId = "Money";

}  // namespace

void MoneyPanel::Describe(engine::Fields<MoneyPanel>& fields) {
    fields.Field("_moneyText", &MoneyPanel::_moneyText);
    fields.Field("_icon", &MoneyPanel::_icon);
    fields.Inject(&MoneyPanel::Construct);
}

void MoneyPanel::Construct(InventoryManager& inventoryManager, ItemsManager& itemsManager) {
    _inventoryManager = &inventoryManager;
    _itemsManager = &itemsManager;
    // May be null for a player without money; Attach asks again.
    _item = _inventoryManager->GetItem(MoneyId);
    _isConstructed = true;
}

engine::Routine MoneyPanel::Follow() {
    while (!_isConstructed) co_await engine::NextFrame();
    if (_icon) {
        const std::shared_ptr<ItemData> data = _itemsManager->GetItemData(MoneyId);
        // The counter's own icon stays when the record names none.
        if (data && ItemLook::Icon(*data)) ItemLook::ShowIcon(_icon.Get(), data.get());
    }
    // If there is no amount yet, this event is what leads back to Attach.
    _inventoryManager->OnItemAdded().Subscribe(this, &MoneyPanel::OnItemAdded);
    Attach();
}

void MoneyPanel::Attach() {
    if (!_item) _item = _inventoryManager->GetItem(MoneyId);
    const std::shared_ptr<AmountAttribute> amount = _item ? _item->Amount() : nullptr;
    // The comparison keeps a repeated call from subscribing twice to the same amount; a different
    // amount replaces the old one, whose subscription ends first.
    if (amount != _amountAttribute) {
        if (_amountAttribute) _amountAttribute->OnValueChanged().Unsubscribe(this, &MoneyPanel::OnValueChanged);
        _amountAttribute = amount;
        if (_amountAttribute) _amountAttribute->OnValueChanged().Subscribe(this, &MoneyPanel::OnValueChanged);
    }
    // Shows the value now rather than at the next change.
    OnValueChanged(_amountAttribute ? _amountAttribute->Value() : 0);
}

void MoneyPanel::OnItemAdded(const std::string& id, std::int32_t) {
    // A stack that already has its amount reports through it; this catches the first money of a new player.
    if (id == MoneyId && !_amountAttribute) Attach();
}

void MoneyPanel::OnDisable() {
    if (_amountAttribute) _amountAttribute->OnValueChanged().Unsubscribe(this, &MoneyPanel::OnValueChanged);
    // Clearing the pointer makes the next Attach see a new amount and subscribe again; left set,
    // it would look unchanged and the text would stop following.
    _amountAttribute = nullptr;
    // The manager is still null when the panel is disabled before Construct has run.
    if (_inventoryManager) _inventoryManager->OnItemAdded().Unsubscribe(this, &MoneyPanel::OnItemAdded);
}

void MoneyPanel::OnValueChanged(int value) {
    if (_moneyText) _moneyText->SetText(fmt::format("{}", value));
}

}  // namespace game
