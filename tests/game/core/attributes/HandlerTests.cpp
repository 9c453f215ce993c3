/*
 * Checks how handler components follow an attribute of a container through enabling, disabling and
 * value changes. A shared rig puts a unit and a handler on one inactive object and wires them.
 * Each test then adds attributes, activates the object and observes a label or a list of recorded
 * values. The order of these steps matters, because the handler looks its attribute up when it is
 * enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/ValueHandlers.h"
#include "support/TestWorld.h"

namespace {

using namespace game;

struct Unit : AttributableComponent {};

// Keeps each value the handler reacts to, so a test can tell a missed change from a repeated one.
struct RecordingIntHandler : IntAttributeHandler {
    std::vector<int> values;
    void OnValueChangedHandler(std::int32_t value) override { values.push_back(value); }
};

// A unit and a handler watching it under StaticsTag, wired while the object is inactive.
template <class Handler>
struct Rig {
    // The world has to be declared first: the object below is created by it during member
    // initialization.
    testing_support::TestWorld world;
    engine::SceneObject& object = world.Make("unit");
    Unit* unit = nullptr;
    Handler* handler = nullptr;

    Rig() {
        // Adding a component to an active object could enable the handler before it has a
        // container and a tag.
        object.SetActive(false);
        unit = &object.AddComponent<Unit>();
        handler = &object.AddComponent<Handler>();
        handler->SetAttributable(engine::Ref<IAttributable>(unit));
        handler->SetTag(std::make_shared<StaticsTag>());
    }
};

// Enabling shows the current text and disabling stops following, so "ghi", set while disabled,
// appears at the next enabling. A text of none is shown as an empty string.
TEST(StringAttributeHandler, ShowsTheTextAtEachEnablingAndFollowsItOnlyWhileEnabled) {
    Rig<StringAttributeHandler> rig;
    auto& label = rig.world.Make("label").AddComponent<engine::ui::Text>();
    label.SetText("placeholder");
    rig.handler->SetText(label);
    auto name = std::make_shared<NameAttribute>("abc");
    rig.unit->AddAttribute<StaticsTag, StringAttribute>(nullptr, name);

    rig.object.SetActive(true);
    EXPECT_EQ(label.GetText(), "abc");
    name->SetValue("def");
    EXPECT_EQ(label.GetText(), "def");
    rig.handler->SetEnabled(false);
    name->SetValue("ghi");
    EXPECT_EQ(label.GetText(), "def");
    rig.handler->SetEnabled(true);
    EXPECT_EQ(label.GetText(), "ghi");
    name->SetValue(std::nullopt);
    EXPECT_EQ(label.GetText(), "");
    // Overwrites the label behind the handler's back, which proves that enabling writes the empty
    // string too when the text is none.
    label.SetText("stale");
    rig.handler->SetEnabled(false);
    rig.handler->SetEnabled(true);
    EXPECT_EQ(label.GetText(), "");

    // A destroyed widget is skipped.
    auto& other = rig.world.Make("other").AddComponent<engine::ui::Text>();
    other.SetText("kept");
    rig.handler->SetText(other);
    rig.world.world.Destroy(other);
    name->SetValue("jkl");
    EXPECT_EQ(other.GetText(), "kept");  // its memory lasts to the end of the frame
}

// The expected list is 2 and 3. The 1 comes before the attribute is found, 50 goes to an attribute
// that isn't followed, and 4 is set while disabled. Enabling records nothing by itself.
TEST(IntAttributeHandler, LooksAnAbsentAttributeUpAgainButKeepsOneOnceFound) {
    Rig<RecordingIntHandler> rig;
    rig.object.SetActive(true);
    auto amount = std::make_shared<LevelAttribute>(0, 0, 100);
    rig.unit->AddAttribute<StaticsTag, IntAttribute>(nullptr, amount);
    amount->SetValue(1);  // not found at the first enabling: not followed

    // Toggling gives the handler its next chance to look up the attribute, which it now finds.
    rig.handler->SetEnabled(false);
    rig.handler->SetEnabled(true);
    amount->SetValue(2);
    // Removed from the container, the attribute stays cached and followed, and no other one is looked up.
    rig.unit->RemoveAttribute<StaticsTag, IntAttribute>();
    auto other = std::make_shared<IntAttribute>(0, 0, 100);
    rig.unit->AddAttribute<StaticsTag, IntAttribute>(nullptr, other);
    rig.handler->SetEnabled(false);
    rig.handler->SetEnabled(true);
    amount->SetValue(3);
    other->SetValue(50);
    rig.handler->SetEnabled(false);
    amount->SetValue(4);
    EXPECT_EQ(rig.handler->values, (std::vector<int>{2, 3}));
}

// The active flag is separate from being enabled: the 5 set after Deactivate is still recorded.
TEST(AttributeHandler, ItsActiveFlagStartsSetAndGatesNoReaction) {
    Rig<RecordingIntHandler> rig;
    auto amount = std::make_shared<IntAttribute>(0, 0, 10);
    rig.unit->AddAttribute<StaticsTag, IntAttribute>(nullptr, amount);
    EXPECT_TRUE(rig.handler->IsActive());
    rig.object.SetActive(true);
    rig.handler->Deactivate();
    EXPECT_FALSE(rig.handler->IsActive());
    amount->SetValue(5);
    rig.handler->Activate();
    EXPECT_TRUE(rig.handler->IsActive());
    EXPECT_EQ(rig.handler->values, (std::vector<int>{5}));
}

}  // namespace
