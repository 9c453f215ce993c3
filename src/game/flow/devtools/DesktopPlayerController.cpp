/*
 * Polls the current world's input system once a frame and adds a command attribute for each press
 * it finds; without an input system or a container the frame does nothing.
 */
#include "game/flow/devtools/DesktopPlayerController.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/core/attributes/IAttributable.h"
#include "game/core/attributes/Tags.h"

namespace game::gameplay::units {

void PlayerController::OnFrame() {
    auto* input = engine::World::Current().FindService<engine::InputSystem>();
    if (!input || !_attributable) return;
    const engine::Mouse& mouse = input->GetMouse();
    if (mouse.WasPressedThisFrame(engine::MouseButton::Left))
        _attributable->AddAttribute<EffectsTag, UseEffectAttribute>();
    // The reference is tested again before each further command, in case the container has gone
    // while the previous one was being added.
    if (!_attributable) return;
    if (mouse.WasPressedThisFrame(engine::MouseButton::Right))
        _attributable->AddAttribute<EffectsTag, AlternativeUseEffectAttribute>();
    if (!_attributable) return;
    if (input->GetKeyboard().WasPressedThisFrame(engine::Key::R))
        _attributable->AddAttribute<EffectsTag, RefreshEffectAttribute>();
}

}  // namespace game::gameplay::units
