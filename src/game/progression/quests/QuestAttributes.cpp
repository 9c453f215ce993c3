/*
 * Implements how condition attributes are replaced, compared and copied. SetInstance shares the
 * condition object, while DeepCopy gives the new attribute its own, which lets a Quest track
 * progress without touching the authored definition.
 */
#include "game/progression/quests/QuestAttributes.h"

#include "engine/content/Fields.h"
#include "game/progression/items/Item.h"

namespace game {

void ConditionAttribute::Describe(engine::Fields<ConditionAttribute>& fields) {
    fields.Field("_value", &ConditionAttribute::_value);
}

void ConditionAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const ConditionAttribute*>(attribute);
    // Null or an attribute of another class leaves the value as it is and raises nothing.
    if (!other) return;
    _value = other->_value;
    OnChanged().Raise(*this);
}

bool ConditionAttribute::Equals(const IAttribute& other) const {
    const auto* attribute = dynamic_cast<const ConditionAttribute*>(&other);
    // Compares pointers, so an attribute and its deep copy differ, while two attributes without a
    // condition are equal.
    return attribute && attribute->_value == _value;
}

std::shared_ptr<ActivateConditionAttribute> ActivateConditionAttribute::DeepCopy() const {
    return std::make_shared<ActivateConditionAttribute>(_value ? _value->CopyInstance() : nullptr);
}

bool ActivateConditionAttribute::Equals(const IAttribute& other) const {
    // The class test keeps an activation attribute unequal to a completion one that holds the same
    // condition.
    return dynamic_cast<const ActivateConditionAttribute*>(&other) && ConditionAttribute::Equals(other);
}

std::shared_ptr<CompleteConditionAttribute> CompleteConditionAttribute::DeepCopy() const {
    return std::make_shared<CompleteConditionAttribute>(_value ? _value->CopyInstance() : nullptr);
}

bool CompleteConditionAttribute::Equals(const IAttribute& other) const {
    return dynamic_cast<const CompleteConditionAttribute*>(&other) && ConditionAttribute::Equals(other);
}

}  // namespace game
