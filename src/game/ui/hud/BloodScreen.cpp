/*
 * Publishes two operations by name: one sets the hide trigger if the screen has an animator, the
 * other deactivates the object without taking it out of its container.
 */
#include "game/ui/hud/BloodScreen.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void BloodScreen::Describe(engine::Fields<BloodScreen>& fields) {
    fields.Operation("HideAnimation", &BloodScreen::HideAnimation);
    fields.Operation("Disable", &BloodScreen::Disable);
}

void BloodScreen::HideAnimation() {
    if (ScreenAnimator()) ScreenAnimator()->SetTrigger(HideTrigger);
}

void BloodScreen::Disable() { Object().SetActive(false); }

}  // namespace game
