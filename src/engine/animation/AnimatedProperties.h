#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Type.h"
#include "engine/scene/Component.h"

namespace engine {

// A float property of a component class that clips can animate ("alpha" of a canvas group, "fillAmount" of an
// image). Registered once per class, next to the class:
//
//     AddAnimatedProperty(registry, "fillAmount", &Image::FillAmount, &Image::SetFillAmount);
//
// Clips name it "Image.fillAmount"; a property registered on a base class serves its derived classes too.
struct AnimatedProperty {
    const TypeInfo* owner = nullptr;
    std::string name;
    std::function<float(const Component&)> get;
    std::function<void(Component&, float)> set;
};

// The animated properties of one class registry (ClassRegistry::Extension<AnimatedProperties>()).
class AnimatedProperties {
public:
    void Add(AnimatedProperty property);
    // The property `name` of `type` or of its nearest registered base that has one, or null.
    const AnimatedProperty* Find(const TypeInfo& type, std::string_view name) const;

private:
    std::vector<std::unique_ptr<AnimatedProperty>> _properties;
};

template <class T>
void AddAnimatedProperty(ClassRegistry& registry, std::string name, float (T::*get)() const, void (T::*set)(float)) {
    static_assert(std::is_base_of_v<Component, T>);
    AnimatedProperty property;
    property.owner = &registry.Get<T>();
    property.name = std::move(name);
    property.get = [get](const Component& c) { return (static_cast<const T&>(c).*get)(); };
    property.set = [set](Component& c, float value) { (static_cast<T&>(c).*set)(value); };
    registry.Extension<AnimatedProperties>().Add(std::move(property));
}

}  // namespace engine
