/*
 * Checks how attribute dictionaries are saved as JSON and how authored scene files fill them. The
 * saved cases share one registry and one serializer: a container's dictionary is written, read
 * back into objects and compared with a fixed text. The authored cases take a longer path: a scene
 * file goes into a temporary folder, a catalogue loads it, and the attributes are looked up on the
 * loaded component. Classes must be registered before anything is read, because the type names in
 * the text are resolved through the registry.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "engine/EngineClasses.h"
#include "engine/cameras/CameraClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/ContentError.h"
#include "engine/content/Fields.h"
#include "engine/content/RecordSerializer.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetClasses.h"
#include "game/Registration.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/DictionaryCodec.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/ObjectificationAttribute.h"
#include "game/core/attributes/SceneAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/attributes/ValueHandlers.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using attribute_tests::ClassName;

// An item's amount, as the items module defines it.
struct AmountAttribute : IntAttribute {
    using IntAttribute::IntAttribute;
};

// A saved container whose constructor puts an attribute of its own.
struct Record : AttributableContainer {
    // This attribute exists before any saved data is read into the object, so a reader that merged
    // instead of replacing would leave it behind for a test to find.
    Record() {
        AddAttribute<StaticsTag, NameAttribute>(nullptr, std::make_shared<NameAttribute>("from the constructor"));
    }
};

// The attribute classes of the game are registered first, then the two classes defined above, each
// with its base class and the name that stands for it in "$type".
struct SavedDictionaries : ::testing::Test {
    SavedDictionaries() {
        engine::RegisterContentClasses(registry);
        RegisterAttributeClasses(registry);
        engine::Register<AmountAttribute, IntAttribute>(registry, "Tests.AmountAttribute");
        engine::Register<Record, AttributableContainer>(registry, "Tests.Record");
    }
    // Must stay declared before the serializer, whose initializer uses it. Both members are built
    // before the constructor body runs, so the serializer is created while these classes are still
    // unregistered.
    engine::ClassRegistry registry;
    // The name given here is the part after the comma in a written class name, as in
    // "Tests.AmountAttribute, GameLogic". The list types carry no such suffix.
    engine::RecordSerializer serializer{registry, {true, "GameLogic"}};
};

// An item with the id "Money" and the amount 120, as the inventory saves its attributes.
constexpr const char* MoneyAttributes =
    R"({"$type":"List[Pair[Implementations.Fundamentals.ITag,List[Implementations.Fundamentals.IAttribute]]]",)"
    R"("$values":[)"
    R"({"Key":{"$type":"Implementations.Fundamentals.StaticsTag, GameLogic"},)"
    R"("Value":{"$type":"List[Implementations.Fundamentals.IAttribute]","$values":[)"
    R"({"$type":"Implementations.Fundamentals.IdAttribute, GameLogic","_value":"Money"}]}},)"
    R"({"Key":{"$type":"Implementations.Fundamentals.DynamicsTag, GameLogic"},)"
    R"("Value":{"$type":"List[Implementations.Fundamentals.IAttribute]","$values":[)"
    R"({"$type":"Tests.AmountAttribute, GameLogic","_value":120,"_minValue":-2147483648,"_maxValue":2147483647}]}}]})";

// Compares text in both directions, so a change to member order, spacing or type names in the
// saved form fails here even if reading still works.
TEST_F(SavedDictionaries, AreWrittenAsKeyValuePairsInTagOrderAndReadBackAlike) {
    AttributableContainer money;
    money.AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>("Money"));
    // Filed under IntAttribute but written under its own class name, so the dynamic type of the
    // object decides "$type". The two limits appear in the text as -2147483648 and 2147483647.
    money.AddAttribute<DynamicsTag, IntAttribute>(nullptr, std::make_shared<AmountAttribute>(120, INT_MIN, INT_MAX));
    EXPECT_EQ(serializer.Write(money.Attributes()), MoneyAttributes);

    const auto back = serializer.Read<AttributeDictionary>(MoneyAttributes);
    std::vector<std::string> read;
    // Flattens the dictionary to one "tag attribute" line per entry, which checks the classes and
    // their order in a single comparison.
    for (const auto& [tag, list] : back)
        for (const auto& a : list) read.push_back(ClassName(*tag) + " " + ClassName(*a));
    EXPECT_EQ(read, (std::vector<std::string>{"StaticsTag IdAttribute", "DynamicsTag AmountAttribute"}));
    // Class names say nothing about values, so writing the result again also proves that "Money",
    // 120 and both bounds were read.
    EXPECT_EQ(serializer.Write(back), MoneyAttributes);
}

// Reading runs the constructor of Record first and then sets its saved dictionary. Both use
// StaticsTag, the constructor with a NameAttribute and the saved text with an IdAttribute, so
// replacing and merging give different results.
TEST_F(SavedDictionaries, ReplaceWhatTheContainersConstructorPutThere) {
    const std::string record =
        R"({"$type":"Tests.Record, GameLogic","_attributes":)" + std::string(MoneyAttributes) + "}";
    // Read through the base type: "$type" in the text selects Record.
    auto container = serializer.Read<std::shared_ptr<Attributable>>(record);
    ASSERT_NE(container, nullptr);
    // The constructor's attribute has to be gone although its tag is present in the saved
    // dictionary.
    EXPECT_EQ((container->GetAttribute<StaticsTag, NameAttribute>()), nullptr);
    EXPECT_EQ(*(container->GetAttribute<StaticsTag, IdAttribute>()->Value()), "Money");
    EXPECT_EQ((container->GetAttribute<DynamicsTag, IntAttribute>()->Value()), 120);
    EXPECT_EQ(serializer.Write(container), record);

    // An empty list is a value of its own and not a missing one: it must also clear what the
    // constructor added. The list's type name comes from the codec, so this text follows the
    // registry.
    const std::string empty = R"({"$type":"Tests.Record, GameLogic","_attributes":{"$type":")" +
                              engine::FieldCodec<AttributeDictionary>::TypeName(registry) + R"(","$values":[]}})";
    EXPECT_TRUE(serializer.Read<std::shared_ptr<Attributable>>(empty)->Attributes().empty());
}

// Each case pairs a damaged text with a fragment of the message it must cause. A damaged
// dictionary has to be refused as a whole with a ContentError, so that a bad save can't load with
// entries silently dropped.
TEST_F(SavedDictionaries, RefuseDamagedDictionaries) {
    // This prefix and the one for attributes end inside an open "$values" array, so each case has
    // to add its own closing brackets. A bracket left out would make the text fail as JSON and not
    // for the reason under test.
    const std::string list =
        R"({"$type":"List[Pair[Implementations.Fundamentals.ITag,List[Implementations.Fundamentals.IAttribute]]]","$values":[)";
    const std::string statics = R"({"$type":"Implementations.Fundamentals.StaticsTag, GameLogic"})";
    const std::string attributes = R"({"$type":"List[Implementations.Fundamentals.IAttribute]","$values":[)";
    // In order: a repeated tag, a null tag, a null attribute, a member too many, a member too few,
    // and an array where a pair object belongs.
    const std::vector<std::pair<std::string, std::string>> cases{
        {list + R"({"Key":)" + statics + R"(,"Value":)" + attributes + R"(]}},{"Key":)" + statics + R"(,"Value":)" +
             attributes + "]}}]}",
         "the tag StaticsTag is listed twice"},
        {list + R"({"Key":null,"Value":)" + attributes + "]}}]}", "expected a tag"},
        {list + R"({"Key":)" + statics + R"(,"Value":)" + attributes + "null]}}]}", "missing"},
        {list + R"({"Key":)" + statics + R"(,"Value":)" + attributes + R"(]},"Extra":1}]})", "exactly the members"},
        {list + R"({"Key":)" + statics + "}]}", "exactly the members"},
        {list + "[]]}", "pair"},
    };
    for (const auto& [text, problem] : cases) {
        // Reading without an exception reaches ADD_FAILURE. An exception of another type isn't
        // caught here and fails the test through the framework.
        try {
            serializer.Read<AttributeDictionary>(text);
            ADD_FAILURE() << "read " << text;
        } catch (const engine::ContentError& e) {
            // Looks for the fragment anywhere in the message, so the wording around it is free to
            // change.
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << text << "\n  gave: " << e.what();
        }
    }
}

// Adds nothing to the component, but gives the scene files a concrete class to name, registered as
// "Tests.Unit" in both tests below.
struct Unit : AttributableComponent {};

// Authored containers list their attributes by tag class name, and handlers name their container by path.
TEST(AuthoredDictionaries, FillAUnitThatItsHandlerWatches) {
    // The folder name is fixed and differs from the one in the next test, so the two don't delete
    // each other's files.
    const auto folder = std::filesystem::temp_directory_path() / "ironstride-authored-attributes";
    // Clears what an earlier run may have left if it stopped before the cleanup at the end.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the scene is loaded. The scene name "Yard" is the file name without ".scene.json".
    std::ofstream(folder / "Yard.scene.json") << R"({"objects": [
        {"name": "Soldier", "components": [
            {"$type": "Tests.Unit", "_attributes": {
                "StaticsTag": [{"$type": "IdAttribute", "_value": "Rifleman"}],
                "ParametersTag": [{"$type": "HealthAttribute", "_value": 50, "_minValue": 0, "_maxValue": 100},
                                  {"$type": "SceneObjectAttribute", "_value": "Soldier"}]}},
            {"$type": "StringAttributeHandler", "_attributable": "Soldier:Tests.Unit", "_tag": {"$type": "StaticsTag"},
             "_text": "Badge:Text"}]},
        {"name": "Badge", "components": [{"$type": "RectTransform"}, {"$type": "Text", "text": "?"}]}
    ]})";
    // Declared before the catalogue, which is given this world and must not outlive it.
    testing_support::TestWorld t;
    engine::RegisterContentClasses(t.registry);
    engine::RegisterCameraClasses(t.registry);
    engine::RegisterWidgetClasses(t.registry);
    RegisterAttributeClasses(t.registry);
    engine::Register<Unit, AttributableComponent>(t.registry, "Tests.Unit");
    // Held by pointer so that it can be destroyed by hand before the folder is removed.
    auto catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);

    engine::Scene& scene = catalogue->LoadSceneNow("Yard");
    engine::SceneObject& soldier = *scene.FindRoot("Soldier");
    auto& unit = *soldier.GetComponent<Unit>();
    // Authored as a HealthAttribute and found by asking for FloatAttribute: a lookup accepts a
    // derived class.
    EXPECT_EQ((unit.GetAttribute<ParametersTag, FloatAttribute>()->Value()), 50.0f);
    // The file names the object as the text "Soldier", and loading turns that into a reference to
    // the very object that carries the attribute.
    EXPECT_EQ((unit.GetAttribute<ParametersTag, SceneObjectAttribute>()->Value().Get()), &soldier);
    // No value is set after loading, so the "?" can have been replaced only by the handler showing
    // the current text when it was enabled. That needs its container and its widget references
    // resolved by then.
    EXPECT_EQ(scene.FindRoot("Badge")->GetComponent<engine::ui::Text>()->GetText(), "Rifleman");

    // The catalogue goes first, while its folder still exists. The world is destroyed later, at
    // the end of the scope.
    catalogue.reset();
    std::filesystem::remove_all(folder);
}

// Covers an attribute whose value is itself an object with a "$type": the contract nested in the
// attribute has to be created by class name and then given its asset reference.
TEST(AuthoredDictionaries, GiveAWeaponItsShotContract) {
    const auto folder = std::filesystem::temp_directory_path() / "ironstride-authored-shot";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Range.scene.json") << R"({"objects": [
        {"name": "Gun", "components": [
            {"$type": "Tests.Unit", "_attributes": {"ParametersTag": [
                {"$type": "ObjectificationAttribute", "_objectTemplate":
                    {"$type": "AddressableInstantiateContract<SpawnObject>", "_assetReference": "Shots/Shell"}}]}}]}
    ]})";
    testing_support::TestWorld t;
    // The contract class and the attribute come from the full engine and game registrations, which
    // replace the hand-picked ones of the test above.
    engine::RegisterEngineClasses(t.registry);
    game::RegisterClasses(t.registry);
    engine::Register<Unit, AttributableComponent>(t.registry, "Tests.Unit");
    auto catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);

    engine::Scene& scene = catalogue->LoadSceneNow("Range");
    auto& unit = *scene.FindRoot("Gun")->GetComponent<Unit>();
    const auto shot = unit.GetAttribute<ParametersTag, ObjectificationAttribute>();
    // These two checks stop the test, since the lines below go through both pointers.
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->ObjectTemplate(), nullptr);
    // The folder holds just the scene file, so loading has to keep "Shots/Shell" as a reference
    // without needing the asset itself.
    EXPECT_EQ(shot->ObjectTemplate()->Reference().Guid(), "Shots/Shell");
    EXPECT_EQ(std::dynamic_pointer_cast<ObjectificationAttribute>(shot->CopyInstance())->ObjectTemplate(),
              shot->ObjectTemplate());  // a copy shares the contract object

    catalogue.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
