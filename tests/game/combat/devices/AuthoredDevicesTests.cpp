/*
 * Builds a unit and its rifle from a template written to a temporary folder, then takes the rifle
 * through one whole use: chosen, fired, reloaded, aimed, highlighted and put away. Setting the
 * unit's active device attribute shows the rifle and makes the unit its owner; using the rifle
 * then puts effect attributes on that unit, and clearing the device takes them off again. The
 * steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DeviceRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/devices/DeviceHandlers.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "support/LogCapture.h"

namespace {

using namespace device_tests;

// A temporary content folder, gone with the test.
struct ContentFolder {
    explicit ContentFolder(const char* name) : path(std::filesystem::temp_directory_path() / name) {
        // Clears what a run that ended early may have left, then makes the subfolder, because a
        // file stream does not create folders.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "Units");
    }
    ~ContentFolder() { std::filesystem::remove_all(path); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    void Write(const char* file, const char* text) const { std::ofstream(path / file) << text; }
    std::filesystem::path path;
};

// A rifleman as authored: a unit that follows its active device, and a two-handed rifle in its hands, hidden until
// chosen, that reloads at once and moves to its aim position.
constexpr const char* RiflemanTemplate = R"({
  "components": [
    {"$type": "Tests.Unit", "_attributes": {"ParametersTag": [{"$type": "ActiveDeviceAttribute"}]}},
    {"$type": "ActiveDeviceAttributeHandler", "_attributable": ":Tests.Unit"}
  ],
  "children": [{"name": "Hands", "children": [
    {"name": "Rifle", "active": false, "position": [0.3, 1, 0.2], "components": [
      {"$type": "RifleDevice", "_blickColor": "#ff8000", "_basicColor": "#101010", "_skinnedRenderers": ["Hands/Rifle/Body"],
       "_attributes": {
         "StaticsTag": [{"$type": "TwoHandedDeviceAttribute"}],
         "ParametersTag": [{"$type": "AmmoCountAttribute", "_value": 2, "_minValue": 0, "_maxValue": 8}]}},
      {"$type": "ReloadAttributeHandler", "_attributable": "Hands/Rifle:RifleDevice"},
      {"$type": "AimAttributeHandler", "_attributable": "Hands/Rifle:RifleDevice", "_weaponTransform": "Hands/Rifle",
       "_hipShootingPosition": [0.3, 1, 0.2], "_aimShootingPosition": [0, 1.4, 0.5]}
    ], "children": [{"name": "Body", "components": [{"$type": "SkinnedRenderer"}]}]}
  ]}]
})";

TEST(AuthoredDevices, ARiflemanMadeFromContentTakesShootsReloadsAimsAndHighlightsItsRifle) {
    DeviceRig rig;
    // The name has to match the template's "$type" and be registered before the template is
    // instantiated.
    engine::Register<Unit, game::AttributableComponent>(rig.t.registry, "Tests.Unit");
    ContentFolder folder("ironstride-authored-devices");
    folder.Write("Units/Rifleman.template.json", RiflemanTemplate);
    engine::AssetCatalogue catalogue(rig.t.world, folder.path);
    // The path is relative to the content folder and leaves out the ".template.json" ending.
    engine::SceneObject& rifleman = catalogue.InstantiateNow("Units/Rifleman");
    auto* unit = rifleman.GetComponent<Unit>();
    // The true includes inactive objects; the rifle is authored inactive and would not be found
    // without it.
    auto* rifle = rifleman.GetComponentInChildren<game::RifleDevice>(true);
    ASSERT_TRUE(unit && rifle);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((rifle->ContainAttribute<game::StaticsTag, game::TwoHandedDeviceAttribute>()));

    // Capturing starts after loading, so the check for errors further down covers the steps from
    // here to there.
    testing_support::LogCapture log;
    const auto active = unit->GetAttribute<game::ParametersTag, game::ActiveDeviceAttribute>();
    ASSERT_NE(active, nullptr);
    active->SetValue(engine::Ref<game::Device>(*rifle));
    rig.t.Step();
    EXPECT_TRUE(rifle->Object().ActiveInHierarchy());
    EXPECT_EQ(rifle->Owner(), engine::Ref<game::IAttributable>(*unit));

    rifle->Use();
    // The rifle is authored with 2 rounds, and one shot leaves 1.
    EXPECT_EQ(rifle->CheckAmmoCounter(), 1);
    EXPECT_TRUE(rig.Holds<game::ShootEffectAttribute>(*unit));
    rifle->Refresh();
    // Reloading fills up to the authored maximum of 8, whatever was left.
    EXPECT_EQ(rifle->CheckAmmoCounter(), 8);
    EXPECT_TRUE(log.Contains("Reloaded"));
    EXPECT_TRUE(rig.Holds<game::ReloadEffectAttribute>(*unit));

    rifle->AlternativeUse();
    // This is the template's "_aimShootingPosition", in the parent's space.
    EXPECT_EQ(rifle->GetTransform().LocalPosition(), (engine::Vector3{0, 1.4f, 0.5f}));
    rifle->SelectWeapon();
    auto* body = rifle->GetComponentInChildren<engine::SkinnedRenderer>();
    EXPECT_EQ(body->GetMaterial(), nullptr);  // a renderer without a material is passed over
    EXPECT_TRUE(log.Errors().empty());

    // Choosing nothing puts the rifle away and clears what it put on the unit.
    active->SetValue(nullptr);
    EXPECT_FALSE(rifle->Object().ActiveSelf());
    EXPECT_FALSE(rig.Holds<game::ShootEffectAttribute>(*unit));
    EXPECT_FALSE(rig.Holds<game::ReloadEffectAttribute>(*unit));
    EXPECT_FALSE(rig.Holds<game::AimEffectAttribute>(*unit));
    // The rifle was still aimed when it was put away, so this shows that losing the device also
    // ends the aim and restores "_hipShootingPosition".
    EXPECT_EQ(rifle->GetTransform().LocalPosition(), (engine::Vector3{0.3f, 1, 0.2f}));
}

}  // namespace
