/*
 * Pins down how an attribute container stores, finds and removes attributes, which it keeps in
 * ordered lists, one list per tag class. A call names a tag class and an attribute class as
 * template arguments and may also pass instances; a null instance makes the container fall back on
 * the classes. EventLog notes the events of what it watches, so most tests set the container up,
 * start watching, act, and then compare the lines with the stored lists. The later tests change
 * the container from inside its own events, override one of its operations, and run one script on
 * three kinds of host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventLog.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using attribute_tests::ClassName;
using attribute_tests::EventLog;

// Exposes the protected tag look-up.
struct Container : AttributableContainer {
    using AttributableContainer::GetTag;
};

// Names come out in stored order, so a comparison checks the order of a list as well as its
// content.
std::vector<std::string> Classes(const AttributeList& list) {
    std::vector<std::string> names;
    for (const auto& a : list) names.push_back(ClassName(*a));
    return names;
}

TEST(AttributeContainer, AddingAStoredExactClassCopiesTheValueInWithoutStoringOrAnEvent) {
    Container c;
    EventLog containerLog, valueLog;
    auto stored = std::make_shared<IntAttribute>(5, 0, 10);
    c.AddAttribute<StaticsTag, IntAttribute>(nullptr, stored);
    // Watching starts after the first add, so that add leaves no line. A line from the copying add
    // below would show up in the later check of containerLog.
    containerLog.Watch(c);
    valueLog.Watch(*stored);

    // The argument's 7 replaces the stored 5 although the argument was built with 0, 0 as its last
    // two numbers: they do not force the value to 0. The argument itself is dropped.
    c.AddAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<IntAttribute>(7, 0, 0));
    EXPECT_EQ(stored->Value(), 7);
    EXPECT_EQ(valueLog.Take(), (std::vector<std::string>{"changed", "value 7"}));

    // Only the exact class counts: a LevelAttribute is stored beside the IntAttribute.
    c.AddAttribute<StaticsTag, IntAttribute>(nullptr, std::make_shared<LevelAttribute>());
    EXPECT_EQ(containerLog.lines, (std::vector<std::string>{"added LevelAttribute"}));
    EXPECT_EQ(Classes(*c.Attributes().Find(StaticsTag())),
              (std::vector<std::string>{"IntAttribute", "LevelAttribute"}));
}

TEST(AttributeContainer, AddingWithoutArgumentsHandsANewDefaultInstanceToTheStoredOne) {
    Container c;
    auto number = std::make_shared<IntAttribute>(5, 1, 10);
    auto text = std::make_shared<StringAttribute>("abc");
    auto marker = std::make_shared<DeathEffectAttribute>();
    c.AddAttribute<StaticsTag, IntAttribute>(nullptr, number);
    c.AddAttribute<StaticsTag, StringAttribute>(nullptr, text);
    c.AddAttribute<EffectsTag, DeathEffectAttribute>(nullptr, marker);
    EventLog log;
    log.Watch(c);
    // One log watches both the container and the number. The two lines expected at the end come
    // from the number, so none of the three adds raised a container event.
    log.Watch(*number);

    // With no arguments a default attribute is made and copied into the stored one, so this call
    // resets a value instead of leaving it alone. The number 5 becomes 0, then 1 because the
    // stored minimum is 1; the text "abc" becomes no value. The marker stays the same instance.
    c.AddAttribute<StaticsTag, IntAttribute>();
    c.AddAttribute<StaticsTag, StringAttribute>();
    c.AddAttribute<EffectsTag, DeathEffectAttribute>();

    EXPECT_EQ(number->Value(), 1);  // 0 raised to the minimum
    EXPECT_EQ(text->Value(), std::nullopt);
    EXPECT_EQ((c.GetAttribute<EffectsTag, DeathEffectAttribute>()), marker);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"changed", "value 1"}));
}

TEST(AttributeContainer, StoresTheAttributesOwnInstanceAndReportsThatInstance) {
    Container c;
    EventLog log;
    log.Watch(c);
    auto marker = std::make_shared<MoveEffectAttribute>();
    // The template arguments are the bare interfaces, so the list and the stored class come from
    // the instances passed. The look-up by EffectsTag and MoveEffectAttribute below finds the
    // marker because of that.
    c.AddAttribute<ITag, IAttribute>(std::make_shared<EffectsTag>(), marker);
    ASSERT_EQ(log.carried.size(), 1u);
    EXPECT_EQ(log.carried[0], marker);
    EXPECT_EQ((c.GetAttribute<EffectsTag, MoveEffectAttribute>()), marker);
}

// A FloatAttribute stored before a HealthAttribute (derived from it), under one tag.
struct FloatThenHealth : ::testing::Test {
    Container c;
    std::shared_ptr<FloatAttribute> plain = std::make_shared<FloatAttribute>();
    std::shared_ptr<HealthAttribute> health = std::make_shared<HealthAttribute>();
    void SetUp() override {
        c.AddAttribute<ParametersTag, FloatAttribute>(nullptr, plain);
        // The template argument is FloatAttribute again, but the instance is a HealthAttribute.
        // Exact classes differ, so it is stored as a second element and the list order is plain,
        // health.
        c.AddAttribute<ParametersTag, FloatAttribute>(nullptr, health);
    }
};

TEST_F(FloatThenHealth, LookUpsMatchTheClassOrDerivedWithoutAProbeAndTheExactClassWithOne) {
    // Without a probe the first element of the class or of a derived one wins. Both elements match
    // here, and plain was stored first.
    EXPECT_EQ((c.GetAttribute<ParametersTag, FloatAttribute>()), plain);
    // A probe replaces the class asked for: its exact class is HealthAttribute, so plain is
    // skipped.
    EXPECT_EQ((c.GetAttribute<ParametersTag, FloatAttribute>(nullptr, std::make_shared<HealthAttribute>())), health);
    // IAttribute alone would match both elements, but nothing stored is exactly a
    // SpeedMotionAttribute, so the probe turns the answer into null.
    EXPECT_EQ((c.GetAttribute<ParametersTag, IAttribute>(nullptr, std::make_shared<SpeedMotionAttribute>())), nullptr);
    EXPECT_EQ((c.GetAttribute<ParametersTag, HealthAttribute>()), health);
    // A tag with no list gives null, and below an empty result, rather than an error.
    EXPECT_EQ((c.GetAttribute<StaticsTag, FloatAttribute>()), nullptr);

    EXPECT_EQ((c.GetAttributes<ParametersTag, FloatAttribute>()),
              (std::vector<std::shared_ptr<FloatAttribute>>{plain, health}));
    // With a probe only the exact class T2 counts; the probe's own class does not matter.
    EXPECT_EQ((c.GetAttributes<ParametersTag, FloatAttribute>(nullptr, std::make_shared<HealthAttribute>())),
              (std::vector<std::shared_ptr<FloatAttribute>>{plain}));
    EXPECT_TRUE((c.GetAttributes<StaticsTag, FloatAttribute>().empty()));

    // ContainAttribute goes by the probe's class, as GetAttribute does, and not by the template
    // argument as GetAttributes does.
    EXPECT_TRUE((c.ContainAttribute<ParametersTag, FloatAttribute>(nullptr, std::make_shared<HealthAttribute>())));
    EXPECT_FALSE(
        (c.ContainAttribute<ParametersTag, FloatAttribute>(nullptr, std::make_shared<SpeedMotionAttribute>())));
}

TEST_F(FloatThenHealth, RemovalIsDecidedByTheStoredAttributesEquality) {
    EventLog log;
    log.Watch(c);
    // The stored FloatAttribute equals any float-family argument, so it is the first equal element.
    auto probe = std::make_shared<HealthAttribute>();
    // The probe is a HealthAttribute, yet plain is removed and health stays: the elements are
    // asked in stored order, and plain already answers that it is equal.
    c.RemoveAttribute<ParametersTag, FloatAttribute>(nullptr, probe);
    EXPECT_EQ((c.GetAttributes<ParametersTag, FloatAttribute>()),
              (std::vector<std::shared_ptr<FloatAttribute>>{health}));
    ASSERT_EQ(log.carried.size(), 1u);
    // The event carries the argument, not the element that left the list. A subscriber must not
    // take it for the removed instance; markers differ, as the next test shows.
    EXPECT_EQ(log.carried[0], probe);
}

TEST(AttributeContainer, RemovesMarkersOfAPresentClassWhateverInstanceIsPassed) {
    struct Case {
        const char* name;
        bool passStored;
        bool passFresh;
    };
    // With both flags false the argument stays null, so the template argument alone decides what
    // is removed.
    for (const Case& k : {Case{"fresh instance", false, true}, Case{"stored instance", true, false},
                          Case{"no instance", false, false}}) {
        SCOPED_TRACE(k.name);
        Container c;
        auto stored = std::make_shared<AimingEffectAttribute>();
        c.AddAttribute<EffectsTag, AimingEffectAttribute>(nullptr, stored);
        EventLog log;
        log.Watch(c);
        std::shared_ptr<AimingEffectAttribute> argument;
        if (k.passStored) argument = stored;
        if (k.passFresh) argument = std::make_shared<AimingEffectAttribute>();

        c.RemoveAttribute<EffectsTag, AimingEffectAttribute>(nullptr, argument);
        EXPECT_FALSE((c.ContainAttribute<EffectsTag, AimingEffectAttribute>()));
        ASSERT_EQ(log.carried.size(), 1u);
        EXPECT_EQ(log.carried[0], stored);  // the stored marker, also when another instance was passed
    }
}

TEST(AttributeContainer, RemovingWhatIsAbsentDoesNothingAndAnEmptiedListStays) {
    Container c;
    EventLog log;
    log.Watch(c);
    c.RemoveAttribute<EffectsTag, DeathEffectAttribute>();  // no list under the tag
    c.AddAttribute<EffectsTag, AimingEffectAttribute>();
    c.RemoveAttribute<EffectsTag, DeathEffectAttribute>();  // no stored element of the class
    c.RemoveAttribute<EffectsTag, AimingEffectAttribute>();
    c.RemoveAttribute<EffectsTag, AimingEffectAttribute>();
    // Five calls, two events: the first two removals and the last one find nothing and raise none.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added AimingEffectAttribute", "removed AimingEffectAttribute"}));

    ASSERT_EQ(c.Attributes().size(), 1u);
    // The key outlives its last attribute. Code that walks the dictionary has to expect empty
    // lists, and GetTag still returns this very key.
    const auto& entry = *c.Attributes().begin();
    EXPECT_TRUE(entry.value.empty());
    EXPECT_EQ(c.GetTag<EffectsTag>(), entry.key);
}

TEST(AttributeContainer, GetTagRemembersAKeyOnlyOnceItIsInTheDictionary) {
    Container c;
    auto first = c.GetTag<DynamicsTag>();
    // No list exists yet, so each call makes a new tag. Holding the first one in a variable keeps
    // its address from being used again, which makes the comparison sound.
    EXPECT_NE(first, c.GetTag<DynamicsTag>());

    auto key = std::make_shared<DynamicsTag>();
    // The null attribute is replaced by a default IntAttribute, while the passed tag instance
    // itself becomes the dictionary key.
    c.AddAttribute<DynamicsTag, IntAttribute>(key, nullptr);
    EXPECT_EQ(c.GetTag<DynamicsTag>(), key);
    EXPECT_EQ(c.GetTag<DynamicsTag>(), key);

    // Any instance of the tag class addresses the same list.
    c.AddAttribute<DynamicsTag, LevelAttribute>(std::make_shared<DynamicsTag>(), nullptr);
    EXPECT_EQ(c.Attributes().size(), 1u);
    // LevelAttribute derives from IntAttribute, so both elements count: one added under each tag
    // instance, in one list.
    EXPECT_EQ((c.GetAttributes<DynamicsTag, IntAttribute>().size()), 2u);
    EXPECT_EQ(DynamicsTag().Hash(), DynamicsTag().Hash());
    EXPECT_FALSE(DynamicsTag().Equals(StaticsTag()));
}

TEST(AttributeContainer, SequencesAreAddedTestedAndRemovedElementByElement) {
    Container c;
    const AttributeSequence<IAttribute> markers{std::make_shared<AimingEffectAttribute>(),
                                                std::make_shared<MoveEffectAttribute>()};
    const AttributeSequence<IAttribute> empty;
    // A null sequence is never contained, while an empty one is contained even when the tag has no
    // list, since no element is missing.
    EXPECT_FALSE((c.ContainAttributes<EffectsTag, IAttribute>(nullptr)));
    EXPECT_TRUE((c.ContainAttributes<EffectsTag, IAttribute>(&empty)));
    EXPECT_FALSE((c.ContainAttributes<EffectsTag, IAttribute>(&markers)));

    // Adding a null sequence does nothing; it does not even create a list for the tag.
    c.AddAttributes<EffectsTag, IAttribute>(nullptr);
    EXPECT_TRUE(c.Attributes().empty());
    c.AddAttributes<EffectsTag, IAttribute>(&markers);
    EXPECT_TRUE((c.ContainAttributes<EffectsTag, IAttribute>(&markers)));
    EXPECT_EQ(Classes(*c.Attributes().Find(EffectsTag())),
              (std::vector<std::string>{"AimingEffectAttribute", "MoveEffectAttribute"}));

    // The tag passed here is a new instance, not the stored key. Find must still return a list
    // afterwards, because it is emptied and not erased.
    c.RemoveAttributes<EffectsTag, IAttribute>(std::make_shared<EffectsTag>(), &markers);
    EXPECT_TRUE(c.Attributes().Find(EffectsTag())->empty());
}

TEST(AttributeContainer, ADefaultInstanceOfAnInterfaceCannotBeMade) {
    Container c;
    EXPECT_THROW((c.AddAttribute<ITag, IAttribute>()), std::logic_error);
    // A usable tag is not enough: the missing attribute would have to be an IAttribute, which has
    // no default instance. The final check shows that the failed add left no key behind.
    EXPECT_THROW((c.AddAttribute<ITag, IAttribute>(std::make_shared<StaticsTag>(), nullptr)), std::logic_error);
    // A look-up throws too, because the missing tag cannot be made from ITag.
    EXPECT_THROW((c.GetAttribute<ITag, IAttribute>()), std::logic_error);
    EXPECT_TRUE(c.Attributes().empty());
}

// Subscribers that change the container from inside its events.
struct Meddler {
    IAttributable* container = nullptr;
    std::vector<std::string> calls;
    // Unsubscribes itself and the next subscriber, subscribes a late one, and adds another marker.
    void AddOnce(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>& a) {
        calls.push_back("add-once " + ClassName(*a));
        // The subscriptions change before the nested add below, so its raise already sees the new
        // set: AddOnce is not entered again, RemoveOnAdd is left out and Late is called.
        container->OnAttributeAdded().Unsubscribe(this, &Meddler::AddOnce);
        container->OnAttributeAdded().Unsubscribe(this, &Meddler::RemoveOnAdd);
        container->OnAttributeAdded().Subscribe(this, &Meddler::Late);
        container->AddAttribute<EffectsTag, MoveEffectAttribute>();
    }
    void RemoveOnAdd(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>& a) {
        calls.push_back("remove-on-add " + ClassName(*a));
        // Removes the marker whose add is still being reported, so subscribers further on hear of
        // the removal before the add.
        container->RemoveAttribute<EffectsTag, AimingEffectAttribute>();
    }
    void Late(const std::shared_ptr<ITag>&, const std::shared_ptr<IAttribute>& a) {
        calls.push_back("late " + ClassName(*a));
    }
};

TEST(AttributeContainer, RaisesToASnapshotWhileSubscribersChangeTheContainer) {
    Container c;
    Meddler m;
    m.container = &c;
    EventLog log;
    c.OnAttributeAdded().Subscribe(&m, &Meddler::AddOnce);
    c.OnAttributeAdded().Subscribe(&m, &Meddler::RemoveOnAdd);
    // The log subscribes last and thus hears the outer add after both Meddler methods have run.
    // That gives its order: the nested add of the move marker, the removal of the aiming marker,
    // then the add of the aiming marker, which is no longer stored by then.
    log.Watch(c);

    c.AddAttribute<EffectsTag, AimingEffectAttribute>();
    // The nested raise for the move marker reaches the subscribers of its moment, the late one included. The outer
    // raise goes on through its own snapshot: the unsubscribed remover still runs, the late one does not.
    EXPECT_EQ(m.calls, (std::vector<std::string>{"add-once AimingEffectAttribute", "late MoveEffectAttribute",
                                                 "remove-on-add AimingEffectAttribute"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added MoveEffectAttribute", "removed AimingEffectAttribute",
                                                   "added AimingEffectAttribute"}));
    EXPECT_EQ(Classes(*c.Attributes().Find(EffectsTag())), (std::vector<std::string>{"MoveEffectAttribute"}));

    // After the outer raise has ended, Late is the one Meddler method still subscribed, so the
    // next add reaches it alone.
    m.calls.clear();
    c.AddAttribute<EffectsTag, DeathEffectAttribute>();
    EXPECT_EQ(m.calls, (std::vector<std::string>{"late DeathEffectAttribute"}));
}

// A component container whose subclass watches the exact-class test used inside the other operations.
struct CountingUnit : AttributableComponent {
    int containCalls = 0;
    bool ContainAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                                 const AttributeClass& t2) override {
        ++containCalls;
        // Passing the call on keeps the result unchanged, so the subclass counts without altering
        // what the operations do.
        return AttributableComponent::ContainAttributeOfClass(std::move(tag), std::move(attribute), t1, t2);
    }
};

TEST(AttributeContainer, AComponentsOverridesTakeEffectInsideTheOtherOperations) {
    testing_support::TestWorld world;
    auto& unit = world.Make().AddComponent<CountingUnit>();
    unit.AddAttribute<EffectsTag, DeathEffectAttribute>();
    unit.RemoveAttribute<EffectsTag, DeathEffectAttribute>();
    // One add and one remove lead to two calls of the override. A lower count would mean that an
    // operation bypassed the virtual method.
    EXPECT_EQ(unit.containCalls, 2);
}

// The three hosts share one logic; the same steps give the same events on each.
template <class Host>
std::vector<std::string> RunScript(Host& host) {
    EventLog log;
    log.Watch(host);
    host.template AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("Money"));
    // The second IdAttribute has the same exact class as the first, so its value is copied in
    // without a second "added" line.
    host.template AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("Gems"));
    host.template AddAttribute<EffectsTag, DeathEffectAttribute>();
    host.template RemoveAttribute<EffectsTag, DeathEffectAttribute>(nullptr, std::make_shared<DeathEffectAttribute>());
    // The log watches the host and not the attribute, so the copied value is appended by hand. It
    // reads "Gems", the fourth expected line.
    log.lines.push_back(*host.template GetAttribute<StaticsTag, IdAttribute>()->Value());
    return log.lines;
}

struct Asset : AttributableAssetData {};
struct Unit : AttributableComponent {};

TEST(AttributeContainer, TheThreeHostsBehaveAlike) {
    const std::vector<std::string> expected{"added IdAttribute", "added DeathEffectAttribute",
                                            "removed DeathEffectAttribute", "Gems"};
    Container plain;
    Asset asset;
    // The component needs an object in a world to hang on, while the other two hosts are plain
    // local variables.
    testing_support::TestWorld world;
    auto& unit = world.Make().AddComponent<Unit>();
    EXPECT_EQ(RunScript(plain), expected);
    EXPECT_EQ(RunScript(asset), expected);
    EXPECT_EQ(RunScript(unit), expected);
}

}  // namespace
