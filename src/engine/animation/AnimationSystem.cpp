/*
 * Runs a world's animations each frame from two lists, poses before constraints. Components enter
 * a list through Add() and have their entry emptied by Remove(); the vacated places are taken out
 * at the end of that list's run. An exception from one animation is logged and the others still
 * run. The system registers itself as the world's service while it exists, which is how Of() finds
 * it.
 */
#include "engine/animation/AnimationSystem.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : _world(world) {
    if (_world.FindService<AnimationSystem>()) throw std::logic_error("this world has an animation system already");
    _world.SetService(this);
    _world.AddSystem(FramePhase::Animation, *this);
}

AnimationSystem::~AnimationSystem() {
    _world.RemoveSystem(*this);
    _world.SetService<AnimationSystem>(nullptr);
}

AnimationSystem& AnimationSystem::Of(World& world) {
    AnimationSystem* system = world.FindService<AnimationSystem>();
    if (!system) throw std::logic_error("this world has no animation system");
    return *system;
}

void AnimationSystem::Add(Pass pass, Component& component, IAnimated& animated) {
    // Leaves a component at most one entry across both lists; joining again puts it last.
    Remove(component);
    (pass == Pass::Pose ? _poses : _constraints).push_back({Ref<Component>(component), &animated});
}

void AnimationSystem::Remove(Component& component) {
    // Entries are emptied, not erased, so that a pass in progress keeps its places.
    for (auto* list : {&_poses, &_constraints})
        for (Entry& e : *list)
            if (e.animated && e.component.Get() == &component) e = Entry{};
}

// Emptied entries can still be in the lists, so their sizes would count too many.
std::size_t AnimationSystem::Count() const {
    std::size_t n = 0;
    for (const auto* list : {&_poses, &_constraints})
        for (const Entry& e : *list)
            if (e.animated && e.component) ++n;
    return n;
}

void AnimationSystem::Run(std::vector<Entry>& entries, float deltaSeconds) {
    // Those that join during the pass start next frame.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out: an animation may enable another and so grow the list.
        IAnimated* animated = entries[i].animated;
        Component* component = entries[i].component.Get();
        if (!animated || !component) continue;
        try {
            animated->Animate(deltaSeconds);
        } catch (const std::exception& error) {
            Log::Error("error in the animation of '{}': {}", component->Object().Name(), error.what());
        }
    }
    // The pass holds no index any more, so places can close up; the order of the rest is kept.
    std::erase_if(entries, [](const Entry& e) { return !e.animated || !e.component; });
}

void AnimationSystem::Update(float deltaSeconds) {
    Run(_poses, deltaSeconds);
    Run(_constraints, deltaSeconds);
}

}  // namespace engine
