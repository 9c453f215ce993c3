/*
 * Checks attributes that refer to scene objects, to transforms or to nothing at all. They differ
 * in what SetInstance and CopyInstance do: a scene object reference is taken over and copied, a
 * transform reference is neither, and an effect marker returns itself as its copy. An event log
 * subscribed before each change shows whether anything was raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/SceneAttributes.h"
#include "game/core/attributes/Tags.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using attribute_tests::EventLog;
using Lines = std::vector<std::string>;

// A destroyed object counts as none, so swapping one for the other isn't a change and raises
// nothing.
TEST(SceneObjectAttribute, TakesOverOnlyAReferenceToAnotherObject) {
    testing_support::TestWorld t;
    engine::SceneObject& a = t.Make("a");
    engine::SceneObject& b = t.Make("b");
    engine::SceneObject& gone = t.Make("gone");
    // Destroyed before the cases are built, so references to it are already dead when they are
    // compared.
    t.world.Destroy(gone);
    using Ref = engine::Ref<engine::SceneObject>;
    struct Case {
        const char* name;
        Ref stored, argument;
        bool takesOver;
    };
    const std::vector<Case> cases{
        {"the same object", Ref(a), Ref(a), false},
        {"another object", Ref(a), Ref(b), true},
        {"none over an object", Ref(a), Ref(), true},
        {"a destroyed object over none", Ref(), Ref(gone), false},
        {"none over a destroyed object", Ref(gone), Ref(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto attribute = std::make_shared<SceneObjectAttribute>(k.stored);
        EventLog log;
        log.Watch(*attribute);
        // The argument is a temporary passed as a raw pointer. It lives until the end of this
        // statement, which covers the call.
        attribute->SetInstance(std::make_shared<SceneObjectAttribute>(k.argument).get());
        EXPECT_EQ(log.lines, (k.takesOver ? Lines{"changed", "value"} : Lines{}));
        EXPECT_EQ(attribute->Value().Get(), (k.takesOver ? k.argument : k.stored).Get());
    }
    // Unlike the transform attribute below, the copy keeps the reference.
    auto carrying = std::make_shared<SceneObjectAttribute>(Ref(b));
    auto copy = std::dynamic_pointer_cast<SceneObjectAttribute>(carrying->CopyInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Value().Get(), &b);
}

// SetInstance with another transform leaves the reference alone and raises nothing. The copy has
// the same class but an empty reference, so a copied transform attribute can't stand in for its
// source.
TEST(TransformAttribute, KeepsItsAuthoredReferenceAndCopiesAsEmpty) {
    testing_support::TestWorld t;
    engine::SceneObject& a = t.Make("a");
    engine::SceneObject& b = t.Make("b");
    auto attribute = std::make_shared<TransformAttribute>(engine::Ref(a.GetTransform()));
    EventLog log;
    log.Watch(*attribute);
    attribute->SetInstance(std::make_shared<TransformAttribute>(engine::Ref(b.GetTransform())).get());
    EXPECT_EQ(attribute->Value().Get(), &a.GetTransform());
    EXPECT_TRUE(log.lines.empty());
    auto copy = std::dynamic_pointer_cast<TransformAttribute>(attribute->CopyInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Value());
}

TEST(EffectMarkers, AreTheirOwnCopyAndAreAddedOnlyOnce) {
    AttributableContainer unit;
    EventLog log;
    log.Watch(unit);
    auto death = std::make_shared<DeathEffectAttribute>();
    // Compares pointers: the copy is the same shared object, so markers carry no state per owner.
    EXPECT_EQ(death->CopyInstance(), death);
    unit.AddAttribute<EffectsTag, DeathEffectAttribute>(nullptr, death);
    // Neither a second instance nor the call without an instance adds anything. The first marker
    // stays, and a single event is logged.
    unit.AddAttribute<EffectsTag, DeathEffectAttribute>(nullptr, std::make_shared<DeathEffectAttribute>());
    unit.AddAttribute<EffectsTag, DeathEffectAttribute>();
    EXPECT_EQ(log.lines, Lines{"added DeathEffectAttribute"});
    EXPECT_EQ((unit.GetAttributes<EffectsTag, IAttribute>()), AttributeList{death});
}

}  // namespace
