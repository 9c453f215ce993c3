/*
 * Switches a target object on at each enabling and starts a timed flow that switches it off,
 * unless a disabling has moved the shared counter on meanwhile.
 */
#include "game/combat/weapons/MomentaryShow.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MomentaryShow::Describe(engine::Fields<MomentaryShow>& fields) {
    fields.Field("_target", &MomentaryShow::_target);
    fields.Field("_seconds", &MomentaryShow::_seconds);
}

void MomentaryShow::OnEnable() {
    if (!_target) return;
    _target->Object().SetActive(true);
    HideLater(_enablings);
}

engine::Task<> MomentaryShow::HideLater(std::uint64_t enabling) {
    // The delay takes whole milliseconds: 0.05 s becomes 50.
    co_await engine::Delay(static_cast<int>(_seconds * 1000.0f));
    if (enabling == _enablings && _target) _target->Object().SetActive(false);
}

}  // namespace game
