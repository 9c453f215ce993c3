#pragma once

#include <memory>

#include "game/combat/weapons/WeaponFireController.h"

namespace game {

class RaycastAttribute;

// The fire controller of a two-handed weapon: each release of the aim fires one shot, when its hand is active, the
// weapon is ready again (one second after its last shot), the magazine holds a round and no reload holds the
// player's hands back. The muzzle turns at what the aim camera's sweep touches; with nothing there it fires straight
// ahead. Hitscan weapons (RaycastAttribute true) hit what the target sweep finds; the others spawn a projectile.
// Firing the last round starts a reload.
class ReleaseWeaponController : public WeaponFireController {
public:
    // Seconds between two shots.
    static constexpr float ShotPause = 1;

    static void Describe(engine::Fields<ReleaseWeaponController>& fields);

    float ShotTimer() const { return _shotTimer; }

protected:
    void SubscribePlayer(bool subscribe) override;
    void TakeWeapon(IAttributable& weapon) override;
    bool ShowsReleaseHint() const override { return true; }

private:
    void CheckRemovedAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    engine::Task<> Shooting();
    engine::Task<> Timer();

    std::shared_ptr<RaycastAttribute> _raycastAttribute;
    float _shotTimer = 0;
};

}  // namespace game
