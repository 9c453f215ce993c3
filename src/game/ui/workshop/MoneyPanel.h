#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AmountAttribute;
class InventoryManager;
class Item;
class ItemsManager;

// The money counter: the amount of the inventory's "Money" with its icon, following every change while it is
// shown. Before the player has any money item it reads 0, and it follows the item from the moment it is added.
class MoneyPanel : public engine::Component {
public:
    static void Describe(engine::Fields<MoneyPanel>& fields);

    // The money amount's change.
    void OnValueChanged(int value);

protected:
    void OnEnable() override { Follow(); }
    void OnDisable() override;

private:
    void Construct(InventoryManager& inventoryManager, ItemsManager& itemsManager);
    engine::Routine Follow();
    // Takes the money item and its amount once they exist, and shows the amount.
    void Attach();
    void OnItemAdded(const std::string& id, std::int32_t amount);

    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Image> _icon;
    InventoryManager* _inventoryManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    std::shared_ptr<Item> _item;
    std::shared_ptr<AmountAttribute> _amountAttribute;
    bool _isConstructed = false;
};

}  // namespace game
