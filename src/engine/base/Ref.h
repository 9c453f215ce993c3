#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

class DanglingReference : public std::logic_error {
public:
    DanglingReference() : std::logic_error("dereferenced an empty or destroyed reference") {}
};

// A checked reference to an engine object. A destroyed object tests false and equals an empty reference;
// dereferencing an empty one throws. Keep these, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T may also be an interface that engine objects implement; the object behind it must then be an engine object.
    Ref(T& object) : _pointer(&object), _life(ObjectOf(object).Life()) {}
    Ref(T* object) {
        if (object) *this = Ref(*object);
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _life(other._life) {
        if (!_pointer) _life.reset();
    }

    explicit operator bool() const { return _pointer && _life && _life->alive; }
    T* Get() const { return *this ? _pointer : nullptr; }
    T& operator*() const {
        if (!*this) throw DanglingReference();
        return *_pointer;
    }
    T* operator->() const { return &**this; }

    // The referenced object as U when it is one, else an empty reference.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        _pointer = nullptr;
        _life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return dynamic_cast<const void*>(Get()) == dynamic_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    friend class Ref;
    static const Object& ObjectOf(const T& object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(object);
        else
            return dynamic_cast<const Object&>(object);
    }
    T* _pointer = nullptr;
    std::shared_ptr<Liveness> _life;
};

template <class T>
Ref(T&) -> Ref<T>;

}  // namespace engine
