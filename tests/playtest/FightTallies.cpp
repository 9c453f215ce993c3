#include "playtest/FightTallies.h"

#include "game/ui/hud/TargetPointer.h"
#include "playtest/Driver.h"

namespace playtest {

void PointerTally::Frame(Driver& driver) {
    for (const game::TargetPointer* pointer : driver.FindAll<game::TargetPointer>()) {
        const engine::Ref<engine::SceneObject>& marker = pointer->Marker();
        if (marker && marker->ActiveInHierarchy()) {
            ++_frames;
            return;
        }
    }
}

}  // namespace playtest
