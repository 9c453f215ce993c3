/*
 * Pins down the rules of the value attributes: when a setter stores, clamps or raises events, what
 * a copy carries, and when two attributes are equal. Most tests are tables of cases run by one
 * loop, with the case name or class added to any failure. An event log subscribed just before the
 * change records "changed" followed by the typed value event, so the expected lines also fix the
 * order of the two. The rules differ by class, integers clamp and floats don't, so a change to one
 * class should fail in its own rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/attributes/VectorAttributes.h"

namespace {

using namespace game;
using attribute_tests::ClassName;
using attribute_tests::EventLog;
using Lines = std::vector<std::string>;

// Used as bounds that exclude nothing, so the wrap-around cases show the arithmetic without any
// clamping.
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

// The setter compares the raw argument with the stored value and clamps afterwards. With 10 stored
// and a maximum of 10, setting 15 differs from 10, so events are raised although 10 is stored
// again.
TEST(IntAttribute, ClampsWhatItStoresAndComparesTheArgumentBeforeClamping) {
    struct Case {
        const char* name;
        std::int32_t min, max, start;
        // Takes the attribute by reference, so a row can call any setter and the loop stays the
        // same for all of them.
        std::function<void(IntAttribute&)> change;
        std::int32_t stored;
        Lines events;
    };
    // Crossed bounds show the order of clamping: with minimum 5 and maximum 2, the 0 is raised to
    // 5 and then lowered to 2. An increase by 20 from 3 gives 23, stored as 10. An attribute
    // passed to SetInstance gives its value alone, so 50 from a 0 to 100 range ends as 10 here.
    const std::vector<Case> cases{
        {"above the maximum raises though nothing changed",
         0,
         10,
         10,
         [](auto& a) { a.SetValue(15); },
         10,
         {"changed", "value 10"}},
        {"the stored value raises nothing", 0, 10, 10, [](auto& a) { a.SetValue(10); }, 10, {}},
        {"increase clamps to the maximum", 0, 10, 3, [](auto& a) { a.IncreaseValue(20); }, 10, {"changed", "value 10"}},
        {"decrease clamps to the minimum", 0, 10, 3, [](auto& a) { a.DecreaseValue(5); }, 0, {"changed", "value 0"}},
        {"crossed bounds give the maximum", 5, 2, 3, [](auto& a) { a.SetValue(0); }, 2, {"changed", "value 2"}},
        {"increase wraps around",
         IntMin,
         IntMax,
         IntMax,
         [](auto& a) { a.IncreaseValue(1); },
         IntMin,
         {"changed", "value " + std::to_string(IntMin)}},
        {"decrease wraps around",
         IntMin,
         IntMax,
         IntMin,
         [](auto& a) { a.DecreaseValue(1); },
         IntMax,
         {"changed", "value " + std::to_string(IntMax)}},
        {"set instance clamps into its own bounds",
         0,
         10,
         3,
         [](auto& a) { a.SetInstance(std::make_shared<IntAttribute>(50, 0, 100).get()); },
         10,
         {"changed", "value 10"}},
        {"set instance ignores other classes",
         0,
         10,
         3,
         [](auto& a) { a.SetInstance(std::make_shared<FloatAttribute>(5, 0, 10).get()); },
         3,
         {}},
        {"set instance ignores a missing argument", 0, 10, 3, [](auto& a) { a.SetInstance(nullptr); }, 3, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The constructor takes the value first and then the bounds, while a row lists the bounds
        // first.
        auto a = std::make_shared<IntAttribute>(k.start, k.min, k.max);
        EventLog log;
        // Subscribes after construction, so the log holds nothing but the events of the change.
        log.Watch(*a);
        k.change(*a);
        EXPECT_EQ(a->Value(), k.stored);
        EXPECT_EQ(log.lines, k.events);
    }
}

// Copies three numbers with no clamping and no events, unlike SetInstance. Listeners aren't told,
// so whoever calls it has to refresh them.
TEST(IntAttribute, SetAllValuesCopiesValueAndBoundsAsStored) {
    // The value 5 lies above the maximum 3 and stays so: the constructor doesn't clamp, and the
    // copy below carries the same 5, 0 and 3.
    auto source = std::make_shared<IntAttribute>(5, 0, 3);
    auto target = std::make_shared<LevelAttribute>(1, -10, 10);
    EventLog log;
    log.Watch(*target);
    target->SetAllValues(source.get());
    EXPECT_EQ((std::vector{target->Value(), target->MinValue(), target->MaxValue()}), (std::vector{5, 0, 3}));
    // An attribute of another value type is ignored and leaves the target as it was.
    target->SetAllValues(std::make_shared<BoolAttribute>(true).get());
    EXPECT_EQ(target->Value(), 5);
    EXPECT_TRUE(log.lines.empty());
}

// Bounds are stored but not applied: 10 less 25 gives -15 despite a minimum of 0, and 150 passes a
// maximum of 100. Code that needs a float within its range has to check the bounds itself.
TEST(FloatAttribute, NeverClampsAndRaisesOnlyOnAChange) {
    auto a = std::make_shared<HealthAttribute>(10, 0, 100);
    EventLog log;
    log.Watch(*a);
    a->DecreaseValue(25);
    EXPECT_EQ(a->Value(), -15);
    a->SetValue(150);
    EXPECT_EQ(a->Value(), 150);
    // Setting the stored value again raises nothing, and neither do the bound setters below, even
    // though the new maximum of 1 is far under 150.
    a->SetValue(150);
    a->SetMaxValue(1);
    a->SetMinValue(-1);
    EXPECT_EQ(a->Value(), 150);
    EXPECT_EQ((std::vector{a->MinValue(), a->MaxValue()}), (std::vector{-1.0f, 1.0f}));
    EXPECT_EQ(log.lines, (Lines{"changed", "value -15", "changed", "value 150"}));
}

// Collects the exceptions between classes. A bool raises on each SetValue but not on SetInstance
// with an equal flag. A text raises when none replaces none or empty replaces empty, yet not for
// an equal non-empty text. Directions and colours ignore tiny differences.
TEST(ValueAttributes, SettersFollowTheirClassesRules) {
    struct Case {
        const char* name;
        std::function<Lines()> run;
        Lines events;
    };
    // Wraps an attribute and a change into a function that runs later, inside the loop. The shared
    // pointer is captured by copy and keeps the attribute alive until then. The log is local to
    // the call, so the rows don't share events.
    auto watch = [](auto attribute, auto change) {
        return [attribute, change]() {
            EventLog log;
            log.Watch(*attribute);
            change(*attribute);
            return log.lines;
        };
    };
    const std::vector<Case> cases{
        {"bool set always raises",
         watch(std::make_shared<BoolAttribute>(false), [](auto& a) { a.SetValue(false); }),
         {"changed", "value 0"}},
        {"bool set instance with the same flag raises nothing",
         watch(std::make_shared<RaycastAttribute>(false),
               [](auto& a) { a.SetInstance(std::make_shared<BoolAttribute>(false).get()); }),
         {}},
        {"bool set instance with another flag sets it",
         watch(std::make_shared<BoolAttribute>(false),
               [](auto& a) { a.SetInstance(std::make_shared<RaycastAttribute>(true).get()); }),
         {"changed", "value 1"}},
        {"text none set to none raises",
         watch(std::make_shared<StringAttribute>(), [](auto& a) { a.SetValue(std::nullopt); }),
         {"changed", "value none"}},
        {"empty text set to empty raises",
         watch(std::make_shared<StringAttribute>(""), [](auto& a) { a.SetValue(""); }),
         {"changed", "value ''"}},
        {"the same text raises nothing",
         watch(std::make_shared<IdAttribute>("abc"), [](auto& a) { a.SetValue("abc"); }),
         {}},
        {"text comparison is ordinal",
         watch(std::make_shared<StringAttribute>("abc"), [](auto& a) { a.SetValue("ABC"); }),
         {"changed", "value 'ABC'"}},
        {"a text can be set to none",
         watch(std::make_shared<StringAttribute>("abc"), [](auto& a) { a.SetValue(std::nullopt); }),
         {"changed", "value none"}},
        {"text set instance takes the argument's text",
         watch(std::make_shared<StringAttribute>("abc"),
               [](auto& a) { a.SetInstance(std::make_shared<IdAttribute>("Money").get()); }),
         {"changed", "value 'Money'"}},
        {"a nearly equal direction raises nothing",
         watch(
             std::make_shared<MoveDirectionAttribute>(engine::Vector3{1, 2, 3}, engine::Vector3{0}, engine::Vector3{0}),
             [](auto& a) { a.SetValue({1, 2.000001f, 3}); }),
         {}},
        {"directions are not clamped",
         watch(std::make_shared<MoveDirectionAttribute>(),
               [](auto& a) {
                   // A maximum of 1 doesn't hold back the 5 added on the second axis. The event
                   // line is a bare "value" because the log prints numbers for arithmetic types
                   // only.
                   a.SetMaxValue({1, 1, 1});
                   a.IncreaseValue({0, 5, 0});
               }),
         {"changed", "value"}},
        {"a nearly equal colour raises nothing",
         watch(
             std::make_shared<ColorAttribute>(engine::Color{1, 0, 0, 1}),
             [](auto& a) { a.SetInstance(std::make_shared<ColorAttribute>(engine::Color{1, 0.000001f, 0, 1}).get()); }),
         {}},
        {"another colour is taken over",
         watch(std::make_shared<ColorAttribute>(),
               [](auto& a) { a.SetInstance(std::make_shared<ColorAttribute>(engine::Color{0, 0, 1, 1}).get()); }),
         {"changed", "value"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The change happens inside this call, within the scope of the trace above.
        EXPECT_EQ(k.run(), k.events);
    }
}

// A copy keeps the value but may be of a more general class: a LevelAttribute gives an
// IntAttribute and a NameAttribute a StringAttribute, while an IdAttribute keeps its class.
// Looking up a copy by the derived class can therefore fail.
TEST(ValueAttributes, CopiesCarryTheValueAsTheirDeclaredCopyClassWithoutBoundsOrSubscribers) {
    struct Case {
        std::shared_ptr<IAttribute> source;
        const char* copyClass;
    };
    // The numeric rows use 7 with bounds 1 and 9, so a bound that was copied by mistake would show
    // up against the expected zeros.
    const std::vector<Case> cases{
        {std::make_shared<IntAttribute>(7, 1, 9), "IntAttribute"},
        {std::make_shared<LevelAttribute>(7, 1, 9), "IntAttribute"},
        {std::make_shared<FloatAttribute>(7, 1, 9), "FloatAttribute"},
        {std::make_shared<HealthAttribute>(7, 1, 9), "FloatAttribute"},
        {std::make_shared<SpeedRotationAttribute>(7, 1, 9), "FloatAttribute"},
        {std::make_shared<RaycastAttribute>(true), "BoolAttribute"},
        {std::make_shared<StringAttribute>("7"), "StringAttribute"},
        {std::make_shared<IdAttribute>("7"), "IdAttribute"},
        {std::make_shared<NameAttribute>("7"), "StringAttribute"},
        {std::make_shared<ColorAttribute>(engine::Color{0.7f, 0, 0, 1}), "ColorAttribute"},
        {std::make_shared<MoveDirectionAttribute>(engine::Vector3{7}, engine::Vector3{1}, engine::Vector3{9}),
         "MoveDirectionAttribute"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ClassName(*k.source));
        EventLog log;
        // Subscribes to the source before copying, so the later check for subscribers on the copy
        // means something.
        k.source->OnChanged().Subscribe(&log, &EventLog::Changed);
        auto copy = k.source->CopyInstance();
        // Compares pointers: a value attribute has to give a new object.
        ASSERT_NE(copy, k.source);
        EXPECT_EQ(ClassName(*copy), k.copyClass);
        // The copy equals the source's value: handing it back changes nothing.
        k.source->SetInstance(copy.get());
        EXPECT_TRUE(log.lines.empty());
        // A copy that kept the source's subscribers would send its own changes to listeners of the
        // source.
        EXPECT_FALSE(copy->OnChanged().HasSubscribers());
        // An integer copy holds 7 with both bounds at 0. Reading it gives 7, but the next SetValue
        // clamps to 0, so the bounds have to be set before a copy is changed.
        if (auto* i = dynamic_cast<IntAttribute*>(copy.get()))
            EXPECT_EQ((std::vector{i->MinValue(), i->MaxValue()}), (std::vector{0, 0}));
        // Floats don't clamp, so the zero bounds leave a copied float free to change.
        if (auto* f = dynamic_cast<FloatAttribute*>(copy.get()))
            EXPECT_EQ((std::vector{f->Value(), f->MinValue(), f->MaxValue()}), (std::vector{7.0f, 0.0f, 0.0f}));
        if (auto* m = dynamic_cast<MoveDirectionAttribute*>(copy.get())) EXPECT_EQ(m->MaxValue(), engine::Vector3{0});
    }
}

// Equality looks at classes and not at values, and it isn't symmetric: a FloatAttribute equals a
// HealthAttribute, but a HealthAttribute doesn't equal a FloatAttribute. Which side the call is
// made on therefore matters.
TEST(AttributeEquality, FollowsTheNearestClassThatDeclaresIt) {
    auto marker = std::make_shared<DeathEffectAttribute>();
    struct Case {
        std::shared_ptr<IAttribute> stored, argument;
        bool equal;
    };
    // A class without an equality of its own uses that of its base, so a RaycastAttribute with
    // true equals a BoolAttribute with false. Markers are compared by identity: the same object is
    // equal, a second one of the same class isn't.
    const std::vector<Case> cases{
        {std::make_shared<FloatAttribute>(1, 0, 0), std::make_shared<HealthAttribute>(2, 0, 0), true},
        {std::make_shared<HealthAttribute>(), std::make_shared<FloatAttribute>(), false},
        {std::make_shared<HealthAttribute>(), std::make_shared<SpeedMotionAttribute>(), false},
        {std::make_shared<RaycastAttribute>(true), std::make_shared<BoolAttribute>(false), true},
        {std::make_shared<IdAttribute>("a"), std::make_shared<StringAttribute>("a"), false},
        {std::make_shared<StringAttribute>("a"), std::make_shared<NameAttribute>("b"), true},
        {std::make_shared<IntAttribute>(), std::make_shared<FloatAttribute>(), false},
        {marker, marker, true},
        {marker, std::make_shared<DeathEffectAttribute>(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ClassName(*k.stored) + " with " + ClassName(*k.argument));
        EXPECT_EQ(k.stored->Equals(*k.argument), k.equal);
    }
    // Hashes follow the same classes: they match where equality is inherited and differ where the
    // derived class declares its own.
    EXPECT_EQ(RaycastAttribute().Hash(), BoolAttribute().Hash());
    EXPECT_EQ(HealthAttribute().Hash(), HealthAttribute().Hash());
    EXPECT_NE(HealthAttribute().Hash(), FloatAttribute().Hash());
}

}  // namespace
