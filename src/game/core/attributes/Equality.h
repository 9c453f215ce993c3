#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Declares class-based equality for `Class` inside its body: an instance equals any object of `Class` or of a class
// derived from it, whatever their values, and its hash is that of the class name, the same for every instance.
// A class that does not declare it compares as its nearest base that does; `Interface` is ITag or IAttribute.
#define GAME_CLASS_EQUALITY(Class, Interface)                                                                    \
public:                                                                                                          \
    bool Equals(const Interface& other) const override { return dynamic_cast<const Class*>(&other) != nullptr; } \
    std::size_t Hash() const override { return std::hash<std::string_view>{}(#Class); }                          \
                                                                                                                 \
private:

// The same for a data record (`Class` derives from IData), whose Equals and Hash are its own rather than overrides.
#define GAME_DATA_EQUALITY(Class)                                                                   \
public:                                                                                             \
    bool Equals(const IData& other) const { return dynamic_cast<const Class*>(&other) != nullptr; } \
    std::size_t Hash() const { return std::hash<std::string_view>{}(#Class); }                      \
                                                                                                    \
private:
