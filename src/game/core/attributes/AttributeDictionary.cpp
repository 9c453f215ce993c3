/*
 * Finds lists by walking the entries in order and asking each stored key whether it equals the
 * tag, so a lookup costs time in proportion to the number of tags.
 */
#include "game/core/attributes/AttributeDictionary.h"

#include <stdexcept>
#include <typeinfo>

#include "game/core/attributes/AttributeClass.h"

namespace game {

AttributeList* AttributeDictionary::Find(const ITag& tag) {
    for (Entry& entry : _entries)
        if (entry.key->Equals(tag)) return &entry.value;
    return nullptr;
}

const AttributeList* AttributeDictionary::Find(const ITag& tag) const {
    for (const Entry& entry : _entries)
        if (entry.key->Equals(tag)) return &entry.value;
    return nullptr;
}

AttributeList& AttributeDictionary::Add(std::shared_ptr<ITag> tag) {
    if (!tag) throw std::invalid_argument("an attribute dictionary key needs a tag");
    if (Contains(*tag))
        throw std::invalid_argument(std::string("the tag class is a key already: ") + ClassOf(*tag).name());
    // Appending to a deque leaves references to its elements valid, so lists returned earlier by
    // Find or Add stay usable.
    _entries.push_back(Entry{std::move(tag), {}});
    return _entries.back().value;
}

}  // namespace game
