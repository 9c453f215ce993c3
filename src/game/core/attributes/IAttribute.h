#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/base/Event.h"

namespace game {

// One typed piece of state that a container stores under a tag. Attributes are shared: containers, handlers and
// copies hold them by std::shared_ptr, and every attribute is made by std::make_shared.
class IAttribute : public std::enable_shared_from_this<IAttribute> {
public:
    virtual ~IAttribute() = default;

    // Raised with the attribute after its value changed, before its typed OnValueChanged.
    virtual engine::Event<IAttribute&>& OnChanged() = 0;
    // The instance a container stores when this attribute is added.
    virtual std::shared_ptr<IAttribute> GetInstance() = 0;
    // Takes over the value of `attribute`; a missing argument or one of an unrelated class changes nothing.
    virtual void SetInstance(const IAttribute* attribute) = 0;
    // A new attribute without subscribers that carries the value.
    virtual std::shared_ptr<IAttribute> CopyInstance() = 0;

    // Identity unless a class declares equality of its own (GAME_CLASS_EQUALITY). In a container's removal the
    // stored attribute is the receiver.
    virtual bool Equals(const IAttribute& other) const { return this == &other; }
    virtual std::size_t Hash() const { return std::hash<const void*>{}(this); }
};

// What every attribute class shares: the change event, and being its own stored instance.
class Attribute : public IAttribute {
public:
    engine::Event<IAttribute&>& OnChanged() override { return _onChanged; }
    std::shared_ptr<IAttribute> GetInstance() override { return shared_from_this(); }

private:
    engine::Event<IAttribute&> _onChanged;
};

}  // namespace game
