/*
 * Pays item prices out of the inventory and carries a price as an attribute. The handler narrows
 * the general price to an item price, compares the held amount with the asked one and takes it on
 * success.
 */
#include "game/progression/economy/Prices.h"

#include "engine/content/Fields.h"
#include "game/progression/items/InventoryManager.h"

namespace game {

void ItemPrice::Describe(engine::Fields<ItemPrice>& fields) {
    fields.Field("_itemDataId", &ItemPrice::_itemDataId);
    fields.Field("_amount", &ItemPrice::_amount);
}

void ItemPriceHandler::Describe(engine::Fields<ItemPriceHandler>& fields) {
    fields.Inject(&ItemPriceHandler::Construct);
}

// Another kind of price, or a handler not yet injected, gives false. Holding 10 pays a price of 10
// but not one of 11.
bool ItemPriceHandler::CanPurchase(const IPrice& price) {
    const auto* itemPrice = dynamic_cast<const ItemPrice*>(&price);
    if (!itemPrice || !_inventoryManager) return false;
    const std::shared_ptr<Item> item = _inventoryManager->GetItem(itemPrice->ItemDataId());
    return item && item->AmountValue() >= itemPrice->Amount();
}

engine::Task<bool> ItemPriceHandler::TryPurchase(const IPrice& price) {
    const auto* itemPrice = dynamic_cast<const ItemPrice*>(&price);
    if (itemPrice && _inventoryManager) {
        const std::shared_ptr<Item> item = _inventoryManager->GetItem(itemPrice->ItemDataId());
        if (item && item->Amount() && item->AmountValue() >= itemPrice->Amount()) {
            _inventoryManager->RemoveItem(itemPrice->ItemDataId(), itemPrice->Amount());
            return engine::Task<bool>::FromResult(true);
        }
    }
    return engine::Task<bool>::FromResult(false);
}

void PriceAttribute::Describe(engine::Fields<PriceAttribute>& fields) {
    fields.Field("_price", &PriceAttribute::_price);
}

void PriceAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const PriceAttribute*>(attribute);
    // Compares pointers, so a separate price object with equal contents still counts as a change.
    if (!other || other->_price == _price) return;
    _price = other->_price;
    OnChanged().Raise(*this);
    // Read after OnChanged, so a price swapped by one of its listeners is the one sent; the copy
    // keeps that object alive while listeners run.
    const std::shared_ptr<IPrice> price = _price;
    _onValueChanged.Raise(price);
}

}  // namespace game
