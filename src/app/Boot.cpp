/*
 * Loads the boot scene synchronously and turns any standard exception from the load into one
 * logged error and a false result.
 */
#include "app/Boot.h"

#include <exception>

#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentError.h"

namespace app {

bool Boot(engine::AssetCatalogue& catalogue, const Options& options) {
    engine::Log::Info("Booting {}", options.boot);
    try {
        catalogue.LoadSceneNow(options.boot);
    } catch (const engine::ContentError& e) {
        engine::Log::Error("cannot boot: {}", e.what());
        return false;
    } catch (const std::exception& e) {
        // Names the scene because, unlike a content error, another exception may not say what was
        // being loaded.
        engine::Log::Error("cannot boot {}: {}", options.boot, e.what());
        return false;
    }
    return true;
}

}  // namespace app
