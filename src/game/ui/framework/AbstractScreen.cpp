/*
 * Turns display and hide requests into animator triggers; the OnDisplay and OnHide events come
 * later, from the operations that the clips call at their ends.
 */
#include "game/ui/framework/AbstractScreen.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace game {

void AbstractScreen::Describe(engine::Fields<AbstractScreen>& fields) {
    fields.Field("_animator", &AbstractScreen::_animator);
    fields.Field("_displayAnimationKey", &AbstractScreen::_displayAnimationKey);
    fields.Field("_hideAnimationKey", &AbstractScreen::_hideAnimationKey);
    fields.Operation("Display", &AbstractScreen::Display);
    fields.Operation("Hide", &AbstractScreen::Hide);
    fields.Operation("OnDisplayAnimationEnded", &AbstractScreen::OnDisplayAnimationEnded);
    fields.Operation("OnHideAnimationEnded", &AbstractScreen::OnHideAnimationEnded);
}

void AbstractScreen::Display() {
    // Without an animator no trigger is set, so this call leads to no clip and no OnDisplay.
    if (_animator) _animator->SetTrigger(_displayAnimationKey);
}

void AbstractScreen::Hide() {
    if (_animator) _animator->SetTrigger(_hideAnimationKey);
}

}  // namespace game
