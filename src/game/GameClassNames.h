#pragma once

#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace game {

// Registers T under the full name that saves and content carry: "Implementations.<space>.<name>".
template <class T, class Base = void>
void RegisterInSpace(engine::ClassRegistry& registry, std::string_view space, std::string_view name) {
    engine::Register<T, Base>(registry, "Implementations." + std::string(space) + "." + std::string(name));
}

}  // namespace game
