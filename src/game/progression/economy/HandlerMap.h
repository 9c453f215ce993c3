#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/base/Type.h"
#include "game/core/app/HandlerLookup.h"

namespace game {

// The handlers of a service (prices, rewards), mapped by the registered class each serves, in list order. Each
// handler's Initialize runs right after it is mapped; a second handler for one class is an error.
template <class Handler>
class HandlerMap {
public:
    HandlerMap(const engine::ClassRegistry& registry, const std::vector<std::shared_ptr<Handler>>& handlers,
               const char* service)
        : _registry(registry) {
        for (const auto& handler : handlers) {
            if (!handler) throw std::invalid_argument(std::string(service) + " is given an empty handler");
            const engine::TypeInfo* served = registry.Find(handler->ServedType());
            if (!served) throw std::invalid_argument(std::string(service) + ": a handler serves an unregistered class");
            if (!_lookup.Add(*served, handler))
                throw std::invalid_argument(std::string(service) + " has two handlers for " + served->Name());
            handler->Initialize();
        }
    }

    // The handler of the exact class of `subject`, else of the first mapped class it derives from (remembered), or
    // null.
    template <class Subject>
    Handler* For(const Subject& subject) {
        const engine::TypeInfo* type = _registry.Find(typeid(subject));
        if (!type) return nullptr;
        std::shared_ptr<Handler>* found = _lookup.Find(*type);
        return found ? found->get() : nullptr;
    }

private:
    const engine::ClassRegistry& _registry;
    HandlerLookup<std::shared_ptr<Handler>> _lookup;
};

}  // namespace game
