#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// An amount of an inventory item, which item prices and item rewards are made of; each of them describes the two
// fields (`_itemDataId`, `_amount`) as its own. Base is the kind it is (IPrice, IReward).
template <class Base>
class ItemAmountOf : public Base {
public:
    ItemAmountOf() = default;
    ItemAmountOf(std::string itemDataId, std::int32_t amount) : _itemDataId(std::move(itemDataId)), _amount(amount) {}

    const std::string& ItemDataId() const { return _itemDataId; }
    std::int32_t Amount() const { return _amount; }

protected:
    std::string _itemDataId;
    std::int32_t _amount = 0;
};

}  // namespace game
