/*
 * Checks how an action asset is loaded from JSON. A description that is broken or names something
 * unknown must throw an InputError whose text points at the place, while a binding to a kind of
 * device the world lacks must load without complaint. The JSON comes from the helpers in
 * InputFixture.h and is loaded through an InputWorld.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputError.h"
#include "engine/input/InputFixture.h"

namespace {

using input_tests::Action;
using input_tests::Binding;
using input_tests::Composite;
using input_tests::Description;
using input_tests::InputWorld;
using input_tests::Part;

// Turns the outcome of a load into text. "loaded" contains none of the expected messages, so a
// description that is wrongly accepted fails the comparison as well. An exception of another type
// passes through and fails the test.
std::string LoadError(InputWorld& w, const std::string& json) {
    try {
        w.Load(json);
    } catch (const engine::InputError& e) {
        return e.what();
    }
    return "loaded";
}

TEST(InputDescription, RefusesWhatItCannotBindAndNamesThePlace) {
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {"{\"maps\": [", "input description: "},
        {Description(Action("A", "Hold"), ""), "maps[0].actions[0].type: expected \"Value\", \"Button\""},
        {Description(Action("A") + "," + Action("A"), ""), "a second action named \"A\""},
        {Description(Action("A"), Binding("B", "<Keyboard>/a")), "maps[0].bindings[0].action: no action \"B\""},
        {Description(Action("A"), Binding("A", "<Keyboard>/notakey")), "the Keyboard has no control \"notakey\""},
        {Description(Action("A"), Binding("A", "<Touchscreen>/touch0/pres")), "has no control \"touch0/pres\""},
        {Description(Action("A"), Binding("A", "Keyboard/a")), "bindings[0].path: expected a control path"},
        {Description(Action("A"), Composite("A", "Stick")), "no composite registered as \"Stick\""},
        {Description(Action("A"), Composite("A", "Finger") + "," + Part("A", "grip", "<Mouse>/leftButton")),
         "bindings[1].name: the composite \"Finger\" has no part \"grip\""},
        {Description(Action("A"), Part("A", "press", "<Mouse>/leftButton")), "a composite part without a composite"},
        {Description(Action("A"), R"j({"action": "A", "path": "<Mouse>/delta", "processors": "scale(factor=2)"})j"),
         "processors are not supported"},
        {Description(Action("A"), R"({"action": "A", "path": 5})"), "bindings[0].path: expected a text"},
        {Description(R"({"name": "A", "id": "x"}, {"name": "B", "id": "x"})", ""), "the id \"x\" is used twice"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps a failed load from touching the next one.
        InputWorld w;
        const std::string error = LoadError(w, c.json);
        // Looks for a part of the message, so the text around it is free to differ.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n gave: " << error;
    }
}

TEST(InputDescription, BindsNothingForAKindOfDeviceItDoesNotHave) {
    InputWorld w;
    auto asset = w.Load(Description(Action("A"), Binding("A", "<Gamepad>/buttonSouth")));
    ASSERT_NE(asset->FindAction("A"), nullptr);
    // With true as second argument a missing name throws; without it the lookup returns null.
    EXPECT_THROW(asset->FindAction("Missing", true), engine::InputError);
    EXPECT_THROW(asset->FindActionMap("Missing", true), engine::InputError);
    EXPECT_EQ(asset->FindAction("Missing"), nullptr);
}

}  // namespace
