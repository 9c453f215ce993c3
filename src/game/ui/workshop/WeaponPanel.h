#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Button;
class IdAttribute;
class InventoryManager;
class ItemData;
class ItemsPanel;
class UpgradeManager;

// The upgrade panel of one slot: the item's icon and name, its damage (weapons) or health (armour) at the current
// upgrade step and the next, and the price of the next step with the button that buys it. The button's locker is
// shown while the money does not reach the price; at the last step the button and the arrow go and the next value
// reads "MAX". An empty slot shows no icon, no name and nothing to buy.
class WeaponPanel : public engine::Component {
public:
    static void Describe(engine::Fields<WeaponPanel>& fields);

    // Fills the panel for the item in `hand` (none for an empty slot). However often it is called, one click of the
    // upgrade button buys one step.
    void Set(const std::shared_ptr<ItemData>& itemData, bool isWeapon, const std::string& hand);
    // Colours the price and shows the locker: the money equal to the price is enough.
    void CheckMoney(int price, int currentMoney);
    // Buys the next step; nothing changes when it cannot be paid.
    void Upgrade();
    // Opens the item list of the slot shown.
    void OpenItemsPanel();

    const std::string& Hand() const { return _hand; }
    bool IsWeapon() const { return _isWeapon; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(UpgradeManager& upgradeManager, InventoryManager& inventoryManager);
    void Refresh();
    void Listen();
    void OnUpgradeClick() { Upgrade(); }
    std::string UpgradeKey() const;
    int Money() const;

    engine::Ref<engine::ui::Image> _weaponIcon;
    engine::Ref<engine::ui::Text> _weaponName;
    engine::Ref<engine::ui::Text> _statText;
    engine::Ref<engine::ui::Text> _currentDamage;
    engine::Ref<engine::ui::Text> _nextDamage;
    engine::Ref<game::Button> _upgradeButton;
    engine::Ref<engine::SceneObject> _upgradeButtonLocker;
    engine::Ref<engine::ui::Text> _upgradeText;
    engine::Ref<engine::SceneObject> _upgradeArrow;
    engine::Ref<ItemsPanel> _itemsPanel;

    UpgradeManager* _upgradeManager = nullptr;
    InventoryManager* _inventoryManager = nullptr;
    std::string _hand;
    bool _isWeapon = true;
    std::shared_ptr<IdAttribute> _idAttribute;
};

}  // namespace game
