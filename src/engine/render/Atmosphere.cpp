/*
 * Swaps the world's environment for this component's settings on enable and restores the saved
 * copy on disable.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Graphics.h"

namespace engine {

void Atmosphere::OnEnable() {
    Graphics* graphics = GetWorld().FindService<Graphics>();
    if (!graphics) return;
    _before = graphics->GetEnvironment();
    graphics->GetEnvironment() = _settings;
    _applied = true;
}

void Atmosphere::OnDisable() {
    // Without a Graphics at enable, nothing was saved to restore.
    if (!_applied) return;
    _applied = false;
    if (Graphics* graphics = GetWorld().FindService<Graphics>()) graphics->GetEnvironment() = _before;
}

}  // namespace engine
