#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/core/attributes/IAttribute.h"
#include "game/core/attributes/ITag.h"

namespace game {

using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

// A container's attributes: one ordered list per tag, the tags in the order in which they were first added.
// Keys compare by tag equality, so there is at most one list per tag class. Lists keep their place when other
// tags are added, and a list is never taken out, even when it becomes empty.
class AttributeDictionary {
public:
    struct Entry {
        std::shared_ptr<ITag> key;
        AttributeList value;
    };

    // The list under a key equal to `tag`, or null.
    AttributeList* Find(const ITag& tag);
    const AttributeList* Find(const ITag& tag) const;
    bool Contains(const ITag& tag) const { return Find(tag) != nullptr; }

    // Adds an empty list under `tag`. Throws std::invalid_argument when the tag is missing or its class is a key
    // already.
    AttributeList& Add(std::shared_ptr<ITag> tag);

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<Entry> _entries;
};

}  // namespace game
