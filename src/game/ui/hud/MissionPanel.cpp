/*
 * Writes the banner's text and drives its animator with an opening trigger and a delayed closing
 * one.
 */
#include "game/ui/hud/MissionPanel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Text.h"

namespace game {

void MissionPanel::Describe(engine::Fields<MissionPanel>& fields) {
    fields.Field("_missionText", &MissionPanel::_missionText).Field("_animator", &MissionPanel::_animator);
}

void MissionPanel::SetMissionText(const std::string& missionText) {
    _missionText->SetText(missionText);
    if (!_animator) return;
    _animator->SetTrigger(OpenTrigger);
    CloseLater();
}

// A routine: it ends with the showing of the screen.
engine::Routine MissionPanel::CloseLater() {
    co_await engine::Delay(ShownMilliseconds);
    // Tested again, because the check in SetMissionText was made three seconds earlier.
    if (_animator) _animator->SetTrigger(CloseTrigger);
}

}  // namespace game
