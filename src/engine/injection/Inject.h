#pragma once

// The container's side of injected methods, used by Fields<T>::Inject. To be completed with the container.
#include <initializer_list>

#include "engine/base/Type.h"
#include "engine/injection/Resolver.h"

namespace engine {

template <class T, class... A>
InjectInfo MakeInjectInfo(void (T::*method)(A...), std::initializer_list<const char*> names);

}  // namespace engine
