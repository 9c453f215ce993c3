#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A map from text to V that keeps its keys in insertion order (saved records write them in that order).
// Lookups are linear: meant for the small maps of records and configuration.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of `key`, added at the end (default-made) when missing.
    V& operator[](std::string_view key) {
        if (V* v = Find(key)) return *v;
        return _entries.emplace_back(std::string(key), V{}).second;
    }
    V* Find(std::string_view key) {
        for (auto& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the value in place, or adds it at the end; returns whether the key was new.
    bool Set(std::string key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return false;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Erase(std::string_view key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->first == key) {
                _entries.erase(it);
                return true;
            }
        return false;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
