// The shape of the game's start-up in miniature: a root scope with a list of installers, each registering its
// services on the builder and injected itself once the container stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/injection/Inject.h"
#include "engine/injection/LifetimeScope.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::ContainerBuilder;
using engine::Fields;
using engine::Resolver;

struct GreetingConfig {
    std::string text;
};

// An entry point with its configuration under a fixed name (kind 1).
class Greeter : public engine::IInitializable {
public:
    static void Describe(Fields<Greeter>& fields) { fields.Inject(&Greeter::Construct, {"greetingConfig"}); }
    void Initialize() override { engine::Log::Info(_config->text); }
    const std::string& Text() const { return _config->text; }

private:
    void Construct(std::shared_ptr<GreetingConfig> greetingConfig) { _config = std::move(greetingConfig); }
    std::shared_ptr<GreetingConfig> _config;
};

// A handler of the greeting service: an authored plain object that its installer injects.
class Emphasis {
public:
    static void Describe(Fields<Emphasis>& fields) { fields.Inject(&Emphasis::Construct); }
    std::string Apply(const std::string& text) const { return _greeter ? text + "!" : text + "?"; }

private:
    void Construct(Greeter& greeter) { _greeter = &greeter; }
    Greeter* _greeter = nullptr;
};

class IGreetings {
public:
    virtual ~IGreetings() = default;
    virtual std::string Greet() const = 0;
};

class GreetingService : public IGreetings {
public:
    explicit GreetingService(std::vector<std::shared_ptr<Emphasis>> handlers) : _handlers(std::move(handlers)) {}
    std::string Greet() const override {
        std::string text = "hello";
        for (const auto& handler : _handlers) text = handler->Apply(text);
        return text;
    }

private:
    std::vector<std::shared_ptr<Emphasis>> _handlers;
};

// Registers the greeter with its configuration, and the greeting service built over its handlers behind its
// interface and its own class (kind 4). Its authored fields would be listed in its Describe.
class ExampleInstaller : public engine::IInstaller {
public:
    static void Describe(Fields<ExampleInstaller>& fields) { fields.Inject(&ExampleInstaller::Construct); }
    void Install(ContainerBuilder& builder) override {
        builder.RegisterEntryPoint<Greeter>().WithParameter("greetingConfig", _greetingConfig);
        builder.RegisterInstance(std::make_shared<GreetingService>(_handlers)).As<IGreetings>().AsSelf();
    }

    std::shared_ptr<GreetingConfig> _greetingConfig;
    std::vector<std::shared_ptr<Emphasis>> _handlers;

private:
    void Construct(Resolver& resolver) {
        for (const auto& handler : _handlers) resolver.Inject(handler);
    }
};

// The root scope: installs its installers in list order, and injects them in the same order when its own object
// is injected.
class ExampleScope : public engine::LifetimeScope {
public:
    static void Describe(Fields<ExampleScope>& fields) { fields.Inject(&ExampleScope::Construct); }
    std::vector<std::shared_ptr<engine::IInstaller>> _installers;

protected:
    void Configure(ContainerBuilder& builder) override {
        for (const auto& installer : _installers) installer->Install(builder);
    }

private:
    void Construct(Resolver& resolver) {
        for (const auto& installer : _installers) resolver.Inject(installer);
    }
};

// A scene component that receives a service.
class Banner : public engine::Component {
public:
    static void Describe(Fields<Banner>& fields) { fields.Inject(&Banner::Construct); }
    std::string text;

private:
    void Construct(IGreetings& greetings) { text = greetings.Greet(); }
};

TEST(ExampleInstaller, RegistersItsServicesAndIsInjectedOnceTheContainerStands) {
    testing_support::TestWorld t;
    engine::ClassRegistry& registry = t.registry;
    engine::Register<engine::Component>(registry, "Engine.Component");
    engine::RegisterInjectionClasses(registry);
    engine::Register<ExampleScope, engine::LifetimeScope>(registry, "Example.ExampleScope");
    engine::Register<ExampleInstaller>(registry, "Example.ExampleInstaller");
    engine::Register<Greeter>(registry, "Example.Greeter");
    engine::Register<Emphasis>(registry, "Example.Emphasis");
    engine::Register<Banner, engine::Component>(registry, "Example.Banner");

    // What the boot scene would author.
    engine::SceneObject& root = t.Make("GameScope");
    auto& scope = static_cast<ExampleScope&>(root.AddComponent(registry.Get<ExampleScope>()));
    auto installer = std::make_shared<ExampleInstaller>();
    installer->_greetingConfig = std::make_shared<GreetingConfig>(GreetingConfig{"welcome"});
    installer->_handlers = {std::make_shared<Emphasis>(), std::make_shared<Emphasis>()};
    scope._installers = {installer};
    engine::SceneObject& banner = t.Make("Banner");
    Banner& shown = static_cast<Banner&>(banner.AddComponent(registry.Get<Banner>()));
    scope.AutoInjectObjects() = {root, banner};

    testing_support::LogCapture log;
    scope.Build();
    EXPECT_TRUE(log.Contains("welcome"));  // the entry point's initialise step
    Resolver& resolver = scope.GetResolver();
    EXPECT_EQ(resolver.Resolve<Greeter>().Text(), "welcome");
    EXPECT_EQ(&resolver.Resolve<GreetingService>(), &resolver.Resolve<IGreetings>());
    // The handlers were injected by their installer before the banner asked for the service.
    EXPECT_EQ(shown.text, "hello!!");
}

}  // namespace
