#include "app/Boot.h"

#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace app {

bool Boot(engine::World& world, const Options& options) {
    engine::Log::Info("Booting {}", options.boot);
    return true;
}

}  // namespace app
