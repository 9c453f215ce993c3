#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace demos {

// Contact sheets of the interface's sprites, built in code on a canvas of one unit to a screen pixel, so that each
// picture is shown at exactly the size it is drawn at. The world needs a UiSystem over `contentFolder`.
//
// "sprites": every SVG under `folder` (a path under the content folder, searched with its subfolders) at 128 and at
// 48 pixels on the dark panel colour, and at 48 pixels on a light ground, each with its name.
// "stretched": each nine-sliced sprite of the interface at its own size and stretched to a few others.
// Returns false, building nothing, for another kind.
bool BuildSpriteSheet(engine::World& world, const std::string& kind, const std::filesystem::path& contentFolder,
                      const std::string& folder = "Sprites/UI");

}  // namespace demos
