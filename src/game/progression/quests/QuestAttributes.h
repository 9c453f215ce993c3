#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/attributes/IAttribute.h"
#include "game/progression/items/RewardAttribute.h"
#include "game/progression/quests/Conditions.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class ItemParameters;

// Carries a condition. Equal to an attribute of its class (or a derived one) that holds the same condition object.
class ConditionAttribute : public Attribute {
public:
    static void Describe(engine::Fields<ConditionAttribute>& fields);

    ConditionAttribute() = default;
    explicit ConditionAttribute(std::shared_ptr<Condition> condition) : _value(std::move(condition)) {}

    const std::shared_ptr<Condition>& Value() const { return _value; }

    // Takes the other's condition object and raises OnChanged, also when it is the same one.
    void SetInstance(const IAttribute* attribute) override;
    // A new attribute sharing the same condition.
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<ConditionAttribute>(_value); }

    bool Equals(const IAttribute& other) const override;
    std::size_t Hash() const override { return std::hash<std::string_view>{}("ConditionAttribute"); }

protected:
    std::shared_ptr<Condition> _value;
};

// Marks a quest's activation condition.
class ActivateConditionAttribute : public ConditionAttribute {
public:
    using ConditionAttribute::ConditionAttribute;
    // A new attribute of this class holding a deep copy of the condition; no event.
    std::shared_ptr<ActivateConditionAttribute> DeepCopy() const;
    bool Equals(const IAttribute& other) const override;
    std::size_t Hash() const override { return std::hash<std::string_view>{}("ActivateConditionAttribute"); }
};

// Marks a quest's completion condition.
class CompleteConditionAttribute : public ConditionAttribute {
public:
    using ConditionAttribute::ConditionAttribute;
    // A new attribute of this class holding a deep copy of the condition; no event.
    std::shared_ptr<CompleteConditionAttribute> DeepCopy() const;
    bool Equals(const IAttribute& other) const override;
    std::size_t Hash() const override { return std::hash<std::string_view>{}("CompleteConditionAttribute"); }
};

}  // namespace game
