/*
 * Switches its target on when enabled and schedules switching it off again after a delay.
 */
#include "game/combat/weapons/BriefShow.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void BriefShow::Describe(engine::Fields<BriefShow>& fields) {
    fields.Field("_target", &BriefShow::_target);
    fields.Field("_seconds", &BriefShow::_seconds);
}

void BriefShow::OnEnable() {
    if (!_target) return;
    _target->Object().SetActive(true);
    HideLater(_enablings);
}

engine::Task<> BriefShow::HideLater(std::uint64_t enabling) {
    // Seconds become whole milliseconds, with any fraction cut off: 0.25 gives 250.
    co_await engine::Delay(static_cast<int>(_seconds * 1000.0f));
    if (enabling == _enablings && _target) _target->Object().SetActive(false);
}

}  // namespace game
