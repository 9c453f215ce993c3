/*
 * Shows one slot's item with its current and next upgrade step, and sells the next step. Set
 * stores the item's id attribute, the slot and the kind; Refresh then rebuilds what depends on the
 * step or the money, and Listen connects the button. A click runs Upgrade, which refreshes again
 * after a purchase. OnDisable disconnects the button and OnEnable reconnects it once a slot has
 * been set.
 */
#include "game/ui/workshop/WeaponPanel.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/economy/Prices.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/workshop/ItemLook.h"
#include "game/ui/workshop/ItemsPanel.h"

namespace game {

namespace {

constexpr const char* MoneyId = "Money";

// Unset references are skipped here and in Show, so a panel may lack one of these texts or
// objects.
void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The stat the panel shows, of one upgrade step: damage for a weapon, health for armour.
std::optional<float> StatOf(UpgradeData& step, bool isWeapon) {
    // Both branches are converted to the shared base pointer because a conditional expression
    // needs one common type, which the two attribute pointers do not have by themselves.
    const std::shared_ptr<FloatAttribute> stat =
        isWeapon ? std::shared_ptr<FloatAttribute>(step.GetAttribute<ParametersTag, DamageAttribute>())
                 : std::shared_ptr<FloatAttribute>(step.GetAttribute<ParametersTag, HealthAttribute>());
    if (!stat) return std::nullopt;
    return stat->Value();
}

// A missing stat becomes empty text rather than 0; a value of 12.5 reads "12.5".
std::string Format(std::optional<float> value) { return value ? fmt::format("{}", *value) : std::string(); }

// Gives 0 for a step without a price and also for a price that is not an ItemPrice. The panel then
// reads 0 and the locker stays hidden even with no money.
int PriceOf(UpgradeData& step) {
    const std::shared_ptr<PriceAttribute> price = step.GetAttribute<StaticsTag, PriceAttribute>();
    const auto* itemPrice = price ? dynamic_cast<const ItemPrice*>(price->Price().get()) : nullptr;
    return itemPrice ? itemPrice->Amount() : 0;
}

}  // namespace

void WeaponPanel::Describe(engine::Fields<WeaponPanel>& fields) {
    fields.Field("_weaponIcon", &WeaponPanel::_weaponIcon);
    fields.Field("_weaponName", &WeaponPanel::_weaponName);
    fields.Field("_statText", &WeaponPanel::_statText);
    fields.Field("_currentDamage", &WeaponPanel::_currentDamage);
    fields.Field("_nextDamage", &WeaponPanel::_nextDamage);
    fields.Field("_upgradeButton", &WeaponPanel::_upgradeButton);
    fields.Field("_upgradeButtonLocker", &WeaponPanel::_upgradeButtonLocker);
    fields.Field("_upgradeText", &WeaponPanel::_upgradeText);
    fields.Field("_upgradeArrow", &WeaponPanel::_upgradeArrow);
    fields.Field("_itemsPanel", &WeaponPanel::_itemsPanel);
    fields.Inject(&WeaponPanel::Construct);
    fields.Operation("OpenItemsPanel", &WeaponPanel::OpenItemsPanel);
}

void WeaponPanel::Construct(UpgradeManager& upgradeManager, InventoryManager& inventoryManager) {
    _upgradeManager = &upgradeManager;
    _inventoryManager = &inventoryManager;
}

void WeaponPanel::Set(const std::shared_ptr<ItemData>& itemData, bool isWeapon, const std::string& hand) {
    // The attribute is kept rather than the record; UpgradeKey reads the id from it whenever it is
    // needed.
    _idAttribute = itemData ? itemData->GetAttribute<StaticsTag, IdAttribute>() : nullptr;
    _hand = hand;
    _isWeapon = isWeapon;
    // An empty slot has no stat to name.
    Write(_statText, !itemData ? "" : isWeapon ? "DAMAGE" : "HEALTH");
    ItemLook::ShowIcon(_weaponIcon.Get(), itemData.get());
    Write(_weaponName, itemData ? ItemLook::Name(*itemData) : std::string());
    // Comes after the id and kind are stored, since it looks up the steps by one and picks the
    // stat by the other.
    Refresh();
    Listen();
}

void WeaponPanel::Listen() {
    // One subscription however often the panel is filled: a second would buy a second step with the same click.
    if (_upgradeButton && !_upgradeButton->OnPointerClick.Contains(this, &WeaponPanel::OnUpgradeClick))
        _upgradeButton->OnPointerClick.Subscribe(this, &WeaponPanel::OnUpgradeClick);
}

void WeaponPanel::OnEnable() {
    // A panel filled on an earlier visit of the pooled screen shows again as it was left: it answers its button
    // again, with the price checked against the money of now.
    if (_hand.empty()) return;
    Refresh();
    Listen();
}

void WeaponPanel::OnDisable() {
    // Undoes Listen, whose Contains test then lets the next enable subscribe again.
    if (_upgradeButton) _upgradeButton->OnPointerClick.Unsubscribe(this, &WeaponPanel::OnUpgradeClick);
}

// The item's id serves as its upgrade key. An empty key means there is nothing to upgrade: Refresh
// skips its lookups and Upgrade returns at once.
std::string WeaponPanel::UpgradeKey() const {
    return _idAttribute ? _idAttribute->Value().value_or(std::string()) : std::string();
}

int WeaponPanel::Money() const {
    const std::shared_ptr<Item> money = _inventoryManager ? _inventoryManager->GetItem(MoneyId) : nullptr;
    // Having no money item yet counts as 0.
    return money ? money->AmountValue() : 0;
}

void WeaponPanel::Refresh() {
    const std::string key = UpgradeKey();
    const std::shared_ptr<UpgradeData> current =
        _upgradeManager && !key.empty() ? _upgradeManager->GetUpgradeData(key) : nullptr;
    // Null at the last step, but also without a key or a manager; whether there is a current step
    // tells these apart below.
    const std::shared_ptr<UpgradeData> next =
        _upgradeManager && !key.empty() ? _upgradeManager->GetNextUpgradeData(key) : nullptr;
    Write(_currentDamage, current ? Format(StatOf(*current, _isWeapon)) : std::string());
    // This path leaves the price text and the locker as they were; they are set again when an item
    // with a next step is shown.
    if (!next) {
        if (_upgradeButton) _upgradeButton->SetActive(false);
        Show(_upgradeArrow, false);
        // An empty slot, or an item without an upgrade road, has no step to be at the end of.
        Write(_nextDamage, current ? "MAX" : "");
        return;
    }
    // Switched on explicitly, because an earlier item at its last step may have hidden the button
    // and the arrow.
    if (_upgradeButton) _upgradeButton->SetActive(true);
    Show(_upgradeArrow, true);
    const int price = PriceOf(*next);
    Write(_upgradeText, fmt::format("{}", price));
    CheckMoney(price, Money());
    Write(_nextDamage, Format(StatOf(*next, _isWeapon)));
}

void WeaponPanel::CheckMoney(int price, int currentMoney) {
    // With a price of 100, 99 gives red text and the locker, while 100 gives white text and no
    // locker.
    const bool short_ = currentMoney < price;
    if (_upgradeText) _upgradeText->SetColor(short_ ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    Show(_upgradeButtonLocker, short_);
}

void WeaponPanel::Upgrade() {
    const std::string key = UpgradeKey();
    if (!_upgradeManager || key.empty()) return;
    // The purchase is decided by TryUpgrade, not by the colour or locker shown. After a success
    // the refresh moves the panel on to the new step, its next price and the money left.
    if (_upgradeManager->TryUpgrade(key)) Refresh();
}

void WeaponPanel::OpenItemsPanel() {
    // Passes the kind and slot of the last Set, so the list opened belongs to the item on show.
    if (_itemsPanel) _itemsPanel->OpenItemsPanel(_isWeapon, _hand);
}

}  // namespace game
