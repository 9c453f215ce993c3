/*
 * Counts spent rounds by comparing each held gun's magazine with the frame before.
 */
#include "playtest/WeaponTallies.h"

#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "playtest/Driver.h"

namespace playtest {

void HoldShotsTally::Frame(Driver& driver) {
    for (game::HoldWeaponController* hand : driver.FindAll<game::HoldWeaponController>()) {
        game::RangedWeaponDevice* gun = hand->Gun().Get();
        if (!gun) continue;
        const int rounds = gun->CheckAmmoCounter();
        const auto [known, added] = _rounds.try_emplace(gun, rounds);
        // From 30 to 27 adds 3; a rise only sets the new base, as does a gun's first sighting.
        if (!added && rounds < known->second) _shots += known->second - rounds;
        known->second = rounds;
    }
}

}  // namespace playtest
