#pragma once

#include <memory>

#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class AddressableInstantiateContract;

// The spawn contract of a weapon's shot. Copies share the same contract object.
class ObjectificationAttribute : public ValueAttribute<std::shared_ptr<AddressableInstantiateContract>> {
    GAME_CLASS_EQUALITY(ObjectificationAttribute, IAttribute)
public:
    // The authored contract is `_objectTemplate`; like the other reference attributes it is editor data only.
    static void Describe(engine::Fields<ObjectificationAttribute>& fields);

    ObjectificationAttribute() = default;
    explicit ObjectificationAttribute(std::shared_ptr<AddressableInstantiateContract> contract)
        : ValueAttribute(std::move(contract)) {}

    const std::shared_ptr<AddressableInstantiateContract>& ObjectTemplate() const { return _value; }

    void SetInstance(const IAttribute* attribute) override {
        if (const auto* other = dynamic_cast<const ObjectificationAttribute*>(attribute)) UpdateValue(other->_value);
    }
    std::shared_ptr<IAttribute> CopyInstance() override {
        auto copy = std::make_shared<ObjectificationAttribute>();
        copy->SetInstance(this);
        return copy;
    }

protected:
    // Stores the contract and raises both events unless it is the stored object already.
    void UpdateValue(std::shared_ptr<AddressableInstantiateContract> contract) {
        if (contract != _value) Store(std::move(contract));
    }
};

}  // namespace game
