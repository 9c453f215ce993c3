#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "game/combat/weapons/WeaponFireController.h"

namespace game {

class SpeedAttribute;
class SpreadAttribute;

// The fire controller of a one-handed weapon: while the player aims (AimingEffectAttribute on the player) it fires
// again and again at the pace of the weapon's SpeedAttribute (milliseconds between shots), while its hand is active
// and no reload holds the player's hands back.
//
// Hitscan fire first sweeps from the aim camera: the first contact must lie on the check layers (the shipped walker's
// take anything solid, so the gun fires wherever the crosshair is on something), then a sweep on the target layers
// up to that contact finds the receiver or enemy projectile that is hit; one behind the contact (behind a wall) is
// not. Lobbed fire spawns a projectile along the muzzle's default angles or, when the crosshair touches something
// within the shell's range, aimed at that point: the shell's own ray then finds it, and the shell, falling below that
// line, bursts on what stands there or on the ground at its feet.
//
// One shooting loop runs at a time: aiming again while one runs keeps it going at its own pace.
class HoldWeaponController : public WeaponFireController {
public:
    static void Describe(engine::Fields<HoldWeaponController>& fields);

    bool IsShooting() const { return _isShooting; }

    void SetCheckLayer(engine::LayerMask checkLayer) { _checkLayer = checkLayer; }

protected:
    void SubscribePlayer(bool subscribe) override;
    void TakeWeapon(IAttributable& weapon) override;
    bool ShowsReleaseHint() const override { return false; }

private:
    void CheckAddedAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void CheckRemovedAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    engine::Task<> Shooting();
    // One shot; a hitscan shot whose crosshair finds nothing on the check layers is not fired.
    engine::Task<> Shot();
    void AddSpread();
    // Turns the muzzle at `point` when it lies within the shell's range.
    void AimLobbed(const engine::Vector3& point);

    // How far past the crosshair's first contact a target still counts as that contact.
    static constexpr float ContactSlack = 0.05f;

    engine::LayerMask _checkLayer;
    std::shared_ptr<SpeedAttribute> _speedAttribute;
    std::shared_ptr<SpreadAttribute> _spreadAttribute;
    engine::Vector3 _defaultEulerAngles{0};
    bool _isShooting = false;
    bool _isCanopyShooting = false;
    bool _isLooping = false;
};

}  // namespace game
