#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/combat/units/AnimationBehaviour.h"

namespace engine {
template <class T>
class Fields;
class Resolver;
}  // namespace engine

namespace game {

// Drives one authored animator: sets its parameters by name and re-raises, by id, the four events of the animator's
// AnimationBehaviours. Base of the unit and player animation drivers.
class AnimationsController : public engine::Component {
public:
    static void Describe(engine::Fields<AnimationsController>& fields);

    // The injected method: injects each of the animator's AnimationBehaviours, in the animator's order, and
    // subscribes to its events. Called once; the subscriptions are never undone.
    void Construct(engine::Resolver& resolver);

    void SetTrigger(std::string_view name);
    void SetValue(std::string_view name, bool value);
    void SetValue(std::string_view name, int value);
    void SetValue(std::string_view name, float value);

    const engine::Ref<engine::Animator>& GetAnimator() const { return _animator; }
    // For drivers put together in code rather than from authored data; takes effect at the next Construct.
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    const std::vector<std::shared_ptr<AnimationBehaviour>>& Behaviours() const { return _animationsBehaviours; }

    // The behaviours' events with their ids, without the layer.
    engine::Event<const std::string&> OnAnimationStartEnter;
    engine::Event<const std::string&> OnAnimationFinishEnter;
    engine::Event<const std::string&> OnAnimationStartExit;
    engine::Event<const std::string&> OnAnimationFinishExit;

protected:
    // The authored animator; an unset or destroyed one is an authoring error.
    engine::Animator& Animator() const;

private:
    void StartEnter(const std::string& id, int layer);
    void FinishEnter(const std::string& id, int layer);
    void StartExit(const std::string& id, int layer);
    void FinishExit(const std::string& id, int layer);

    engine::Ref<engine::Animator> _animator;
    std::vector<std::shared_ptr<AnimationBehaviour>> _animationsBehaviours;
};

}  // namespace game
