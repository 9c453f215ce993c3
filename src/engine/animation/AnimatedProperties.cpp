/*
 * Keeps the animated properties in a flat list, keyed by owner class and name, and searches it
 * along a class's bases.
 */
#include "engine/animation/AnimatedProperties.h"

namespace engine {

void AnimatedProperties::Add(AnimatedProperty property) {
    // Adding the same owner and name again overwrites the entry in place, so pointers handed out
    // by Find stay valid.
    for (auto& p : _properties)
        if (p->owner == property.owner && p->name == property.name) {
            *p = std::move(property);
            return;
        }
    // Each property has its own allocation, so growing the list does not move those already found.
    _properties.push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

const AnimatedProperty* AnimatedProperties::Find(const TypeInfo& type, std::string_view name) const {
    // The search starts at the type itself, so its own property hides one of the same name on a
    // base.
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const auto& p : _properties)
            if (p->owner == t && p->name == name) return p.get();
    return nullptr;
}

}  // namespace engine
