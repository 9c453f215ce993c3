/*
 * Builds containers from small sets of registrations and checks what gets made, in which order,
 * how parameters are filled and which errors are raised. The test classes take their dependencies
 * through methods that their Describe functions name, and the managers note each step in a shared
 * Journal, whose lines prove the order. The fixture enters classes in the ClassRegistry before a
 * builder is used. Builder() supplies a builder that already holds the journal, while tests that
 * need other contents make their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Type.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/injection/Inject.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::ContainerBuilder;
using engine::InjectionError;
using testing_support::LogCapture;
using testing_support::TestWorld;

// What the made objects did, in order.
struct Journal {
    std::vector<std::string> lines;
};

// Never entered in the class registry, which shows that an instance can be registered and injected
// without an entry there.
struct UiConfig {
    int layers = 0;
};

// Base of the test managers: joins the journal when injected and notes its steps there.
class Manager : public engine::IInitializable, public engine::IDisposable {
public:
    // Subclasses get this step as well, through the base named at their registration, and it runs
    // before their own injected method.
    static void Describe(engine::Fields<Manager>& fields) { fields.Inject(&Manager::Attach); }
    void Initialize() override {
        // The line is written before the throw, so the journal shows that the step was reached
        // even when it fails.
        _journal->lines.emplace_back(Name() + " initialise");
        if (Name() == "BrokenManager") throw std::runtime_error("no config");
    }
    void Dispose() override {
        _journal->lines.emplace_back(Name() + " dispose");
        if (Name() == "BrokenManager") throw std::runtime_error("still busy");
    }
    // Called from Attach and the later steps, when the object is complete. In the constructor of
    // Manager the subclass's version could not be reached yet.
    virtual std::string Name() const = 0;

private:
    void Attach(Journal& journal) {
        _journal = &journal;
        _journal->lines.emplace_back(Name() + " made");
    }
    // Null until Attach has run. Initialize and Dispose use it without a check, so injection has
    // to come before both.
    Journal* _journal = nullptr;
};

class GameManager : public Manager {
public:
    std::string Name() const override { return "GameManager"; }
};

class BrokenManager : public Manager {
public:
    std::string Name() const override { return "BrokenManager"; }
};

// Receives its configuration by name and the game manager by class.
class UiManager : public Manager {
public:
    // The one name belongs to the first parameter. The game manager has none and is found by its
    // class.
    static void Describe(engine::Fields<UiManager>& fields) { fields.Inject(&UiManager::Construct, {"uiConfig"}); }
    std::string Name() const override { return "UiManager"; }
    UiConfig* config = nullptr;
    GameManager* game = nullptr;

private:
    void Construct(UiConfig& uiConfig, GameManager& gameManager) {
        config = &uiConfig;
        game = &gameManager;
    }
};

class IPrices {
public:
    virtual ~IPrices() = default;
    virtual int Price() const = 0;
};

class PriceService : public IPrices {
public:
    explicit PriceService(int price) : _price(price) {}
    int Price() const override { return _price; }

private:
    int _price;
};

// A plain singleton with an initialise step, which a plain singleton never runs.
class Database : public engine::IInitializable {
public:
    // Counts constructions, so a test can tell when the object is made and that it is made once.
    // The counter is static and outlives a test, hence the reset where it is used.
    Database() { ++made; }
    void Initialize() override { initialised = true; }
    static inline int made = 0;
    bool initialised = false;
};

class Listener : public engine::Component {};

// Takes every kind of parameter.
class AudioManager {
public:
    static void Describe(engine::Fields<AudioManager>& fields) {
        // Names go by position: "listener", "volume" and "audioConfig" stand fifth to seventh and
        // so belong to l, v and audioConfig. What the C++ parameters are called plays no part.
        fields.Inject(&AudioManager::Construct, {"", "", "", "", "listener", "volume", "audioConfig"});
    }
    GameManager* byReference = nullptr;
    GameManager* byPointer = nullptr;
    std::shared_ptr<Journal> journal;
    engine::Resolver* resolver = nullptr;
    engine::Ref<engine::Component> listener;
    int volume = 0;
    const UiConfig* config = nullptr;

private:
    // The game manager is asked for both as a reference and as a pointer, so that the test can
    // check that the two lead to the same object.
    void Construct(GameManager& a, GameManager* b, std::shared_ptr<Journal> c, engine::Resolver& r,
                   engine::Ref<engine::Component> l, int v, const UiConfig& audioConfig) {
        byReference = &a;
        byPointer = b;
        journal = std::move(c);
        resolver = &r;
        listener = l;
        volume = v;
        config = &audioConfig;
    }
};

// Each class names the other in a method signature, so Right has to be declared before Left is
// defined.
struct Left;
struct Right;
// Left needs Right and Right needs Left, so neither can be completed first.
struct Left {
    static void Describe(engine::Fields<Left>& fields) { fields.Inject(&Left::Construct); }
    void Construct(Right&) {}
};
struct Right {
    static void Describe(engine::Fields<Right>& fields) { fields.Inject(&Right::Construct); }
    void Construct(Left&) {}
};

// Records the order in which the injected methods of a class and its bases run.
struct Base {
    static void Describe(engine::Fields<Base>& fields) { fields.Inject(&Base::ConstructBase); }
    // Makes the class polymorphic, so the real class of an object can be found from a Base
    // reference.
    virtual ~Base() = default;
    void ConstructBase(Journal& journal) {
        journal.lines.emplace_back("base");
        seen = &journal;
    }
    Journal* seen = nullptr;
};
struct Derived : Base {
    // Names the class's own method and not ConstructBase; that one is found through the base given
    // when Derived is registered.
    static void Describe(engine::Fields<Derived>& fields) { fields.Inject(&Derived::ConstructDerived); }
    void ConstructDerived(Journal& journal) { journal.lines.emplace_back("derived"); }
};
// Left out of the registry on purpose of the last injection check: it inherits Describe from Base,
// yet has no entry of its own.
struct Unlisted : Base {};

class Container : public ::testing::Test {
public:
    // Each subclass is registered with its base after the base itself. The base argument is what
    // makes inherited injected methods known for the subclass.
    Container() {
        engine::Register<Manager>(registry, "Tests.Manager");
        engine::Register<GameManager, Manager>(registry, "Tests.GameManager");
        engine::Register<BrokenManager, Manager>(registry, "Tests.BrokenManager");
        engine::Register<UiManager, Manager>(registry, "Tests.UiManager");
        engine::Register<AudioManager>(registry, "Tests.AudioManager");
        engine::Register<Left>(registry, "Tests.Left");
        engine::Register<Right>(registry, "Tests.Right");
        engine::Register<Base>(registry, "Tests.Base");
        engine::Register<Derived, Base>(registry, "Tests.Derived");
    }
    // A builder that already holds the journal, as the managers need it.
    ContainerBuilder& Builder() {
        // Replaces the builder from an earlier call, so a reference returned by that call is no
        // longer valid.
        builder = std::make_unique<ContainerBuilder>(registry);
        builder->RegisterInstance(journal);
        return *builder;
    }

    engine::ClassRegistry registry;
    // Shared with the container, so the test can still read the lines after the container is gone.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::unique_ptr<ContainerBuilder> builder;
};

TEST_F(Container, MakesEntryPointsWhenBuiltAndEverythingElseOnFirstUse) {
    // The count is shared by the whole process and may hold a value from elsewhere.
    Database::made = 0;
    ContainerBuilder& b = Builder();
    b.RegisterEntryPoint<GameManager>();
    b.RegisterEntryPoint<UiManager>().WithParameter("uiConfig", std::make_shared<UiConfig>(UiConfig{3}));
    b.Register<Database>();
    b.RegisterInstance(std::make_shared<PriceService>(40)).As<IPrices>();
    // The entry points are made and initialised inside this call. The journal is complete right
    // after it, before anything is resolved.
    auto container = b.Build();

    // Kinds 1 and 2: made when built, once, reachable by their own class.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"GameManager made", "UiManager made", "GameManager initialise",
                                                        "UiManager initialise"}));
    EXPECT_EQ(container->Resolve<UiManager>().config->layers, 3);
    // UiManager was handed the same GameManager that the container gives out, not a second one.
    EXPECT_EQ(container->Resolve<UiManager>().game, &container->Resolve<GameManager>());
    // Kind 3: made on first use, once, and its initialise step never runs.
    EXPECT_EQ(Database::made, 0);
    Database& database = container->Resolve<Database>();
    EXPECT_EQ(&container->Resolve<Database>(), &database);
    EXPECT_EQ(Database::made, 1);
    EXPECT_FALSE(database.initialised);
    // Kind 4: the given instance, under its interface only unless AsSelf adds its class.
    EXPECT_EQ(container->Resolve<IPrices>().Price(), 40);
    // TryResolve answers null for a class that is not registered, where Resolve throws.
    EXPECT_EQ(container->TryResolve<PriceService>(), nullptr);

    ContainerBuilder both(registry);
    auto service = std::make_shared<PriceService>(7);
    both.RegisterInstance(service).As<IPrices>().AsSelf();
    auto second = both.Build();
    EXPECT_EQ(&second->Resolve<PriceService>(), service.get());
    // Both names lead to the one instance that was passed in; no second service is made for the
    // interface.
    EXPECT_EQ(second->ResolveShared<IPrices>().get(), service.get());
}

TEST_F(Container, RunsInitialiseStepsInRegistrationOrderAndDisposeStepsInReverse) {
    // Has to exist before Build, as the failing Initialize is logged during that call.
    LogCapture log;
    ContainerBuilder& b = Builder();
    // UiManager needs GameManager, registered after it: GameManager is made first, but initialised in its turn.
    b.RegisterEntryPoint<UiManager>().WithParameter("uiConfig", std::make_shared<UiConfig>());
    b.RegisterEntryPoint<BrokenManager>();
    b.RegisterEntryPoint<GameManager>();
    auto container = b.Build();
    // UiManager notes "made" first because the base's Attach runs before its Construct, and it is
    // Construct that asks for GameManager. That one is therefore made next, ahead of
    // BrokenManager, though it is registered last. A throwing Initialize is logged and does not
    // keep GameManager from its turn.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"UiManager made", "GameManager made", "BrokenManager made",
                                        "UiManager initialise", "BrokenManager initialise", "GameManager initialise"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("error in Initialize of BrokenManager: no config"), std::string::npos);

    // Drops the lines from building, so that what follows is disposal alone.
    journal->lines.clear();
    // Destroying the container runs the dispose steps. They go backwards through the
    // registrations, and the exception from BrokenManager is logged without stopping UiManager's
    // step after it.
    container.reset();
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"GameManager dispose", "BrokenManager dispose", "UiManager dispose"}));
    EXPECT_EQ(log.CountErrors("error in Dispose of BrokenManager: still busy"), 1);
}

TEST_F(Container, GivesNamedValuesToTheParametersOfThatNameAndResolvesTheRestByClass) {
    TestWorld t;
    engine::SceneObject& object = t.Make("ear");
    Listener& ear = object.AddComponent<Listener>();
    auto config = std::make_shared<UiConfig>(UiConfig{2});

    ContainerBuilder& b = Builder();
    b.RegisterEntryPoint<GameManager>();
    // The values fit three different forms: a component for a Ref, a number by value, and a shared
    // pointer for a const reference.
    b.Register<AudioManager>()
        .WithParameter("listener", ear)  // an engine object fits a parameter of a class it is
        .WithParameter("volume", 80)
        .WithParameter("audioConfig", config);
    auto container = b.Build();
    AudioManager& audio = container->Resolve<AudioManager>();
    EXPECT_EQ(audio.byReference, &container->Resolve<GameManager>());
    EXPECT_EQ(audio.byPointer, audio.byReference);
    EXPECT_EQ(audio.journal, journal);
    // A Resolver parameter receives the container itself, though nobody registered one.
    EXPECT_EQ(audio.resolver, container.get());
    EXPECT_EQ(audio.listener.Get(), &ear);
    EXPECT_EQ(audio.volume, 80);
    // Same address: the configuration is passed on as it is, not copied.
    EXPECT_EQ(audio.config, config.get());

    // A name that the registration gives no value for is resolved by class.
    ContainerBuilder unnamed(registry);
    unnamed.RegisterInstance(journal);
    unnamed.RegisterInstance(config);
    unnamed.RegisterEntryPoint<GameManager>();
    unnamed.RegisterEntryPoint<UiManager>();
    // The container is a temporary that lives to the end of this statement, so the manager is read
    // within it.
    EXPECT_EQ(unnamed.Build()->Resolve<UiManager>().config, config.get());

    // A value of another class is an error, not a silent fallback to the registered one.
    ContainerBuilder wrong(registry);
    wrong.RegisterInstance(journal);
    wrong.RegisterInstance(config);
    wrong.RegisterEntryPoint<GameManager>();
    // A UiConfig is registered as well, so a fallback by class would succeed here. The integer 5
    // given under that name has to win and fail.
    wrong.RegisterEntryPoint<UiManager>().WithParameter("uiConfig", 5);
    try {
        wrong.Build();
        FAIL() << "built with a value of another class";
    } catch (const InjectionError& e) {
        EXPECT_STREQ(e.what(), "UiManager asks for UiConfig as uiConfig, which is given a value of another class");
    }
}

TEST_F(Container, NamesTheClassThatAskedAndTheClassItAskedFor) {
    ContainerBuilder& b = Builder();
    b.RegisterEntryPoint<GameManager>();
    b.RegisterEntryPoint<UiManager>();
    // Entry points are made while building, so a missing dependency shows up in Build and not at a
    // later Resolve. The message names both the asking class and the class it lacks.
    try {
        b.Build();
        FAIL() << "built without the configuration";
    } catch (const InjectionError& e) {
        EXPECT_STREQ(e.what(), "UiManager asks for UiConfig, which is not registered");
    }

    auto empty = ContainerBuilder(registry).Build();
    EXPECT_EQ(empty->TryResolve<UiConfig>(), nullptr);
    // The inner catch checks the message and throws again, so the outer macro still sees the
    // exception. If nothing were thrown, the macro would report that.
    EXPECT_THROW(
        {
            try {
                empty->Resolve<UiConfig>();
            } catch (const InjectionError& e) {
                EXPECT_STREQ(e.what(), "UiConfig is not registered");
                throw;
            }
        },
        InjectionError);
}

TEST_F(Container, AComponentRegisteredByReferenceCannotBeResolvedOnceDestroyed) {
    TestWorld t;
    Listener& ear = t.Make("ear").AddComponent<Listener>();
    ContainerBuilder b(registry);
    // Registered by reference: the world goes on owning the component, and the container must
    // notice when it is gone.
    b.RegisterInstance(ear);
    auto container = b.Build();
    EXPECT_EQ(&container->Resolve<Listener>(), &ear);
    t.world.Destroy(ear);
    // Takes effect at once, without a frame being run in between. TryResolve gives null, while
    // Resolve below reports the destruction in its own words, different from those for a class
    // that is not registered.
    EXPECT_EQ(container->TryResolve<Listener>(), nullptr);
    try {
        container->Resolve<Listener>();
        FAIL() << "resolved a destroyed component";
    } catch (const InjectionError& e) {
        EXPECT_STREQ(e.what(), "Listener has been destroyed");
    }
}

TEST_F(Container, RefusesACircleAndADoubleRegistration) {
    ContainerBuilder circle(registry);
    circle.Register<Left>();
    circle.Register<Right>();
    // Building succeeds, since plain singletons are not made until they are asked for. The circle
    // is met in Resolve.
    auto container = circle.Build();
    try {
        container->Resolve<Left>();
        FAIL() << "resolved a circle";
    } catch (const InjectionError& e) {
        // The path starts at the class that was asked for and ends where that class comes up
        // again.
        EXPECT_STREQ(e.what(), "circular dependency: Left -> Right -> Left");
    }

    ContainerBuilder twice(registry);
    twice.Register<Database>();
    twice.Register<Database>();
    // The second Register call is accepted; the duplicate is refused when the container is built.
    EXPECT_THROW(twice.Build(), InjectionError);
}

TEST_F(Container, InjectsAnObjectThroughItsClassAndItsBasesBaseFirst) {
    ContainerBuilder& b = Builder();
    auto container = b.Build();

    // Made by the test and not by the container, so Inject fills in an object that already exists.
    Derived derived;
    Base& asBase = derived;
    container->Inject(asBase);  // the object's own class counts, whatever the reference says
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"base", "derived"}));

    // A class without an entry has no injected methods, even when its base has.
    journal->lines.clear();
    Unlisted unlisted;
    container->Inject(unlisted);
    EXPECT_TRUE(journal->lines.empty());
    // Still null, which shows that ConstructBase was not run under the entry of Base either.
    EXPECT_EQ(unlisted.seen, nullptr);
}

// A store that needs its folder when it is made.
class Store {
public:
    // The folder comes through the constructor and the game manager through injection, so the
    // object is complete only after both steps.
    static void Describe(engine::Fields<Store>& fields) { fields.Inject(&Store::Construct); }
    // In the initialiser the outer folder is the member and the inner one the parameter.
    explicit Store(std::string folder) : folder(std::move(folder)) {}
    std::string folder;
    GameManager* game = nullptr;

private:
    void Construct(GameManager& gameManager) { game = &gameManager; }
};

TEST_F(Container, MakesASingletonWithItsFunctionOnFirstUseAndThenInjectsIt) {
    // The entry is needed for the injection step: without it Construct would not be called and
    // game would stay null.
    engine::Register<Store>(registry, "Tests.Store");
    ContainerBuilder& b = Builder();
    b.RegisterEntryPoint<GameManager>();
    b.RegisterInstance(std::make_shared<UiConfig>(UiConfig{3}));
    int made = 0;
    // The function receives the resolver, so it can look up what the constructor needs. It counts
    // its calls in a local variable, which is declared before the container and outlives it.
    b.Register<Store>([&made](engine::Resolver& resolver) {
        ++made;
        return std::make_shared<Store>("saves-" + std::to_string(resolver.Resolve<UiConfig>().layers));
    });
    auto container = b.Build();
    // Building has not called the function; the first Resolve does, and the second returns the
    // same store.
    EXPECT_EQ(made, 0);
    Store& store = container->Resolve<Store>();
    EXPECT_EQ(&container->Resolve<Store>(), &store);
    EXPECT_EQ(made, 1);
    // The registered configuration has 3 layers, so the function builds "saves-3".
    EXPECT_EQ(store.folder, "saves-3");
    EXPECT_EQ(store.game, &container->Resolve<GameManager>());

    ContainerBuilder empty(registry);
    // A function that returns a null pointer counts as a failure: Resolve throws and hands out no
    // reference.
    empty.Register<Store>([](engine::Resolver&) { return std::shared_ptr<Store>(); });
    EXPECT_THROW(empty.Build()->Resolve<Store>(), InjectionError);
}

}  // namespace
