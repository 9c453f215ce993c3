#pragma once

#include "engine/base/Ref.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Builds the authored root scope on its first frame. A scope that cannot be built leaves the game without its
// managers: that is logged as one error line and the program is asked to quit with a failure.
class BootstrapController : public engine::Component {
public:
    static void Describe(engine::Fields<BootstrapController>& fields);

    void SetGameScope(engine::Ref<engine::LifetimeScope> scope) { _gameScope = std::move(scope); }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::LifetimeScope> _gameScope;
};

}  // namespace game
