/*
 * Tests how a scope builds its container, injects listed objects and loaded scenes, and disposes
 * of its services when it ends. The helper classes write lines into a shared Journal, so a test
 * checks order by comparing that list. A test fills in `configure` and the object lists first,
 * then calls Build, then loads or unloads scenes. Scenes are filled while waking is held back,
 * which lets a component tell whether injection came before its wake.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/injection/Inject.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/injection/SceneScope.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::ContainerBuilder;
using engine::Ref;
using engine::SceneObject;
using testing_support::LogCapture;
using testing_support::TestWorld;

struct Journal {
    std::vector<std::string> lines;
};

// A scene component that needs the journal; it notes when it is injected and whether it was when it wakes.
class Needy : public engine::Component {
public:
    static void Describe(engine::Fields<Needy>& fields) { fields.Inject(&Needy::Construct); }
    void Construct(Journal& journal) {
        _journal = &journal;
        journal.lines.emplace_back(Object().Name() + " injected");
    }
    // The pointer is set nowhere but in Construct, so non-null means injected, even for an object
    // that never woke.
    bool IsConstructed() const { return _journal != nullptr; }
    bool wokeConstructed = false;
    bool woke = false;

private:
    // Samples the injection state at wake. wokeConstructed stays false both when the wake came
    // first and when no wake came, so an inactive object has to be checked through IsConstructed
    // instead.
    void OnWake() override {
        woke = true;
        wokeConstructed = IsConstructed();
    }
    Journal* _journal = nullptr;
};

// Wants something that nothing registers.
struct Missing {};
class Demanding : public engine::Component {
public:
    static void Describe(engine::Fields<Demanding>& fields) { fields.Inject(&Demanding::Construct); }
    void Construct(Missing&) {}
};

// A root scope for tests: registers the journal and whatever `configure` adds, and notes its own injection.
class TestScope : public engine::LifetimeScope {
public:
    static void Describe(engine::Fields<TestScope>& fields) { fields.Inject(&TestScope::Construct); }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Read while the container is built, so it has to be set before Build.
    std::function<void(ContainerBuilder&)> configure;
    int configured = 0;

protected:
    void Configure(ContainerBuilder& builder) override {
        ++configured;
        builder.RegisterInstance(journal);
        // Calling an empty std::function throws, and several tests leave this one unset.
        if (configure) configure(builder);
    }

private:
    // The line appears if the scope's own object is listed for injection, as MakeScope does; the
    // last test skips that and its journal lacks the line.
    void Construct(engine::Resolver&) { journal->lines.emplace_back("scope injected"); }
};

// Disposed when its container ends; notes whether the object it watches is still there.
class Watcher : public engine::IDisposable {
public:
    static void Describe(engine::Fields<Watcher>& fields) { fields.Inject(&Watcher::Construct, {"", "watched"}); }
    void Construct(Journal& journal, Ref<SceneObject> watched) {
        _journal = &journal;
        _watched = watched;
    }
    // A Ref tests false once its object is destroyed, so the line tells whether disposal came
    // before or after the end of the watched object.
    void Dispose() override { _journal->lines.emplace_back(_watched ? "watched alive" : "watched gone"); }

private:
    Journal* _journal = nullptr;
    Ref<SceneObject> _watched;
};

// Loads a scene in its initialise step, as the loading manager does.
class Loader : public engine::IInitializable {
public:
    static void Describe(engine::Fields<Loader>& fields) { fields.Inject(&Loader::Construct, {"load"}); }
    void Construct(std::function<void()> load) { _load = std::move(load); }
    // Runs the whole load inside the scope's Build, since entry points are initialised there.
    void Initialize() override { _load(); }

private:
    std::function<void()> _load;
};

class Scopes : public ::testing::Test {
public:
    Scopes() {
        engine::Register<engine::Component>(t.registry, "Engine.Component");
        engine::RegisterInjectionClasses(t.registry);
        engine::Register<TestScope, engine::LifetimeScope>(t.registry, "Tests.TestScope");
        engine::Register<Needy, engine::Component>(t.registry, "Tests.Needy");
        engine::Register<Demanding, engine::Component>(t.registry, "Tests.Demanding");
        engine::Register<Watcher>(t.registry, "Tests.Watcher");
        engine::Register<Loader>(t.registry, "Tests.Loader");
    }

    // A scope on its own object, listing that object for injection.
    TestScope& MakeScope(std::string name = "scope") {
        SceneObject& object = t.Make(std::move(name));
        auto& scope = static_cast<TestScope&>(object.AddComponent(t.registry.Get<TestScope>()));
        // The scope's own object comes first in the list, ahead of what a test appends, and "scope
        // injected" leads the journals below.
        scope.AutoInjectObjects().emplace_back(object);
        return scope;
    }

    // Loads a scene as the content loader does: its objects are made with waking held back, the scene-built hook
    // runs, and only then does anything wake.
    engine::Scene& LoadScene(std::string path, const std::function<void(engine::Scene&)>& build) {
        t.world.BeginDeferredWake();
        engine::Scene& scene = t.world.CreateScene(std::move(path));
        build(scene);
        // Has to stay between the build and the end of deferred waking: any earlier and the scene
        // has no objects to inject, any later and components wake without their services.
        t.world.RaiseSceneBuilt(scene);
        t.world.EndDeferredWake();
        return scene;
    }
    SceneObject& MakeIn(engine::Scene& scene, std::string name, SceneObject* parent = nullptr) {
        return t.world.CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr, &scene);
    }
    template <class C>
    C& Add(SceneObject& object) {
        return static_cast<C&>(object.AddComponent(t.registry.Get<C>()));
    }

    // GoogleTest makes a new fixture for each test, so each starts with a new world that has no
    // root scope yet.
    TestWorld t;
};

TEST_F(Scopes, InjectsASceneObjectTreeInHierarchyOrderInactiveObjectsToo) {
    TestScope& scope = MakeScope();
    scope.Build();
    SceneObject& root = t.Make("root");
    SceneObject& first = t.Make("first", &root.GetTransform());
    SceneObject& deep = t.Make("deep", &first.GetTransform());
    SceneObject& second = t.Make("second", &root.GetTransform());
    // Switches off the branch that holds `deep`; neither this nor the disabled component further
    // down may keep an object from injection.
    first.SetActive(false);
    root.AddComponent<Needy>();  // added without the registry: its class is found by its C++ type
    Add<Needy>(deep);
    Add<Needy>(second);
    Needy& another = Add<Needy>(root);
    another.SetEnabled(false);

    scope.journal->lines.clear();
    scope.GetResolver().InjectSceneObject(root);
    // One line per component, so root, with two, appears twice. `deep` precedes `second`, which
    // shows a depth-first walk: a branch is finished before the next sibling.
    EXPECT_EQ(scope.journal->lines,
              (std::vector<std::string>{"root injected", "root injected", "deep injected", "second injected"}));
}

TEST_F(Scopes, BuildsOnceWhenAskedNotOnWakeThenInjectsItsListedObjects) {
    TestScope& scope = MakeScope();
    SceneObject& parent = t.Make("parent");
    SceneObject& child = t.Make("child", &parent.GetTransform());
    Add<Needy>(parent);
    Add<Needy>(child);
    // The child is listed with its parent and so is injected once.
    scope.AutoInjectObjects().emplace_back(child);
    // The list has the child first, yet the journal expects the parent first, so the result does
    // not simply follow list order.
    scope.AutoInjectObjects().emplace_back(parent);
    t.Step(2);
    EXPECT_FALSE(scope.IsBuilt());

    scope.Build();
    // The second call must add nothing: `configured` stays 1 and no journal line repeats.
    scope.Build();
    EXPECT_EQ(scope.configured, 1);
    EXPECT_TRUE(scope.IsRoot());
    EXPECT_EQ(scope.journal->lines, (std::vector<std::string>{"scope injected", "parent injected", "child injected"}));
}

TEST_F(Scopes, TheRootInjectsEveryLaterSceneBeforeItWakesAndStaysRootAcrossLoads) {
    engine::Scene& boot = *t.scene;
    TestScope& scope = MakeScope();
    // Without this the unload below would destroy the scope along with the boot scene, as the
    // destroyed-root test shows.
    t.world.KeepAcrossLoads(scope.Object());
    scope.Build();
    TestScope& other = MakeScope("other");
    other.Build();
    EXPECT_FALSE(other.IsRoot());  // a world has one root: the first scope built
    t.world.UnloadScene(boot);
    t.Step();

    Needy* listed = nullptr;
    Needy* unlisted = nullptr;
    Needy* hidden = nullptr;
    LoadScene("level", [&](engine::Scene& level) {
        SceneObject& holder = MakeIn(level, "holder");
        auto& sceneScope = Add<engine::SceneScope>(holder);
        SceneObject& spot = MakeIn(level, "spot");
        SceneObject& enemy = MakeIn(level, "enemy", &spot);
        enemy.SetActive(false);
        listed = &Add<Needy>(spot);
        hidden = &Add<Needy>(enemy);
        // Neither listed nor below a listed object, so it stays without the journal, although its
        // scene has a scope.
        unlisted = &Add<Needy>(MakeIn(level, "stray"));
        sceneScope.Objects().emplace_back(spot);
    });
    EXPECT_TRUE(listed->woke);
    EXPECT_TRUE(listed->wokeConstructed);
    EXPECT_TRUE(hidden->IsConstructed());
    EXPECT_FALSE(unlisted->IsConstructed());

    // With the flag, every object of the scene is injected.
    LoadScene("all", [&](engine::Scene& all) {
        Add<engine::SceneScope>(MakeIn(all, "holder")).SetInjectAllObjects(true);
        unlisted = &Add<Needy>(MakeIn(all, "stray"));
    });
    EXPECT_TRUE(unlisted->wokeConstructed);
}

TEST_F(Scopes, ASceneLoadedByAnInitialiseStepIsInjected) {
    TestScope& scope = MakeScope();
    Needy* needy = nullptr;
    std::function<void()> load = [&] {
        LoadScene("always", [&](engine::Scene& always) {
            SceneObject& object = MakeIn(always, "object");
            Add<engine::SceneScope>(object).Objects().emplace_back(object);
            needy = &Add<Needy>(object);
        });
    };
    scope.configure = [&](ContainerBuilder& builder) {
        builder.RegisterEntryPoint<Loader>().WithParameter("load", load);
    };
    // Loader runs inside this call, so the scope must already answer for new scenes before its
    // entry points are initialised.
    scope.Build();
    ASSERT_NE(needy, nullptr);
    EXPECT_TRUE(needy->wokeConstructed);
}

TEST_F(Scopes, AnObjectThatCannotBeInjectedIsLoggedAndTheOthersStillAre) {
    TestScope& scope = MakeScope();
    scope.Build();
    LogCapture log;
    Needy* needy = nullptr;
    LoadScene("level", [&](engine::Scene& level) {
        auto& sceneScope = Add<engine::SceneScope>(MakeIn(level, "holder"));
        SceneObject& broken = MakeIn(level, "broken");
        Add<Demanding>(broken);
        SceneObject& fine = MakeIn(level, "fine");
        needy = &Add<Needy>(fine);
        // The failing object stands first, so `fine` is reached only if the walk goes on after the
        // error.
        sceneScope.Objects() = {broken, fine};
    });
    EXPECT_TRUE(needy->wokeConstructed);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("error injecting 'broken' of scene 'level': Demanding asks for Missing, which is "
                                   "not registered"),
              std::string::npos);
}

TEST_F(Scopes, ADestroyedRootDisposesItsContainerAndInjectsNoMore) {
    SceneObject& watched = t.Make("watched");
    TestScope& scope = MakeScope();
    // Keeps the journal alive past the unload, after which `scope` is a dangling reference.
    std::shared_ptr<Journal> journal = scope.journal;
    scope.configure = [&](ContainerBuilder& builder) {
        builder.RegisterEntryPoint<Watcher>().WithParameter("watched", watched);
    };
    scope.Build();
    // Destroys both the watched object and the scope, which were made in this scene. The container
    // is disposed at a point where the Ref already reads as gone.
    t.world.UnloadScene(*t.scene);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"scope injected", "watched gone"}));

    Needy* needy = nullptr;
    LoadScene("later", [&](engine::Scene& later) {
        SceneObject& object = MakeIn(later, "object");
        Add<engine::SceneScope>(object).SetInjectAllObjects(true);
        needy = &Add<Needy>(object);
    });
    // The scene asks for all its objects, but with the root gone there is no container to serve
    // it.
    EXPECT_FALSE(needy->IsConstructed());
}

TEST(ScopeAtTheWorldsEnd, DisposesItsEntryPointsWithDestroyedObjectsSeenAsGone) {
    auto journal = std::make_shared<Journal>();
    {
        // The world lives in an inner block, so its destructor ends the scope while the journal
        // declared outside is still there to read.
        TestWorld t;
        engine::Register<engine::Component>(t.registry, "Engine.Component");
        engine::RegisterInjectionClasses(t.registry);
        engine::Register<TestScope, engine::LifetimeScope>(t.registry, "Tests.TestScope");
        engine::Register<Watcher>(t.registry, "Tests.Watcher");
        SceneObject& scopeObject = t.Make("scope");
        auto& scope = static_cast<TestScope&>(scopeObject.AddComponent(t.registry.Get<TestScope>()));
        // Replaced before Build, since Configure registers the instance held at that moment.
        scope.journal = journal;
        SceneObject& watched = t.Make("watched");
        scope.configure = [&](ContainerBuilder& builder) {
            builder.RegisterEntryPoint<Watcher>().WithParameter("watched", watched);
        };
        scope.Build();
    }
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"watched gone"}));
}

}  // namespace
