#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"

namespace engine {

class ClassRegistry;
class Scene;
class SceneObject;
template <class T>
class Fields;

// A component that owns a container. A subclass registers what the container holds in Configure. Waking builds
// nothing: Build is called once, by whoever starts the game. The first scope built in a world is its root: from
// then on it injects every scene that is loaded, through that scene's SceneScope components, before anything in
// it wakes. Its object is expected to be kept across loads; when it is destroyed, its container ends.
class LifetimeScope : public Component {
public:
    LifetimeScope();
    ~LifetimeScope() override;
    static void Describe(Fields<LifetimeScope>& fields);

    // Builds the container (Configure, then the entry points and their initialise steps), then injects the objects
    // of `_autoInjectObjects` in order, this scope's own object among them. Only the first call does anything, even
    // when it fails.
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    bool IsRoot() const { return _isRoot; }
    // The built container (throws before Build).
    Resolver& GetResolver() const;

    // The authored list of objects that Build injects.
    std::vector<Ref<SceneObject>>& AutoInjectObjects() { return _autoInjectObjects; }

protected:
    virtual void Configure(ContainerBuilder& builder) {}
    void OnDestroy() override;

private:
    void BecomeRoot(Resolver& resolver);
    void StopBeingRoot();
    static void InjectScene(Scene& scene, Resolver& resolver);

    std::vector<Ref<SceneObject>> _autoInjectObjects;
    std::unique_ptr<Container> _container;
    bool _buildStarted = false;
    bool _isRoot = false;
};

// Registers the installer base that authored lists of installers hold, and the container's components,
// LifetimeScope and SceneScope (Component must be registered first).
void RegisterInjectionClasses(ClassRegistry& registry);

}  // namespace engine
