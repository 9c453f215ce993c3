/*
 * Checks the manager that finds character records by id, and the handler that gives a unit its
 * character's values. Build runs the installer over a list of records and resolves the manager
 * from a container the fixture keeps. CharacterUnit adds a unit whose handler, once it is both
 * enabled and given the manager, looks up the unit's character id, copies the record's values into
 * the attributes the unit also has, and keeps the arms renderer's mesh and material the same as
 * the unit's. The last test runs Build over the shipped configuration.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "DeviceRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/injection/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/devices/CharacterAttributeHandler.h"
#include "game/combat/devices/Characters.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/TextAttributes.h"
#include "support/ShippedContent.h"

namespace {

using namespace device_tests;
using game::CharactersTag;
using game::IAttribute;

// A character record: its id, an arms mesh and material, and the extra attributes given.
struct Look {
    // Each Look makes objects of its own, so comparing pointers tells whose mesh or material a
    // unit has.
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    std::shared_ptr<game::CharacterData> data = std::make_shared<game::CharacterData>();

    // An empty optional still adds an id attribute, only one without text. That stops the manager,
    // while a record with no id attribute at all is merely left out.
    explicit Look(game::OptionalText id) {
        data->AddAttribute<game::StaticsTag, IAttribute>(nullptr, std::make_shared<game::IdAttribute>(id));
        data->AddAttribute<CharactersTag, IAttribute>(nullptr, std::make_shared<game::MeshAttribute>(mesh));
        data->AddAttribute<CharactersTag, IAttribute>(nullptr, std::make_shared<game::MaterialAttribute>(material));
    }
};

class Characters : public ::testing::Test, public DeviceRig {
protected:
    // The manager made by its installer over `records`, in a container of its own.
    std::shared_ptr<game::CharactersManager> Build(std::vector<std::shared_ptr<engine::DataAsset>> records) {
        auto config = std::make_shared<game::CharactersConfig>();
        config->CharactersData() = std::move(records);
        game::CharactersManagerInstaller installer;
        installer.SetCharactersConfig(config);
        engine::ContainerBuilder builder(t.registry);
        installer.Install(builder);
        // Kept in the fixture so that a test can inject from it later; another Build replaces it.
        container = builder.Build();
        return container->ResolveShared<game::CharactersManager>();
    }

    std::unique_ptr<engine::Container> container;
};

TEST_F(Characters, TheManagerIndexesEachRecordWithAnIdAndLeavesTheOthersOut) {
    Look a("a"), b("b");
    // Three entries are passed over without an error: this record with no id, the asset of another
    // type below, and the null in the list.
    auto anonymous = std::make_shared<game::CharacterData>();
    auto notARecord = std::make_shared<game::CharactersConfig>();
    const auto manager = Build({a.data, nullptr, anonymous, notARecord, b.data});
    EXPECT_EQ(manager->GetCharacterData("a"), a.data);
    EXPECT_EQ(manager->GetCharacterData("b"), b.data);
    EXPECT_EQ(manager->GetCharacterData("c"), nullptr);
    EXPECT_EQ(manager->GetCharacterData(""), nullptr);
}

TEST_F(Characters, ARepeatedIdOrAnIdWithoutTextStopsTheManager) {
    Look a("a"), again("a"), none(std::nullopt);
    // Each case pairs a list of records with words the error must contain, so a failure for some
    // other reason does not pass.
    for (const auto& [records, expected] :
         {std::pair{std::vector<std::shared_ptr<engine::DataAsset>>{a.data, again.data},
                    "\"a\" is in the configuration twice"},
          std::pair{std::vector<std::shared_ptr<engine::DataAsset>>{a.data, none.data}, "without a text"}}) {
        try {
            Build(records);
            // Reached only when Build did not throw. It records a failure without throwing, so the
            // handler below does not run.
            ADD_FAILURE() << "built";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// A unit with a character id, its own arms mesh and material, a health value, and the handler that keeps its arms
// renderer in step.
class CharacterUnit : public Characters {
protected:
    CharacterUnit() {
        // The unit's own health starts at 100, so reading 80 later proves that the value came from
        // this record.
        a.data->AddAttribute<game::ParametersTag, IAttribute>(nullptr,
                                                              std::make_shared<game::HealthAttribute>(80, 0, 0));
        // Attributes the unit lacks: another class under a tag it has, and a tag it has not.
        b.data->AddAttribute<game::ParametersTag, IAttribute>(nullptr, std::make_shared<game::FloatAttribute>(5, 0, 0));
        b.data->AddAttribute<game::DynamicsTag, IAttribute>(nullptr, std::make_shared<game::HealthAttribute>(7, 0, 0));
        manager = Build({a.data, b.data});

        // Inactive before the handler is added, so nothing is applied until a test activates the
        // unit. This lets each test choose whether the manager comes before or after that.
        unitObject.SetActive(false);
        // The fixture keeps pointers to the attributes it hands over, so tests change and read the
        // unit's values through them.
        unit.AddAttribute<CharactersTag, IAttribute>(nullptr, character);
        unit.AddAttribute<CharactersTag, IAttribute>(nullptr, mesh);
        unit.AddAttribute<CharactersTag, IAttribute>(nullptr, material);
        unit.AddAttribute<game::ParametersTag, IAttribute>(nullptr, health);
        arms = &t.Make("arms", &unitObject.GetTransform()).AddComponent<engine::SkinnedRenderer>();
        handler = &unitObject.AddComponent<game::CharacterAttributeHandler>();
        handler->SetAttributable(engine::Ref<game::IAttributable>(unit));
        handler->SetArmsMeshRenderer(engine::Ref(*arms));
    }
    // Renderer writes since the last call: one per reaction.
    int Writes() {
        const auto now = arms->ContentVersion();
        // Returns the rise in the renderer's version and remembers the new one: after 5, a version
        // of 7 gives 2. The first call also counts the writes made during set-up, so tests call it
        // once and drop the result before they count.
        return static_cast<int>(now - std::exchange(_seen, now));
    }

    Look a{"a"}, b{"b"};
    std::shared_ptr<game::CharactersManager> manager;
    std::shared_ptr<game::CharacterAttribute> character = std::make_shared<game::CharacterAttribute>("a");
    std::shared_ptr<game::MeshAttribute> mesh = std::make_shared<game::MeshAttribute>();
    std::shared_ptr<game::MaterialAttribute> material = std::make_shared<game::MaterialAttribute>();
    std::shared_ptr<game::HealthAttribute> health = std::make_shared<game::HealthAttribute>(100, 0, 100);
    engine::SkinnedRenderer* arms = nullptr;
    game::CharacterAttributeHandler* handler = nullptr;

private:
    std::uint64_t _seen = 0;
};

TEST_F(CharacterUnit, TakesItsCharactersValuesAndFollowsEachChangeOfTheIdOnce) {
    // The manager is there before the unit is activated, so activation alone applies the
    // character.
    handler->Construct(manager);
    unitObject.SetActive(true);
    EXPECT_EQ(mesh->Value(), a.mesh);
    EXPECT_EQ(material->Value(), a.material);
    EXPECT_EQ(health->Value(), 80);
    EXPECT_EQ(arms->SharedMesh(), a.mesh);
    EXPECT_EQ(arms->SharedMaterial(), a.material);
    Writes();

    character->SetValue("b");
    EXPECT_EQ(arms->SharedMesh(), b.mesh);
    EXPECT_EQ(arms->SharedMaterial(), b.material);
    EXPECT_EQ(health->Value(), 80);  // b's float and its health under another tag are not the unit's
    // One write for the mesh and one for the material; a second subscription to either would add
    // to the count.
    EXPECT_EQ(Writes(), 2);
    character->SetValue("a");
    EXPECT_EQ(arms->SharedMesh(), a.mesh);
    EXPECT_EQ(arms->SharedMaterial(), a.material);
    EXPECT_EQ(Writes(), 2);

    // An unknown or empty id leaves the look, which still follows its attributes.
    character->SetValue("nobody");
    character->SetValue("");
    // Neither id finds a record, so nothing is written and the arms still show a's mesh and
    // material.
    EXPECT_EQ(Writes(), 0);
    // The attribute passed in is a temporary that ends with this statement, so its value has to be
    // taken during the call. The change reaches the arms although the current id names no
    // character.
    mesh->SetInstance(std::make_shared<game::MeshAttribute>(b.mesh).get());
    EXPECT_EQ(arms->SharedMesh(), b.mesh);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(CharacterUnit, EnablingAgainAppliesTheCharacterAgainWithOneSubscriptionEach) {
    handler->Construct(manager);
    unitObject.SetActive(true);
    handler->SetEnabled(false);
    auto other = std::make_shared<engine::Mesh>();
    // Two changes are made while the handler is off: a mesh of no character, then another id.
    // Neither may reach the arms yet.
    mesh->SetInstance(std::make_shared<game::MeshAttribute>(other).get());
    character->SetValue("b");
    Writes();
    EXPECT_EQ(arms->SharedMesh(), a.mesh);  // not followed while disabled
    EXPECT_EQ(material->Value(), a.material);

    handler->SetEnabled(true);
    // Enabling looks the id up again, so b's mesh replaces the one set by hand in between.
    EXPECT_EQ(arms->SharedMesh(), b.mesh);
    EXPECT_EQ(arms->SharedMaterial(), b.material);
    Writes();
    character->SetValue("a");
    // Had enabling again added to the old subscriptions instead of replacing them, this change
    // would cause more than two writes.
    EXPECT_EQ(Writes(), 2);
}

TEST_F(CharacterUnit, AHandlerEnabledBeforeItIsInjectedAppliesTheCharacterWhenTheManagerArrives) {
    unitObject.SetActive(true);
    // Enabled but without a manager, the handler has no record to read and leaves the unit's
    // attributes as they were.
    EXPECT_EQ(mesh->Value(), nullptr);
    // Injection hands over the manager from the container that Build left; as the handler is
    // already enabled, the character is applied at once.
    container->Inject(*handler);
    EXPECT_EQ(arms->SharedMesh(), a.mesh);
    EXPECT_EQ(health->Value(), 80);
}

TEST_F(Characters, TheShippedCharactersLoadAndEachGivesAnArmsMeshAndMaterial) {
    engine::AssetCatalogue catalogue(t.world, testing_support::ShippedContent());
    const auto config = catalogue.LoadAssetNowAs<game::CharactersConfig>("Configs/CharactersConfig");
    // The count is fixed, so adding or removing a shipped character means changing it here.
    ASSERT_EQ(config->CharactersData().size(), 2u);
    const auto manager = Build(config->CharactersData());
    // Each id a player starts with must belong to a record the manager knows.
    for (const auto& id : config->StartingCharactersIds()) EXPECT_NE(manager->GetCharacterData(id), nullptr) << id;
    for (const auto& record : config->CharactersData()) {
        // The cast to a reference throws on a record of another type, which fails the test rather
        // than passing the entry over as the manager does.
        auto& data = dynamic_cast<game::CharacterData&>(*record);
        const auto id = data.GetAttribute<game::StaticsTag, game::IdAttribute>();
        // Both the attribute and its optional text must be there before the lines below
        // dereference them.
        ASSERT_TRUE(id && id->Value());
        // The manager must return this very record for its id, not an equal one; the cast brings
        // both pointers to the same type for the comparison.
        EXPECT_EQ(std::dynamic_pointer_cast<engine::DataAsset>(manager->GetCharacterData(*id->Value())), record);
        const auto arms = data.GetAttribute<CharactersTag, game::MeshAttribute>();
        const auto paint = data.GetAttribute<CharactersTag, game::MaterialAttribute>();
        ASSERT_TRUE(arms && paint) << *id->Value();
        EXPECT_NE(arms->Value(), nullptr);
        EXPECT_NE(paint->Value(), nullptr);
    }
}

}  // namespace
