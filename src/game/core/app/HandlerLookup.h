#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Type.h"

namespace game {

// The handler of a class, for services that pick a handler by the registered class of what they are given (asset
// providers by contract class, price and reward handlers by price and reward class).
//
// Find takes the handler added for exactly that class; otherwise the first added, in order, for a class that it
// properly derives from (the class itself does not count), and remembers that choice for the class, so that the
// next look-up is direct. A class with no fitting handler is not remembered: the next look-up walks again.
template <class Handler>
class HandlerLookup {
public:
    // Adds the handler of exactly `type`; returns false, adding nothing, when that class has one already.
    bool Add(const engine::TypeInfo& type, Handler handler) {
        if (_byClass.contains(&type)) return false;
        _byClass.emplace(&type, _entries.size());
        _entries.emplace_back(&type, std::move(handler));
        return true;
    }

    // The handler for `type`, or null.
    Handler* Find(const engine::TypeInfo& type) {
        if (const auto it = _byClass.find(&type); it != _byClass.end()) return &_entries[it->second].second;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!type.IsProperlyDerivedFrom(*_entries[i].first)) continue;
            Handler found = _entries[i].second;
            _byClass.emplace(&type, _entries.size());
            _entries.emplace_back(&type, std::move(found));
            return &_entries.back().second;
        }
        return nullptr;
    }

    // Every class with a handler, added or remembered, in order.
    std::size_t Size() const { return _entries.size(); }

private:
    std::vector<std::pair<const engine::TypeInfo*, Handler>> _entries;
    std::unordered_map<const engine::TypeInfo*, std::size_t> _byClass;
};

}  // namespace game
