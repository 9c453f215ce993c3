#pragma once

#include "engine/base/Ref.h"
#include "game/ui/framework/AbstractScreen.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// The tutorial level's hints over the HUD, shown on layer 5 by the tutorial: one for moving, one for aiming. Both
// start hidden; the tutorial switches them.
class TutorialScreen : public AbstractScreen {
public:
    static void Describe(engine::Fields<TutorialScreen>& fields);

    void TutorMotion(bool tutor);
    void TutorAim(bool tutor);

    const engine::Ref<engine::SceneObject>& MotionHint() const { return _turorMotion; }
    const engine::Ref<engine::SceneObject>& AimHint() const { return _turorAim; }

private:
    engine::Ref<engine::SceneObject> _turorMotion;
    engine::Ref<engine::SceneObject> _turorAim;
};

}  // namespace game
