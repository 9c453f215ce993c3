#pragma once

#include <memory>
#include <utility>

#include "engine/base/Ref.h"
#include "game/core/attributes/ValueAttribute.h"

namespace game {

// The engine object a reference names, or null for an absent reference and for a destroyed object: two
// references differ when these differ.
template <class T>
const void* ReferencedObject(const engine::Ref<T>& reference) {
    return reference.Get();
}
template <class T>
const void* ReferencedObject(const std::shared_ptr<T>& reference) {
    return reference && reference->IsAlive() ? reference.get() : nullptr;
}

// A reference to an engine resource or component that SetInstance takes over from another attribute of the class
// when it names another object. `Reference` is engine::Ref<T> for scene objects and components and
// std::shared_ptr<T> for shared resources.
template <class Self, class Reference>
class SharedReferenceAttribute : public ValueAttribute<Reference> {
public:
    void SetInstance(const IAttribute* attribute) override {
        const auto* other = dynamic_cast<const Self*>(attribute);
        if (other && ReferencedObject(other->Value()) != ReferencedObject(this->Value())) this->Store(other->Value());
    }
    // A new attribute of the class carrying the reference.
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<Self>(this->Value()); }

private:
    friend Self;
    SharedReferenceAttribute() = default;
    explicit SharedReferenceAttribute(Reference value) : ValueAttribute<Reference>(std::move(value)) {}
};

// A reference that only authored data sets: SetInstance does nothing, so its events are never raised, and a copy
// holds no reference.
template <class Self, class Reference>
class AuthoredReferenceAttribute : public ValueAttribute<Reference> {
public:
    void SetInstance(const IAttribute*) override {}
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<Self>(); }

private:
    friend Self;
    AuthoredReferenceAttribute() = default;
    explicit AuthoredReferenceAttribute(Reference value) : ValueAttribute<Reference>(std::move(value)) {}
};

}  // namespace game
