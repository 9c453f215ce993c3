/*
 * Ties the developer tools' classes to string names. Each Describe function lists the fields and
 * operations that its class exposes by name, and the registration function then enters the classes
 * themselves, each with its base class. The strings are separate from the C++ identifiers, so
 * renaming a member here leaves its published name as it was.
 */
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "game/Registration.h"
#include "game/flow/devtools/CheatMenu.h"
#include "game/flow/devtools/DesktopPlayerController.h"
#include "game/flow/devtools/Force.h"
#include "game/flow/devtools/FpsCounter.h"
#include "game/flow/devtools/SetTimeScale.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/levels/LoadingManager.h"

namespace game {

void CheatMenu::Describe(engine::Fields<CheatMenu>& fields) {
    // Construct is handed over as the injection step, apart from the named field and operation.
    fields.Field("_field", &CheatMenu::_field).Inject(&CheatMenu::Construct);
    fields.Operation("LoadLevel", &CheatMenu::LoadLevel);
}

void SetTimeScale::Describe(engine::Fields<SetTimeScale>& fields) {
    fields.Operation("Set", &SetTimeScale::Set).Operation("ResetTime", &SetTimeScale::ResetTime);
}

// Only the range is exposed; OnFrame rebuilds the sample buffer itself whenever its size differs
// from frameRange.
void FpsCounter::Describe(engine::Fields<FpsCounter>& fields) { fields.Field("frameRange", &FpsCounter::frameRange); }

// The counter reference is left out because OnFirstFrame looks it up on the display's own object.
void FpsDisplay::Describe(engine::Fields<FpsDisplay>& fields) { fields.Field("_fpsText", &FpsDisplay::_fpsText); }

void Force::Describe(engine::Fields<Force>& fields) {
    // The start poses are not listed, since OnFirstFrame records them from the bodies in this
    // list.
    fields.Field("_addForceObjects", &Force::_addForceObjects)
        .Field("_force", &Force::_force)
        .Field("_torque", &Force::_torque)
        .Field("_record", &Force::_record);
    fields.Operation("ResetIt", &Force::ResetIt)
        .Operation("AddForceObject", &Force::AddForceObject)
        .Operation("FindRigidbodies", &Force::FindRigidbodies);
}

namespace gameplay::units {
void PlayerController::Describe(engine::Fields<PlayerController>& fields) {
    fields.Field("_attributable", &PlayerController::_attributable);
}
}  // namespace gameplay::units

void RegisterDevToolsClasses(engine::ClassRegistry& registry) {
    // The tools of the developer scene sit outside the game's own spaces: the panel, time scale, frame counter and
    // force tool under their bare names.
    engine::Register<CheatMenu, engine::Component>(registry, "CheatMenu");
    engine::Register<SetTimeScale, engine::Component>(registry, "SetTimeScale");
    engine::Register<FpsCounter, engine::Component>(registry, "FpsCounter");
    engine::Register<FpsDisplay, engine::Component>(registry, "FpsDisplay");
    engine::Register<Record, engine::Component>(registry, "Record");
    engine::Register<Force, engine::Component>(registry, "Force");
    // From here the names carry a dotted prefix that differs from the C++ namespace,
    // game::gameplay::units.
    engine::Register<gameplay::units::Unit, AttributableComponent>(registry, "Implementations.Gameplay.Units.Unit");
    engine::Register<gameplay::units::UnitController, engine::Component>(
        registry, "Implementations.Gameplay.Units.UnitController");
    // The base here is UnitController rather than Component.
    engine::Register<gameplay::units::PlayerController, gameplay::units::UnitController>(
        registry, "Implementations.Gameplay.Units.PlayerController");
}

}  // namespace game
