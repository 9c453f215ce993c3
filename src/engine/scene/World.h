#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/scene/Flow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace engine {

class ClassRegistry;

// The frame's phases, in order. Systems (physics, agents, animators, the camera rig, drawing) hook into them.
enum class FramePhase {
    Input,      // 1. device events become input actions
    Physics,    // 2. once per physics step: simulate, deliver contacts (step waiters resume after it)
    Tweens,     // 4. after flows and routines
    Animation,  // 5. agents, animators, particles, sound
    CameraRig,  // 6. after OnLateFrame
    Draw,       // 7. after destroyed objects are freed
};

class ISystem {
public:
    virtual ~ISystem() = default;
    // For FramePhase::Physics, deltaSeconds is the physics step; otherwise the scaled frame time.
    virtual void Update(float deltaSeconds) = 0;
};

// Owns a set of scenes and their objects and runs the frame loop over them. There is one world per game (and per
// test); flows find the world of their thread through it.
class World {
public:
    explicit World(ClassRegistry& registry, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that runs on this thread.
    static World& Current();
    static bool HasCurrent();

    ClassRegistry& Registry() const { return _registry; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }
    FlowScheduler& Flows() { return _flows; }

    // Scenes. The persistent scene holds the objects kept across loads.
    Scene& CreateScene(std::string path);
    Scene* ActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene& scene);
    Scene& PersistentScene() { return *_persistent; }
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(std::string_view path) const;
    // Disables everything in the scene, then destroys it.
    void UnloadScene(Scene& scene);
    // Moves a root object (and its children) to the persistent scene.
    void KeepAcrossLoads(SceneObject& object);

    // A new active object. Without a parent it joins `scene`, or the active scene when that is null.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    std::size_t LiveObjects() const;
    // The first active object with this tag ("MainCamera" marks the main camera), or null.
    SceneObject* FindWithTag(std::string_view tag) const;

    // While deferred, objects that become active wait to wake until the outermost EndDeferredWake. A scene loader
    // uses it so that a loaded scene is injected (through the scene-built hook) before any of its objects wakes.
    void BeginDeferredWake();
    void EndDeferredWake();
    void SetSceneBuiltHook(std::function<void(Scene&)> hook) { _sceneBuiltHook = std::move(hook); }
    // Calls the hook, then raises SceneBuilt.
    void RaiseSceneBuilt(Scene& scene);
    // Raised for a built scene after the hook, still before its objects wake: engine modules that take a loaded
    // scene in (the navigation bakes its static geometry) subscribe here.
    Event<Scene&>& SceneBuilt() { return _sceneBuilt; }

    // Engine modules (physics, the renderer, the camera rig) register their per-world service here, so that their
    // components can find it. The world does not own it; the module removes it before it goes.
    template <class S>
    void SetService(S* service) {
        if (service)
            _services[typeid(S)] = service;
        else
            _services.erase(typeid(S));
    }
    template <class S>
    S* FindService() const {
        auto it = _services.find(typeid(S));
        return it == _services.end() ? nullptr : static_cast<S*>(it->second);
    }

    void AddSystem(FramePhase phase, ISystem& system);
    void RemoveSystem(ISystem& system);

    // One frame of `deltaSeconds` real seconds (the host clamps stalls to 0.1 s; tests pass 1/60 s).
    void Frame(float deltaSeconds);
    std::int64_t PhysicsStepsRun() const { return _physicsSteps; }
    // Bumped whenever a transform of this world changes (once per change, however many children it carries), so
    // that a system that follows transforms can skip its walk over them when nothing moved since its last one.
    std::uint64_t TransformChanges() const { return _transformChanges; }
    // Bumped whenever an object changes parent, a component is added or an object or component is destroyed (from
    // 1), so that what is derived from the hierarchy alone can be kept until it changes.
    std::uint64_t HierarchyChanges() const { return _hierarchyChanges; }

    // Application notifications, forwarded to every enabled component.
    void RaisePause(bool paused);
    void RaiseQuit();
    // Calls OnParticleSystemStopped of every enabled component of the object (its particle system has stopped).
    void RaiseParticleSystemStopped(SceneObject& object);
    // Asks the frame loop to stop; a non-zero code (a start that cannot go on) becomes the program's exit code.
    void RequestQuit(int exitCode = 0) {
        _quitRequested = true;
        if (exitCode != 0) _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

    // Engine internals used by scene objects, transforms and components.
    void OnActivated(Component& component);
    void OnDeactivated(Component& component);
    void NoteTransformChange() { ++_transformChanges; }
    void NoteHierarchyChange() { ++_hierarchyChanges; }
    void RefreshActivity(SceneObject& object);
    void MoveToScene(SceneObject& object, Scene& scene);
    // Frees the memory of what was destroyed and ends the flows of destroyed owners.
    void FreeDestroyed();

private:
    struct Impl;
    friend class SceneObject;
    friend class Component;

    ClassRegistry& _registry;
    Time _time;
    Screen _screen;
    Random _random;
    FlowScheduler _flows;
    std::unique_ptr<Impl> _impl;
    Scene* _activeScene = nullptr;
    Scene* _persistent = nullptr;
    std::function<void(Scene&)> _sceneBuiltHook;
    Event<Scene&> _sceneBuilt;
    std::unordered_map<std::type_index, void*> _services;
    std::int64_t _physicsSteps = 0;
    std::uint64_t _transformChanges = 0;
    std::uint64_t _hierarchyChanges = 1;
    bool _quitRequested = false;
    int _exitCode = 0;
    World* _previous = nullptr;
};

}  // namespace engine
