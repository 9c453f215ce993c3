#pragma once

#include "engine/base/Maths.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace demos {

// A screen of widgets built in code over the demonstration scene, in the interface's own sprites: a head-up display
// (health bar, mission banner, ammunition, fire, reload, aim and switch buttons, crosshair, joystick), a workshop
// panel (title bar, money, close button, a grid of item cells with a chosen and a locked one, a list, a text field,
// wrapped text) and world-space health bars over the figure. The world needs a UiSystem.
void BuildWidgetDemo(engine::World& world, engine::Scene* scene = nullptr);

}  // namespace demos
