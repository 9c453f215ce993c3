#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

// A multicast event. A subscription is a receiver and a member function, so that an equal one can be removed later.
// A raise calls a snapshot of the subscribers, in subscription order: subscribing or unsubscribing during a raise
// (oneself included) takes effect from the next raise. A receiver that is a destroyed engine object is skipped and
// dropped. Raising allocates nothing.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Receiver, class Method>
    void Subscribe(Receiver* receiver, Method method) {
        Mutable().push_back(Make(receiver, method));
    }

    // Removes the first subscription equal to (receiver, method); does nothing when there is none.
    template <class Receiver, class Method>
    void Unsubscribe(Receiver* receiver, Method method) {
        if (!_subscribers) return;
        const Subscription probe = Make(receiver, method);
        auto& list = *_subscribers;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].SameAs(probe)) {
                Mutable().erase(Mutable().begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    template <class Receiver, class Method>
    bool Contains(Receiver* receiver, Method method) const {
        if (!_subscribers) return false;
        const Subscription probe = Make(receiver, method);
        for (const auto& s : *_subscribers)
            if (s.SameAs(probe)) return true;
        return false;
    }

    bool HasSubscribers() const { return _subscribers && !_subscribers->empty(); }
    std::size_t Count() const { return _subscribers ? _subscribers->size() : 0; }
    void Clear() { _subscribers.reset(); }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        if (!_subscribers) return;
        const std::shared_ptr<const std::vector<Subscription>> snapshot = _subscribers;
        bool sawDead = false;
        for (const auto& s : *snapshot) {
            if (s.life && !s.life->alive) {
                sawDead = true;
                continue;
            }
            s.thunk(s.receiver, s.method.data(), args...);
        }
        if (sawDead) const_cast<Event*>(this)->DropDead();
    }

private:
    using Thunk = void (*)(void* receiver, const std::byte* method, Args...);
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscription {
        void* receiver = nullptr;
        Thunk thunk = nullptr;
        MethodBytes method{};
        std::shared_ptr<Liveness> life;

        bool SameAs(const Subscription& other) const {
            return receiver == other.receiver && thunk == other.thunk && method == other.method;
        }
    };

    template <class Receiver, class Method>
    static Subscription Make(Receiver* receiver, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "subscribe a receiver and a member function");
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        Subscription s;
        s.receiver = receiver;
        std::memcpy(s.method.data(), &method, sizeof(Method));
        s.thunk = [](void* r, const std::byte* m, Args... args) {
            Method fn;
            std::memcpy(&fn, m, sizeof(Method));
            (static_cast<Receiver*>(r)->*fn)(static_cast<Args>(args)...);
        };
        if constexpr (std::is_base_of_v<Object, Receiver>) s.life = static_cast<const Object*>(receiver)->Life();
        return s;
    }

    // Copy on write: a raise in progress keeps its own snapshot.
    std::vector<Subscription>& Mutable() {
        if (!_subscribers)
            _subscribers = std::make_shared<std::vector<Subscription>>();
        else if (_subscribers.use_count() > 1)
            _subscribers = std::make_shared<std::vector<Subscription>>(*_subscribers);
        return *_subscribers;
    }

    void DropDead() {
        auto& list = Mutable();
        std::erase_if(list, [](const Subscription& s) { return s.life && !s.life->alive; });
    }

    std::shared_ptr<std::vector<Subscription>> _subscribers;
};

}  // namespace engine
