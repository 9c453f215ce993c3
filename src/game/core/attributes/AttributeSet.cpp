/*
 * Implements the container operations on top of one dictionary of attribute lists. Each operation
 * first settles its tag, either the one passed or one found or made for the tag class, and then
 * works on the list under it. Adding and removing rely on the same class matching as the lookups,
 * and raise their event only after the list has changed. The plural forms repeat the single ones
 * per element.
 */
#include "game/core/attributes/AttributeSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {

// Reached when a class has no create function, which is so for abstract classes and for those
// without a default constructor.
[[noreturn]] void CannotMake(const char* what, const std::type_info& type) {
    throw std::logic_error(std::string("cannot make a default ") + what + " of the interface or abstract class " +
                           type.name() + "; pass one");
}

}  // namespace

// Looks in the cache, then among the dictionary's keys, and makes a new tag last. Only a tag found
// as a key is cached; a new one is not, so repeated calls may return different instances until one
// becomes a key.
std::shared_ptr<ITag> AttributeSet::GetTagOfClass(const TagClass& t) {
    const std::type_index id(t.type);
    if (auto it = _tags.find(id); it != _tags.end()) return it->second;
    for (const auto& entry : _attributes) {
        if (ClassOf(*entry.key) == t.type) {
            _tags.emplace(id, entry.key);
            return entry.key;
        }
    }
    if (!t.create) CannotMake("tag", t.type);
    return t.create();
}

std::shared_ptr<ITag> AttributeSet::ResolveTag(std::shared_ptr<ITag> tag, const TagClass& t1) {
    // A passed tag wins, and t1 is then not consulted.
    return tag ? tag : GetTagOfClass(t1);
}

std::shared_ptr<IAttribute> AttributeSet::GetAttributeOfClass(std::shared_ptr<ITag> tag,
                                                              std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                                                              const AttributeClass& t2) {
    tag = ResolveTag(std::move(tag), t1);
    const AttributeList* list = _attributes.Find(*tag);
    if (!list) return nullptr;
    for (const auto& stored : *list) {
        // With a probe, the probe's exact class decides and T2 plays no part; without one, the
        // first T2 or derived attribute matches. GetAttributesOfClass differs here: its probe only
        // switches the test to exactly T2.
        const bool match = attribute ? ClassOf(*stored) == ClassOf(*attribute) : t2.isInstance(*stored);
        if (match) return stored;
    }
    return nullptr;
}

AttributeList AttributeSet::GetAttributesOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                                 const TagClass& t1, const AttributeClass& t2) {
    tag = ResolveTag(std::move(tag), t1);
    AttributeList result;
    const AttributeList* list = _attributes.Find(*tag);
    if (!list) return result;
    // With a probe, only the exact class T2 counts; the probe's own class and value are not used.
    for (const auto& stored : *list)
        if (attribute ? ClassOf(*stored) == t2.type : t2.isInstance(*stored)) result.push_back(stored);
    return result;
}

void AttributeSet::AddAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                       const TagClass& t1, const AttributeClass& t2) {
    tag = ResolveTag(std::move(tag), t1);
    if (!attribute) {
        if (!t2.create) CannotMake("attribute", t2.type);
        attribute = t2.create();
    }
    // The key must exist before the Find further down is dereferenced.
    if (!ContainTag(*tag)) _attributes.Add(tag);
    // One attribute per exact class: a second one only hands its value to the stored one.
    if (ContainAttributeOfClass(tag, attribute, t1, t2)) {
        // Neither the list nor the added event is touched on this path.
        GetAttributeOfClass(tag, attribute, t1, t2)->SetInstance(attribute.get());
        return;
    }
    // What GetInstance returns is stored, not necessarily the argument, and handlers receive that
    // same stored object.
    std::shared_ptr<IAttribute> instance = attribute->GetInstance();
    _attributes.Find(*tag)->push_back(instance);
    _onAttributeAdded.Raise(tag, instance);
}

void AttributeSet::AddAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                                        const AttributeClass& t2) {
    if (!attributes) return;
    // A null element does not get skipped: it adds a default T2.
    for (const auto& attribute : *attributes) AddAttributeOfClass(tag, attribute, t1, t2);
}

void AttributeSet::RemoveAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                          const TagClass& t1, const AttributeClass& t2) {
    tag = ResolveTag(std::move(tag), t1);
    // Without an argument, the first attribute that is a T2 or derived is the one to remove.
    if (!attribute) attribute = GetAttributeOfClass(tag, nullptr, t1, t2);
    // Passing this check also means that the tag has a list with a match in it, so the dereference
    // below is sound.
    if (!attribute || !ContainAttributeOfClass(tag, attribute, t1, t2)) return;
    // The stored element's equality decides. When nothing stored equals the argument (an identity-compared marker
    // passed as a fresh instance), the stored element of its exact class is removed and reported instead.
    AttributeList& list = *_attributes.Find(*tag);
    const auto equalsArgument = [&](const std::shared_ptr<IAttribute>& stored) { return stored->Equals(*attribute); };
    // The lambda holds attribute by reference, so this reassignment also changes what the search
    // below compares with. It then looks for the stored element itself, and erase gets a valid
    // position as long as that element equals itself.
    if (std::none_of(list.begin(), list.end(), equalsArgument)) attribute = GetAttributeOfClass(tag, attribute, t1, t2);
    list.erase(std::find_if(list.begin(), list.end(), equalsArgument));
    // If a stored element did equal the argument, handlers get the argument, which can be a
    // different object from the one erased.
    _onAttributeRemoved.Raise(tag, attribute);
}

void AttributeSet::RemoveAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes,
                                           const TagClass& t1, const AttributeClass& t2) {
    if (!attributes) return;
    // A null element removes the first T2 or derived attribute still under the tag.
    for (const auto& attribute : *attributes) RemoveAttributeOfClass(tag, attribute, t1, t2);
}

bool AttributeSet::ContainAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                           const TagClass& t1, const AttributeClass& t2) {
    return GetAttributeOfClass(std::move(tag), std::move(attribute), t1, t2) != nullptr;
}

bool AttributeSet::ContainAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes,
                                            const TagClass& t1, const AttributeClass& t2) {
    // A missing list gives false, while an empty one gives true, as no element fails the test.
    if (!attributes) return false;
    for (const auto& attribute : *attributes)
        if (!ContainAttributeOfClass(tag, attribute, t1, t2)) return false;
    return true;
}

}  // namespace game
