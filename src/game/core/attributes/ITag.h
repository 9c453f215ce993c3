#pragma once

#include <cstddef>

namespace game {

// A tag groups attributes in a container. It carries no data: it is identified by its class alone, so every
// instance of one tag class addresses the same list.
class ITag {
public:
    virtual ~ITag() = default;

    // The receiver decides: true when `other` is of the class that declares the receiver's equality.
    virtual bool Equals(const ITag& other) const = 0;
    virtual std::size_t Hash() const = 0;
};

}  // namespace game
