#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Flow.h"
#include "game/combat/devices/Device.h"
#include "game/combat/weapons/WeaponAttributes.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// A gun whose magazine is its own AmmoCountAttribute under ParametersTag (Value: rounds left, MaxValue: the
// magazine size). The template must carry that attribute; it is looked up on the device's first frame, or at the
// first operation that needs it when that comes earlier, and kept from then on. A device without one has an empty
// magazine that never fills (an authoring error, logged on its first frame).
class RangedWeaponDevice : public UsableDevice {
public:
    static void Describe(engine::Fields<RangedWeaponDevice>& fields);

    // Fills the magazine, then removes the ReloadEffectAttribute from the device and then from the owner.
    virtual void Reload();
    // Rounds left.
    std::int32_t CheckAmmoCounter();
    // The selection highlight: the renderers' emission becomes the highlight colour and the animation plays; 100 ms
    // of game time later the emission goes back to the basic colour. Returns at once.
    void SelectWeapon();

    // For weapons put together in code.
    void SetSkinnedRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
        _skinnedRenderers = std::move(renderers);
    }
    void SetAnimation(engine::Ref<engine::AnimationPlayer> animation) { _animation = std::move(animation); }
    const std::vector<engine::Ref<engine::Renderer>>& SkinnedRenderers() const { return _skinnedRenderers; }
    const engine::Color& BlickColor() const { return _blickColor; }
    void SetColors(const engine::Color& blick, const engine::Color& basic) {
        _blickColor = blick;
        _basicColor = basic;
    }

protected:
    RangedWeaponDevice() = default;
    void OnFirstFrame() override;

    // The shot: below one round nothing happens; else one round is spent and a ShootEffectAttribute is added to
    // the device, then to the owner.
    void SpendRound();
    // At a full magazine nothing happens; else a ReloadEffectAttribute is added to the device, then to the owner.
    // The magazine is filled by Reload, not here.
    void RequestReload();
    // Removes the shot and the pending reload from the owner; the device keeps its own.
    void ClearOwnerShotAndReload();

private:
    AmmoCountAttribute* Magazine();
    engine::Task<> Highlight();
    void SetEmission(const engine::Color& color);

    // The renderers that light up: the gun's meshes, skinned or not.
    std::vector<engine::Ref<engine::Renderer>> _skinnedRenderers;
    engine::Ref<engine::AnimationPlayer> _animation;
    engine::Color _blickColor{1, 1, 1, 1};
    engine::Color _basicColor{0, 0, 0, 1};
    std::shared_ptr<AmmoCountAttribute> _ammoCountAttribute;
};

// A one-handed gun. Its alternative use puts a UseEffectAttribute on the pistol itself, for a use handler there.
class PistolDevice : public RangedWeaponDevice {
public:
    void Use() override { SpendRound(); }
    void Refresh() override { RequestReload(); }
    void AlternativeUse() override;
    // Removes the shot, then the pending reload, from the owner; then deactivates.
    void Deactivate() override;
};

// A gun with an aim position: its alternative use toggles the AimEffectAttribute on the rifle and its owner.
class RifleDevice : public RangedWeaponDevice {
public:
    void Use() override { SpendRound(); }
    void Refresh() override { RequestReload(); }
    void AlternativeUse() override;
    // Removes the aim from the rifle; then the shot, the pending reload and the aim from the owner; then
    // deactivates.
    void Deactivate() override;
};

}  // namespace game
