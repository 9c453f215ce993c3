#pragma once

#include "game/combat/units/EnemyControllerBase.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// A target that only suffers: its first damage activates its partners, once for its life; it never looks at the
// player and takes no activation of its own.
class DestructibleEnemyController : public units::EnemyControllerBase {
public:
    static void Describe(engine::Fields<DestructibleEnemyController>&) {}

    bool PartnersWoken() const { return _partnersWoken; }

protected:
    bool FollowsPlayer() const override { return false; }
    void HealthChanged(float) override {
        if (_partnersWoken) return;
        _partnersWoken = true;
        ActivatePartners();
    }

private:
    bool _partnersWoken = false;
};

}  // namespace game
