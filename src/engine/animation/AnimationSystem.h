#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

// Something the animation phase advances each frame.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    virtual void Animate(float deltaSeconds) = 0;
};

// The animation phase of one world (FramePhase::Animation): first every enabled animator and clip player writes its
// pose, then every constraint adjusts what they wrote. Each runs in the order in which it was enabled. The engine
// makes one per world; components find it as the world's service and join it while they are enabled.
class AnimationSystem final : public ISystem {
public:
    enum class Pass { Pose, Constraint };

    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The world's animation system; throws when the world has none.
    static AnimationSystem& Of(World& world);

    void Add(Pass pass, Component& component, IAnimated& animated);
    void Remove(Component& component);
    std::size_t Count() const;

    void Update(float deltaSeconds) override;

private:
    struct Entry {
        Ref<Component> component;
        IAnimated* animated = nullptr;
    };
    void Run(std::vector<Entry>& entries, float deltaSeconds);

    World& _world;
    std::vector<Entry> _poses;
    std::vector<Entry> _constraints;
};

}  // namespace engine
