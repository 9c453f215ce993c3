#include "engine/injection/LifetimeScope.h"

#include <stdexcept>

#include "engine/injection/SceneScope.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

LifetimeScope::LifetimeScope() = default;

// At the world's end no OnDestroy runs; the container still ends here, with its dispose steps.
LifetimeScope::~LifetimeScope() = default;

void LifetimeScope::Build() {
    if (_buildStarted) return;
    _buildStarted = true;
    ContainerBuilder builder(GetWorld().Registry(), &GetWorld());
    Configure(builder);
    try {
        // The root takes over scene injection before the initialise steps run, since they may load scenes.
        _container = builder.Build([this](Container& container) { BecomeRoot(container); });
    } catch (...) {
        StopBeingRoot();
        throw;
    }
    detail::InjectEach(*_container, detail::Outermost(_autoInjectObjects), "scope '" + Object().Name() + "'");
}

Resolver& LifetimeScope::GetResolver() const {
    if (!_container) throw std::logic_error("scope '" + Object().Name() + "' is not built");
    return *_container;
}

void LifetimeScope::BecomeRoot(Resolver& resolver) {
    World& world = GetWorld();
    std::vector<Scene*> scenes = world.Scenes();
    scenes.push_back(&world.PersistentScene());
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->Roots())
            for (LifetimeScope* other : root->GetComponentsInChildren<LifetimeScope>(true))
                if (other->_isRoot) return;
    _isRoot = true;
    world.SetSceneBuiltHook([&resolver](Scene& scene) { InjectScene(scene, resolver); });
}

void LifetimeScope::StopBeingRoot() {
    if (!_isRoot) return;
    _isRoot = false;
    GetWorld().SetSceneBuiltHook(nullptr);
}

void LifetimeScope::InjectScene(Scene& scene, Resolver& resolver) {
    // A snapshot: injected methods may add roots to the scene.
    const std::vector<SceneObject*> roots(scene.Roots().begin(), scene.Roots().end());
    for (SceneObject* root : roots)
        for (SceneScope* sceneScope : root->GetComponentsInChildren<SceneScope>(true)) sceneScope->InjectWith(resolver);
}

void LifetimeScope::OnDestroy() {
    StopBeingRoot();
    _container.reset();
}

}  // namespace engine
