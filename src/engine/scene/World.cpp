/*
 * Owns the scenes and objects, runs the components' lifecycle and advances the game one frame at a
 * time. RefreshActivity carries an activity change down the tree and calls OnActivated or
 * OnDeactivated, which keep the per-frame lists that Frame walks. Destroying marks and unlinks at
 * once, but memory is kept until FreeDestroyed near the end of the frame, so pointers held by
 * running loops stay valid. Callbacks may create, destroy or reparent objects while a loop runs,
 * which is why many loops here use indices, copies or nulled entries.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Type.h"

namespace engine {

namespace {
// The world that Current() returns on this thread; each world remembers the one before it and
// restores it when destroyed.
thread_local World* currentWorld = nullptr;

std::string Describe(const Component& c) {
    const std::string type = c.Type() ? c.Type()->Name() : std::string(typeid(c).name());
    return type + " on '" + c.Object().Name() + "'";
}

// Calls one lifecycle operation; an error ends that call with one log line and the game goes on.
template <class F>
void Guarded(const Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("error in {} of {}: {}", what, Describe(c), e.what());
    } catch (...) {
        Log::Error("error in {} of {}: unknown exception", what, Describe(c));
    }
}
}  // namespace

// Destroyed things pass through the destroyed and unloaded lists before they are freed; the lists
// of plain component pointers own nothing.
struct World::Impl {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
    std::vector<std::unique_ptr<Component>> destroyedComponents;
    std::vector<std::unique_ptr<Scene>> unloadedScenes;
    // Per-frame lists; entries are nulled when a component leaves them and compacted after each pass.
    std::vector<Component*> firstFrame;
    std::vector<Component*> frame;
    std::vector<Component*> lateFrame;
    // Components whose wake waits for the end of the outermost deferred batch, in order of
    // activation.
    std::vector<Component*> deferredWake;
    int deferDepth = 0;
    bool anyDestroyed = false;
    std::array<std::vector<ISystem*>, 6> systems;
    // Scaled seconds that no physics step has used up yet.
    double physicsAccumulator = 0;

    // Nulls instead of erasing, so that a pass running over the list by index keeps its place.
    static void Remove(std::vector<Component*>& list, Component* c) {
        for (auto& entry : list)
            if (entry == c) entry = nullptr;
    }
    static void Compact(std::vector<Component*>& list) { std::erase(list, nullptr); }
};

World::World(ClassRegistry& registry, std::uint64_t seed)
    : _registry(registry), _random(seed), _impl(std::make_unique<Impl>()), _previous(currentWorld) {
    currentWorld = this;
    _persistent = &CreateScene("<persistent>");
    _persistent->_persistent = true;
    _activeScene = nullptr;
}

World::~World() {
    // Destructors that ask for Current() must get this world, even if another was made since.
    currentWorld = this;
    _flows.CancelAll();
    // Destroy what is left without calling into components that may depend on each other's order. Everything is
    // marked gone first, so that references held by what is freed later (a container's dispose steps) test false.
    for (auto& o : _impl->objects) {
        for (auto& c : o->_components) {
            c->_destroyed = true;
            c->MarkDestroyed();
        }
        o->_destroyed = true;
        o->MarkDestroyed();
    }
    _impl->objects.clear();
    _impl->destroyedObjects.clear();
    _impl->destroyedComponents.clear();
    currentWorld = _previous;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no world runs on this thread");
    return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

Scene& World::CreateScene(std::string path) {
    auto scene = std::make_unique<Scene>();
    scene->_path = std::move(path);
    scene->SetName(scene->_path);
    Scene& ref = *scene;
    _impl->scenes.push_back(std::move(scene));
    // When no scene is active, a new ordinary one becomes so by itself; the size check leaves out
    // the persistent scene, which is flagged only after its creation.
    if (!_activeScene && !ref._persistent && _impl->scenes.size() > 1) _activeScene = &ref;
    return ref;
}

void World::SetActiveScene(Scene& scene) {
    if (scene.IsLoaded() && !scene._persistent) _activeScene = &scene;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> result;
    for (auto& s : _impl->scenes)
        if (s->IsLoaded() && !s->_persistent) result.push_back(s.get());
    return result;
}

// Unlike Scenes(), this also finds the persistent scene by its path.
Scene* World::FindScene(std::string_view path) const {
    for (auto& s : _impl->scenes)
        if (s->IsLoaded() && s->_path == path) return s.get();
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    if (!scene.IsLoaded() || scene._persistent) return;
    // A copy, because Destroy erases each root from the scene's own list.
    const std::vector<SceneObject*> roots = scene._roots;
    // Everything in the scene is disabled before anything is destroyed.
    BeginDeferredWake();
    // Objects that OnDisable callbacks activate meanwhile are queued, and those inactive again by
    // the end are skipped.
    for (SceneObject* root : roots)
        if (root->IsAlive() && root->_activeSelf) {
            root->_activeSelf = false;
            RefreshActivity(*root);
        }
    EndDeferredWake();
    for (SceneObject* root : roots)
        if (root->IsAlive()) Destroy(*root);
    scene._loaded = false;
    scene.MarkDestroyed();
    if (_activeScene == &scene) {
        // The loop runs to the end, so the latest created of the remaining scenes becomes active.
        _activeScene = nullptr;
        for (auto& s : _impl->scenes)
            if (s->IsLoaded() && !s->_persistent) _activeScene = s.get();
    }
    auto it = std::find_if(_impl->scenes.begin(), _impl->scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it != _impl->scenes.end()) {
        // Kept until FreeDestroyed, since the destroyed objects still point to their scene.
        _impl->unloadedScenes.push_back(std::move(*it));
        _impl->scenes.erase(it);
    }
}

// Detaches first, so the object is listed among its scene's roots before it moves to the
// persistent ones.
void World::KeepAcrossLoads(SceneObject& object) {
    Transform& t = object.GetTransform();
    if (t.Parent()) t.SetParent(nullptr, true);
    std::erase(object._scene->_roots, &object);
    _persistent->_roots.push_back(&object);
    MoveToScene(object, *_persistent);
}

// Changes the scene pointers of the subtree; the root lists are left to the caller.
void World::MoveToScene(SceneObject& object, Scene& scene) {
    object._scene = &scene;
    for (Transform* child : object.GetTransform().Children()) MoveToScene(child->Object(), scene);
}

SceneObject& World::CreateObject(std::string name, Transform* parent, Scene* scene) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject& o = *object;
    o._world = this;
    o.SetName(std::move(name));
    if (parent) {
        o._scene = &parent->Object().GetScene();
    } else {
        // With no scene given or active, an untitled one is made, which also becomes active, so
        // the next such root lands there too.
        o._scene = scene ? scene : _activeScene;
        if (!o._scene) o._scene = &CreateScene("<untitled>");
    }
    _impl->objects.push_back(std::move(object));
    // Added first, so the transform is component 0 and wakes before the others.
    auto transform = std::make_unique<Transform>();
    Transform& t = *transform;
    o._transform = &t;
    t._object = &o;
    t._type = _registry.Find(typeid(Transform));
    o._components.push_back(std::move(transform));
    if (parent) {
        t._parent = parent;
        parent->_children.push_back(&t);
    } else {
        o._scene->_roots.push_back(&o);
    }
    RefreshActivity(o);
    return o;
}

void World::RefreshActivity(SceneObject& object) {
    if (object._destroyed) return;
    Transform* parent = object.GetTransform().Parent();
    const bool active = object._activeSelf && (!parent || parent->Object()._activeInHierarchy);
    if (active == object._activeInHierarchy) {
        if (!active) return;
        // Still active: only children whose own state changed matter, handled by their own refresh.
        return;
    }
    object._activeInHierarchy = active;
    if (active) {
        // By index, as a callback may add components; one reached twice is harmless, because
        // OnActivated tests its flags.
        for (std::size_t i = 0; i < object._components.size(); ++i) OnActivated(*object._components[i]);
        const auto children = object.GetTransform().Children();
        for (Transform* child : children) RefreshActivity(child->Object());
    } else {
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            OnDeactivated(c);
            // Also reaches components that were already disabled, for which OnDeactivated returns
            // early.
            c.StopAllRoutines();
        }
        // A copy, because OnDisable may move or destroy children while the loop runs.
        const auto children = object.GetTransform().Children();
        for (Transform* child : children) RefreshActivity(child->Object());
    }
}

// Brings a component up in steps: OnWake once in its life, OnEnable on each activation while
// enabled, then entry into the per-frame lists. Flags are set before the callback, so a nested
// call does not repeat it.
void World::OnActivated(Component& c) {
    if (c._destroyed || !c._object->_activeInHierarchy) return;
    if (_impl->deferDepth > 0) {
        if (std::find(_impl->deferredWake.begin(), _impl->deferredWake.end(), &c) == _impl->deferredWake.end())
            _impl->deferredWake.push_back(&c);
        return;
    }
    if (!c._woken) {
        c._woken = true;
        Guarded(c, "OnWake", [&] { c.OnWake(); });
        // OnWake may have destroyed the component or deactivated its object.
        if (c._destroyed || !c._object->_activeInHierarchy) return;
    }
    if (!c._enabled || c._isEnabledNow) return;
    c._isEnabledNow = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c._isEnabledNow) return;
    // OnFirstFrame is due once; a component disabled and enabled again while waiting is not queued
    // twice.
    if (!c._firstFramePending && !c._startedFirstFrame) {
        c._firstFramePending = true;
        _impl->firstFrame.push_back(&c);
    }
    if (c._wantsFrame) _impl->frame.push_back(&c);
    if (c._wantsLateFrame) _impl->lateFrame.push_back(&c);
}

void World::OnDeactivated(Component& c) {
    // A component disabled while its wake is deferred still wakes when the batch ends (OnWake does not depend on
    // the component's own flag); one whose object went inactive is skipped there.
    if (!c._isEnabledNow) return;
    c._isEnabledNow = false;
    Impl::Remove(_impl->frame, &c);
    Impl::Remove(_impl->lateFrame, &c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::BeginDeferredWake() { ++_impl->deferDepth; }

void World::EndDeferredWake() {
    if (_impl->deferDepth == 0) throw std::logic_error("EndDeferredWake without BeginDeferredWake");
    if (--_impl->deferDepth > 0) return;
    // Components woken here may activate further objects, which then wake at once.
    auto pending = std::move(_impl->deferredWake);
    _impl->deferredWake.clear();
    // OnActivated checks again, so what was destroyed or deactivated during the batch does not
    // wake.
    for (Component* c : pending)
        if (c) OnActivated(*c);
}

void World::RaiseSceneBuilt(Scene& scene) {
    if (_sceneBuiltHook) _sceneBuiltHook(scene);
    _sceneBuilt.Raise(scene);
}

void World::Destroy(SceneObject& object) {
    if (object._destroyed) return;
    // Disable first (children with it), then OnDestroy, then cut it out of the hierarchy.
    if (object._activeInHierarchy) {
        object._activeSelf = false;
        RefreshActivity(object);
    }
    const auto children = object.GetTransform().Children();
    // Children go first, so their OnDestroy runs before that of their parent.
    for (Transform* child : children) Destroy(child->Object());
    // From here Attach throws, so the component list cannot grow under the loop below.
    object._destroyed = true;
    NoteHierarchyChange();
    for (auto& c : object._components) {
        if (c->_destroyed) continue;
        c->_destroyed = true;
        // A component that never woke gets no OnDestroy.
        if (c->_woken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        c->StopAllRoutines();
        c->MarkDestroyed();
        Impl::Remove(_impl->firstFrame, c.get());
    }
    Transform& t = object.GetTransform();
    if (t._parent)
        std::erase(t._parent->_children, &t);
    else
        std::erase(object._scene->_roots, &object);
    t._parent = nullptr;
    object.MarkDestroyed();
    _impl->anyDestroyed = true;
}

void World::Destroy(Component& component) {
    if (component._destroyed) return;
    // An object cannot exist without its transform, so destroying that destroys the whole object.
    if (&component == component._object->_transform) {
        Destroy(*component._object);
        return;
    }
    OnDeactivated(component);
    component._destroyed = true;
    NoteHierarchyChange();
    if (component._woken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.MarkDestroyed();
    Impl::Remove(_impl->firstFrame, &component);
    _impl->anyDestroyed = true;
}

std::size_t World::LiveObjects() const {
    std::size_t n = 0;
    for (auto& o : _impl->objects)
        if (!o->_destroyed) ++n;
    return n;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : _impl->objects)
        if (!o->_destroyed && o->_activeInHierarchy && o->_tag == tag) return o.get();
    return nullptr;
}

void World::AddSystem(FramePhase phase, ISystem& system) {
    _impl->systems[static_cast<std::size_t>(phase)].push_back(&system);
}

void World::RemoveSystem(ISystem& system) {
    for (auto& list : _impl->systems) std::erase(list, &system);
}

void World::FreeDestroyed() {
    if (!_impl->anyDestroyed) return;
    _impl->anyDestroyed = false;
    // Flows are swept while their destroyed owners are still in memory.
    _flows.SweepDestroyedOwners();
    auto& objects = _impl->objects;
    for (auto& o : objects) {
        if (o->_destroyed) {
            _impl->destroyedObjects.push_back(std::move(o));
            continue;
        }
        auto& comps = o->_components;
        for (auto& c : comps)
            if (c->_destroyed) _impl->destroyedComponents.push_back(std::move(c));
        std::erase(comps, nullptr);
    }
    std::erase(objects, nullptr);
    // The lists must drop their pointers before the memory behind them goes.
    for (auto* list : {&_impl->frame, &_impl->lateFrame, &_impl->firstFrame, &_impl->deferredWake})
        for (auto& entry : *list)
            if (entry && entry->_destroyed) entry = nullptr;
    _impl->destroyedComponents.clear();
    _impl->destroyedObjects.clear();
    // Scenes go last, after the objects that point to them.
    _impl->unloadedScenes.clear();
}

void World::Frame(float deltaSeconds) {
    World* previous = currentWorld;
    currentWorld = this;
    Impl& impl = *_impl;
    auto runSystems = [&](FramePhase phase, float dt) {
        // Walks a copy, so Update may add or remove systems; a removed one may still be called in
        // this pass and must live until it ends.
        for (ISystem* s : std::vector<ISystem*>(impl.systems[static_cast<std::size_t>(phase)])) {
            try {
                s->Update(dt);
            } catch (const std::exception& e) {
                Log::Error("error in a frame system: {}", e.what());
            }
        }
    };

    _time.unscaledDeltaTime = deltaSeconds;
    _time.unscaledTime += deltaSeconds;
    // With a time scale of 0.5 a frame of 0.1 s advances game time by 0.05 s.
    _time.deltaTime = deltaSeconds * _time.timeScale;
    _time.time += _time.deltaTime;
    _flows.SetNow(_time.Milliseconds());

    // 1. Input.
    runSystems(FramePhase::Input, _time.deltaTime);

    // 2. Physics steps. A time scale of 0 pauses them; a non-positive step never runs.
    if (_time.timeScale > 0 && _time.fixedDeltaTime > 0) {
        impl.physicsAccumulator += _time.deltaTime;
        int steps = 0;
        const double step = _time.fixedDeltaTime;
        // With steps of 0.02 s a frame of 0.05 s runs two and carries 0.01 s over. The tolerance
        // accepts a step that rounding left just short.
        while (impl.physicsAccumulator + 1e-7 >= step && steps < 10) {
            impl.physicsAccumulator -= step;
            runSystems(FramePhase::Physics, _time.fixedDeltaTime);
            _flows.RunPhysicsStep();
            ++_physicsSteps;
            ++steps;
        }
        // After a long frame the rest is dropped: 0.5 s runs ten steps of 0.02 s and discards 0.3
        // s, so physics does not fall ever further behind.
        if (steps == 10) impl.physicsAccumulator = 0;
    }

    // 3. First frames of new components, then OnFrame.
    {
        // Taking the list away makes components first enabled by these callbacks wait for the next
        // frame.
        auto pending = std::move(impl.firstFrame);
        impl.firstFrame.clear();
        for (Component*& c : pending) {
            if (!c || c->_destroyed) continue;
            // Cleared even when the component is disabled, so that its next enabling queues it
            // again.
            c->_firstFramePending = false;
            if (!c->_isEnabledNow) continue;
            c->_startedFirstFrame = true;
            Guarded(*c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
        }
        // The count is fixed here; components that OnFrame enables are appended past it and run
        // from the next frame.
        const std::size_t count = impl.frame.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = impl.frame[i];
            if (!c || !c->_isEnabledNow || !c->_startedFirstFrame) continue;
            Guarded(*c, "OnFrame", [&] { c->OnFrame(); });
            if (!c->_wantsFrame) impl.frame[i] = nullptr;
        }
        Impl::Compact(impl.frame);
    }

    // 4. Flows and routines, then tweens.
    _flows.RunFlowPhase(_time.Milliseconds());
    runSystems(FramePhase::Tweens, _time.deltaTime);

    // 5. Agents, animators, particles, sound.
    runSystems(FramePhase::Animation, _time.deltaTime);

    // 6. OnLateFrame, then the camera rig.
    {
        const std::size_t count = impl.lateFrame.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = impl.lateFrame[i];
            if (!c || !c->_isEnabledNow || !c->_startedFirstFrame) continue;
            Guarded(*c, "OnLateFrame", [&] { c->OnLateFrame(); });
            if (!c->_wantsLateFrame) impl.lateFrame[i] = nullptr;
        }
        Impl::Compact(impl.lateFrame);
    }
    runSystems(FramePhase::CameraRig, _time.deltaTime);

    // 7. Free what was destroyed, then draw.
    FreeDestroyed();
    runSystems(FramePhase::Draw, _time.deltaTime);
    // Raised last, so callbacks of the first frame see 0.
    ++_time.frameCount;
    // Restores the caller's world when frames of several worlds interleave.
    currentWorld = previous ? previous : this;
}

void World::RaisePause(bool paused) {
    // The size is read anew each time, so objects created by a callback are reached too.
    for (std::size_t i = 0; i < _impl->objects.size(); ++i) {
        SceneObject* o = _impl->objects[i].get();
        if (!o || o->_destroyed) continue;
        for (std::size_t j = 0; j < o->_components.size(); ++j) {
            Component& c = *o->_components[j];
            if (c._isEnabledNow) Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    }
}

void World::RaiseQuit() {
    _quitRequested = true;
    for (std::size_t i = 0; i < _impl->objects.size(); ++i) {
        SceneObject* o = _impl->objects[i].get();
        if (!o || o->_destroyed) continue;
        for (std::size_t j = 0; j < o->_components.size(); ++j) {
            Component& c = *o->_components[j];
            if (c._isEnabledNow) Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    }
}

// Goes to enabled components of this object alone, not its children.
void World::RaiseParticleSystemStopped(SceneObject& object) {
    if (object._destroyed) return;
    for (std::size_t j = 0; j < object._components.size(); ++j) {
        Component& c = *object._components[j];
        if (c._isEnabledNow) Guarded(c, "OnParticleSystemStopped", [&] { c.OnParticleSystemStopped(); });
    }
}

}  // namespace engine
