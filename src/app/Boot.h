#pragma once

namespace engine {
class World;
}

namespace app {

struct Options;

// Brings the world to its first scene before the frame loop starts. Returns false, having logged one error line,
// when the game cannot go on.
bool Boot(engine::World& world, const Options& options);

}  // namespace app
