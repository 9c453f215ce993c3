#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Flow.h"
#include "game/core/attributes/IAttribute.h"
#include "game/progression/economy/ItemAmount.h"
#include "game/progression/economy/ServiceHandler.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class InventoryManager;

// A price of any kind; each kind is paid by its own handler.
class IPrice {
public:
    virtual ~IPrice() = default;
};

// What a handler may tell of a price; no handler tells anything yet, so every status is null.
class IPriceStatus {
public:
    virtual ~IPriceStatus() = default;
};

// Pays the prices of one class.
class IPriceHandler : public IServiceHandler {
public:
    virtual std::shared_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) = 0;
    virtual bool CanPurchase(const IPrice& price) = 0;
    virtual engine::Task<bool> TryPurchase(const IPrice& price) = 0;
};

// A handler of the prices of class T.
template <class T>
using PriceHandler = HandlerOf<IPriceHandler, T>;

// An amount of an inventory item; upgrade prices are authored in "Money".
class ItemPrice : public ItemAmountOf<IPrice> {
public:
    static void Describe(engine::Fields<ItemPrice>& fields);

    using ItemAmountOf::ItemAmountOf;
};

// Pays item prices from the inventory. Its results are always finished when returned.
class ItemPriceHandler : public PriceHandler<ItemPrice> {
public:
    static void Describe(engine::Fields<ItemPriceHandler>& fields);

    void Initialize() override {}
    std::shared_ptr<IPriceStatus> GetPriceStatus(const IPrice&) override { return nullptr; }
    // The inventory holds at least the price's amount of its item.
    bool CanPurchase(const IPrice& price) override;
    // When it can: removes the amount from the inventory (which saves) and yields true; otherwise false.
    engine::Task<bool> TryPurchase(const IPrice& price) override;

private:
    void Construct(InventoryManager& inventoryManager) { _inventoryManager = &inventoryManager; }

    InventoryManager* _inventoryManager = nullptr;
};

// Carries a price, authored under StaticsTag on each upgrade step. It declares no equality: two are equal only
// when they are the same attribute.
class PriceAttribute : public Attribute {
public:
    static void Describe(engine::Fields<PriceAttribute>& fields);

    PriceAttribute() = default;
    explicit PriceAttribute(std::shared_ptr<IPrice> price) : _price(std::move(price)) {}

    const std::shared_ptr<IPrice>& Price() const { return _price; }
    // Raised with the price now carried, after OnChanged.
    engine::Event<const std::shared_ptr<IPrice>&>& OnValueChanged() { return _onValueChanged; }

    // Takes the other's price object unless it carries this one already.
    void SetInstance(const IAttribute* attribute) override;
    // A new attribute sharing the same price object.
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<PriceAttribute>(_price); }

private:
    std::shared_ptr<IPrice> _price;
    engine::Event<const std::shared_ptr<IPrice>&> _onValueChanged;
};

}  // namespace game
