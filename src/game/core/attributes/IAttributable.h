#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "game/core/attributes/AttributeClass.h"
#include "game/core/attributes/AttributeDictionary.h"

namespace game {

template <class T2>
using AttributeSequence = std::vector<std::shared_ptr<T2>>;

// Raised with (tag, attribute) after the container's list has changed, to a snapshot of the subscribers.
using AttributeEvent = engine::Event<const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>&>;

// An attribute container: attributes grouped by tag.
//
// The operations are generic over a tag class T1 and an attribute class T2, each in a form without arguments and a
// (tag, attribute) form; a missing (null) tag stands for an instance of T1, a missing attribute for "none" or for a
// new default T2 where one must be made. T1 and T2 may be ITag and IAttribute themselves, but then the caller must
// pass the tag, and the attribute where one would be made: a default instance of an interface cannot be made, and
// asking for one throws std::logic_error. Where an attribute is passed as a probe, look-ups match its exact class;
// without one they match T2 or any class derived from it.
//
// Each generic operation calls one virtual form that takes the classes as tokens; hosts implement those.
class IAttributable {
public:
    virtual ~IAttributable() = default;

    // The live dictionary, not a copy.
    virtual AttributeDictionary& Attributes() = 0;
    virtual AttributeEvent& OnAttributeAdded() = 0;
    virtual AttributeEvent& OnAttributeRemoved() = 0;

    template <class T1, class T2>
    std::shared_ptr<T2> GetAttribute() {
        return GetAttribute<T1, T2>(GetTag<T1>(), nullptr);
    }
    template <class T1, class T2>
    std::shared_ptr<T2> GetAttribute(const std::shared_ptr<T1>& tag, const std::shared_ptr<T2>& attribute) {
        return Cast<T2>(GetAttributeOfClass(tag, attribute, TagClass::Of<T1>(), AttributeClass::Of<T2>()));
    }

    template <class T1, class T2>
    std::vector<std::shared_ptr<T2>> GetAttributes() {
        return GetAttributes<T1, T2>(GetTag<T1>(), nullptr);
    }
    // A new list on every call.
    template <class T1, class T2>
    std::vector<std::shared_ptr<T2>> GetAttributes(const std::shared_ptr<T1>& tag,
                                                   const std::shared_ptr<T2>& attribute) {
        AttributeList found = GetAttributesOfClass(tag, attribute, TagClass::Of<T1>(), AttributeClass::Of<T2>());
        std::vector<std::shared_ptr<T2>> result;
        result.reserve(found.size());
        for (auto& a : found) result.push_back(Cast<T2>(std::move(a)));
        return result;
    }

    template <class T1, class T2>
    void AddAttribute() {
        AddAttribute<T1, T2>(GetTag<T1>(), MakeDefault<T2>());
    }
    template <class T1, class T2>
    void AddAttribute(const std::shared_ptr<T1>& tag, const std::shared_ptr<T2>& attribute) {
        AddAttributeOfClass(tag, attribute, TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

    // A missing (null) sequence does nothing.
    template <class T1, class T2>
    void AddAttributes(const AttributeSequence<T2>* attributes) {
        AddAttributes<T1, T2>(GetTag<T1>(), attributes);
    }
    template <class T1, class T2>
    void AddAttributes(const std::shared_ptr<T1>& tag, const AttributeSequence<T2>* attributes) {
        AttributeList list;
        AddAttributesOfClass(tag, Erase<T2>(attributes, list), TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

    template <class T1, class T2>
    void RemoveAttribute() {
        RemoveAttribute<T1, T2>(GetTag<T1>(), nullptr);
    }
    template <class T1, class T2>
    void RemoveAttribute(const std::shared_ptr<T1>& tag, const std::shared_ptr<T2>& attribute) {
        RemoveAttributeOfClass(tag, attribute, TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

    template <class T1, class T2>
    void RemoveAttributes(const AttributeSequence<T2>* attributes) {
        RemoveAttributes<T1, T2>(GetTag<T1>(), attributes);
    }
    template <class T1, class T2>
    void RemoveAttributes(const std::shared_ptr<T1>& tag, const AttributeSequence<T2>* attributes) {
        AttributeList list;
        RemoveAttributesOfClass(tag, Erase<T2>(attributes, list), TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

    template <class T1, class T2>
    bool ContainAttribute() {
        return GetAttribute<T1, T2>() != nullptr;
    }
    template <class T1, class T2>
    bool ContainAttribute(const std::shared_ptr<T1>& tag, const std::shared_ptr<T2>& attribute) {
        return ContainAttributeOfClass(tag, attribute, TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

    // False for a missing (null) sequence, true for an empty one.
    template <class T1, class T2>
    bool ContainAttributes(const AttributeSequence<T2>* attributes) {
        return ContainAttributes<T1, T2>(GetTag<T1>(), attributes);
    }
    template <class T1, class T2>
    bool ContainAttributes(const std::shared_ptr<T1>& tag, const AttributeSequence<T2>* attributes) {
        AttributeList list;
        return ContainAttributesOfClass(tag, Erase<T2>(attributes, list), TagClass::Of<T1>(), AttributeClass::Of<T2>());
    }

protected:
    // An instance of T usable as a key: the key of exactly class T when there is one (remembered from then on),
    // else a new instance that is not remembered.
    template <class T>
    std::shared_ptr<T> GetTag() {
        return Cast<T>(GetTagOfClass(TagClass::Of<T>()));
    }

    // The virtual forms of the generic operations. `tag` may be null; sequences may be null.
    virtual std::shared_ptr<ITag> GetTagOfClass(const TagClass& t) = 0;
    virtual std::shared_ptr<IAttribute> GetAttributeOfClass(std::shared_ptr<ITag> tag,
                                                            std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                                                            const AttributeClass& t2) = 0;
    virtual AttributeList GetAttributesOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                               const TagClass& t1, const AttributeClass& t2) = 0;
    virtual void AddAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                     const TagClass& t1, const AttributeClass& t2) = 0;
    virtual void AddAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                                      const AttributeClass& t2) = 0;
    virtual void RemoveAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                        const TagClass& t1, const AttributeClass& t2) = 0;
    virtual void RemoveAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                                         const AttributeClass& t2) = 0;
    virtual bool ContainAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                         const TagClass& t1, const AttributeClass& t2) = 0;
    virtual bool ContainAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes,
                                          const TagClass& t1, const AttributeClass& t2) = 0;

private:
    template <class T, class U>
    static std::shared_ptr<T> Cast(std::shared_ptr<U> p) {
        if constexpr (std::is_same_v<T, U>)
            return p;
        else
            return std::dynamic_pointer_cast<T>(std::move(p));
    }

    template <class T2>
    static std::shared_ptr<T2> MakeDefault() {
        auto make = AttributeClass::Of<T2>().create;
        if (!make) return nullptr;  // the virtual form reports it
        return Cast<T2>(make());
    }

    template <class T2>
    static const AttributeList* Erase(const std::vector<std::shared_ptr<T2>>* attributes, AttributeList& storage) {
        if constexpr (std::is_same_v<T2, IAttribute>) {
            return attributes;
        } else {
            if (!attributes) return nullptr;
            storage.assign(attributes->begin(), attributes->end());
            return &storage;
        }
    }
};

}  // namespace game
