/*
 * Supplies the component and asset classes that content tests load, and a fixture that loads them
 * from JSON files through a real catalogue. A test writes files into a temporary folder of its
 * own, asks the catalogue for a scene, and then inspects the live objects in the world. The
 * classes also note what happened to them, such as waking or firing, in plain members that
 * Describe leaves out, so content cannot set them and a test reads only what the engine did.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "support/TestWorld.h"

namespace content_tests {

using engine::Fields;

struct SquadConfig : engine::DataAsset {
    std::string _callsign;
    int _size = 0;
    std::shared_ptr<SquadConfig> _reserve;
    static void Describe(Fields<SquadConfig>& f) {
        f.Field("_callsign", &SquadConfig::_callsign);
        f.Field("_size", &SquadConfig::_size);
        f.Field("_reserve", &SquadConfig::_reserve);
    }
};

struct Weapon : engine::Component {
    int _damage = 1;
    int fired = 0;
    bool woke = false;
    void Fire() { ++fired; }
    void SetDamage(int damage) { _damage = damage; }
    void OnWake() override { woke = true; }
    static void Describe(Fields<Weapon>& f) {
        f.Field("_damage", &Weapon::_damage);
        // Operations are what an authored event can call by name. Fire takes no argument, while
        // SetDamage takes an integer, so an event that gives it a text is refused on load.
        f.Operation("Fire", &Weapon::Fire);
        f.Operation("SetDamage", &Weapon::SetDamage);
    }
};

struct Health : engine::Component {
    float _max = 100;
    bool woke = false;
    void OnWake() override { woke = true; }
    static void Describe(Fields<Health>& f) { f.Field("_max", &Health::_max); }
};

struct Soldier : engine::Component {
    engine::Ref<Weapon> _gun;
    engine::Ref<Health> _health;
    engine::Ref<engine::SceneObject> _target;
    std::shared_ptr<SquadConfig> _config;
    engine::AuthoredEvent _onAlert;
    bool woke = false;
    // Records whether _gun already pointed at something when OnWake ran, which a look at _gun
    // after the load could not tell.
    bool gunAtWake = false;
    void OnWake() override {
        woke = true;
        gunAtWake = static_cast<bool>(_gun);
    }
    static void Describe(Fields<Soldier>& f) {
        f.Field("_gun", &Soldier::_gun);
        f.Field("_health", &Soldier::_health);
        f.Field("_target", &Soldier::_target);
        f.Field("_config", &Soldier::_config);
        f.Field("_onAlert", &Soldier::_onAlert);
    }
};

// A real world and a catalogue over a content folder that each test writes for itself.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        // There is a current test only while one runs; the fixture is built inside that span, so
        // the pointer can be used here.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("ironstride-content-" + std::string(info->test_suite_name()) + "-" + info->name());
        // A run that was cut short never reached the destructor, so files from it may still be
        // here and would mix with this test's own.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::RegisterContentClasses(t.registry);
        engine::Register<SquadConfig, engine::DataAsset>(t.registry, "Tests.Configs.SquadConfig");
        // Files may use the last part of a registered name: "Weapon" in a "$type" finds
        // Tests.Combat.Weapon.
        engine::Register<Weapon, engine::Component>(t.registry, "Tests.Combat.Weapon");
        engine::Register<Health, engine::Component>(t.registry, "Tests.Combat.Health");
        engine::Register<Soldier, engine::Component>(t.registry, "Tests.Combat.Soldier");
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);
    }
    ~ContentTest() override {
        // The members outlive this body, so the catalogue is dropped by hand before the folder it
        // was made over is deleted.
        catalogue.reset();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& file, const std::string& text) {
        const auto path = folder / file;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the text is on disk before the test loads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The soldier template, its squad asset and a yard scene that places it twice.
    void WriteYard() {
        Write("Configs/Squad.asset.json", R"({"$type": "SquadConfig", "_callsign": "Red", "_size": 2})");
        // In a reference the part before the colon is a path below the template's root and the
        // part after it a component class: "Body/Gun:Weapon" is the Weapon on Gun, and ":Health"
        // is the Health on the root itself.
        Write("Templates/Soldier.template.json", R"(
// A foot soldier: a gun on its body, aimed at whatever the scene gives it.
{
  "tag": "Enemy",
  "layer": 9,
  "components": [
    {"$type": "Soldier", "_gun": "Body/Gun:Weapon", "_health": ":Health", "_config": "Configs/Squad",
     "_onAlert": [{"target": "Body/Gun", "operation": "Fire"},
                  {"target": "Body/Gun:Weapon", "operation": "SetDamage", "argument": 7}]},
    {"$type": "Health", "_max": 100}
  ],
  "children": [
    {"name": "Body", "position": [0, 1, 0], "children": [
      {"name": "Gun", "position": [0.25, 0.5, 0.5], "components": [{"$type": "Weapon", "_damage": 10}]}
    ]}
  ]
})");
        // Keys under "overrides" are paths inside the placed template, but the references in their
        // values are paths from the scene's roots, such as "Squad/Soldier A".
        Write("Levels/Yard.scene.json", R"(
{
  "objects": [
    {"name": "Player", "tag": "Player", "position": [0, 0, -5], "components": [{"$type": "Health", "_max": 250}]},
    {"name": "Squad", "children": [
      {"template": "Templates/Soldier", "name": "Soldier A", "position": [4, 0, 10], "rotation": [0, 180, 0],
       "overrides": {":Soldier": {"_target": "Player"}}},
      /* The second one guards the first, hits harder and keeps its body hidden. */
      {"template": "Templates/Soldier", "name": "Soldier B", "position": [-4, 0, 10],
       "overrides": {":Soldier": {"_target": "Squad/Soldier A"}, "Body/Gun:Weapon": {"_damage": 25},
                     "Body": {"active": false}}}
    ]},
    {"name": "Spare", "active": false, "components": [{"$type": "Health"}]}
  ]
})");
    }

    // Declared before the catalogue, which is built from this world, so the world is also
    // destroyed after it.
    testing_support::TestWorld t;
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
};

}  // namespace content_tests
