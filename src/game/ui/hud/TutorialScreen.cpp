/*
 * Switches the tutorial's moving and aiming hints independently, each through a named operation
 * that takes the wanted state; neither method tests its reference, so a hint must be set before
 * its operation runs.
 */
#include "game/ui/hud/TutorialScreen.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void TutorialScreen::Describe(engine::Fields<TutorialScreen>& fields) {
    fields.Field("_turorMotion", &TutorialScreen::_turorMotion).Field("_turorAim", &TutorialScreen::_turorAim);
    fields.Operation("TutorMotion", &TutorialScreen::TutorMotion);
    fields.Operation("TutorAim", &TutorialScreen::TutorAim);
}

void TutorialScreen::TutorMotion(bool tutor) { _turorMotion->SetActive(tutor); }

void TutorialScreen::TutorAim(bool tutor) { _turorAim->SetActive(tutor); }

}  // namespace game
