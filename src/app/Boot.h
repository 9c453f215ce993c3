#pragma once

namespace engine {
class AssetCatalogue;
}

namespace app {

struct Options;

// Loads the boot scene (options.boot) through the catalogue, before the frame loop starts. Returns false, having
// logged one error line naming the file and the place in it, when the game cannot go on (the scene is missing or
// its content is broken).
bool Boot(engine::AssetCatalogue& catalogue, const Options& options);

}  // namespace app
