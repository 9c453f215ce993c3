#include "game/progression/quests/QuestAttributes.h"

#include "engine/content/Fields.h"
#include "game/progression/items/Item.h"

namespace game {

void ConditionAttribute::Describe(engine::Fields<ConditionAttribute>& fields) {
    fields.Field("_value", &ConditionAttribute::_value);
}

void ConditionAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const ConditionAttribute*>(attribute);
    if (!other) return;
    _value = other->_value;
    OnChanged().Raise(*this);
}

bool ConditionAttribute::Equals(const IAttribute& other) const {
    const auto* attribute = dynamic_cast<const ConditionAttribute*>(&other);
    return attribute && attribute->_value == _value;
}

std::shared_ptr<ActivateConditionAttribute> ActivateConditionAttribute::DeepCopy() const {
    return std::make_shared<ActivateConditionAttribute>(_value ? _value->CopyInstance() : nullptr);
}

bool ActivateConditionAttribute::Equals(const IAttribute& other) const {
    return dynamic_cast<const ActivateConditionAttribute*>(&other) && ConditionAttribute::Equals(other);
}

std::shared_ptr<CompleteConditionAttribute> CompleteConditionAttribute::DeepCopy() const {
    return std::make_shared<CompleteConditionAttribute>(_value ? _value->CopyInstance() : nullptr);
}

bool CompleteConditionAttribute::Equals(const IAttribute& other) const {
    return dynamic_cast<const CompleteConditionAttribute*>(&other) && ConditionAttribute::Equals(other);
}

void RewardAttribute::Describe(engine::Fields<RewardAttribute>& fields) {
    fields.Field("_tokensRewards", &RewardAttribute::_tokensRewards);
    fields.Field("_itemsRewards", &RewardAttribute::_itemsRewards);
}

void RewardAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const RewardAttribute*>(attribute);
    if (!other) return;
    _tokensRewards = other->_tokensRewards;
    _itemsRewards = other->_itemsRewards;
    OnChanged().Raise(*this);
}

std::shared_ptr<IAttribute> RewardAttribute::CopyInstance() {
    auto copy = std::make_shared<RewardAttribute>();
    copy->_tokensRewards = _tokensRewards;
    copy->_itemsRewards = _itemsRewards;
    return copy;
}

}  // namespace game
