#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/attributes/IAttributable.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Base of the components that turn attribute events into effects. The active flag is switched by Activate and
// Deactivate (the death handler does so for its listed handlers); it gates no reaction.
class AbstractHandler : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractHandler>& fields);

    bool IsActive() const { return _isActive; }
    virtual void Activate() { _isActive = true; }
    virtual void Deactivate() { _isActive = false; }

protected:
    AbstractHandler() = default;

private:
    bool _isActive = true;
};

// A handler that watches one authored container, usually the unit or device on its own object.
class AttributeHandler : public AbstractHandler {
public:
    static void Describe(engine::Fields<AttributeHandler>& fields);

    const engine::Ref<IAttributable>& Attributable() const { return _attributable; }
    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }

protected:
    AttributeHandler() = default;

    // The watched container; an unset or destroyed one is an authoring error.
    IAttributable& Container() const {
        if (!_attributable) throw std::logic_error("the attribute handler has no container");
        return *_attributable;
    }

    // Fills an empty cache with the first attribute under `tag` that is a T (or derived); a filled cache is kept,
    // even when its attribute has left the container since.
    template <class T>
    void LookUp(const std::shared_ptr<ITag>& tag, std::shared_ptr<T>& cache) const {
        if (!cache) cache = Container().GetAttribute<ITag, T>(tag, nullptr);
    }

private:
    engine::Ref<IAttributable> _attributable;
};

}  // namespace game
