/*
 * Loads one authored scene whose component mixes many kinds of field, checks what the loader made
 * of each, then writes the component back and checks the JSON. The fixture registers the test
 * classes first, because loading and writing both look classes up in the same registry and follow
 * their Describe functions. References in the scene point at sibling objects, at their components,
 * at the component itself and at catalogue assets. Writing back uses the same live component,
 * after its event has been invoked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/OrderedMap.h"
#include "engine/scene/World.h"

namespace content_tests {
namespace {

// The order matters: the values count from 0, so the number 1 in the scene has to come out as
// Crouch.
enum class Stance { Stand, Crouch, Prone };
// The parameter has no name because its type alone picks this overload. The table serves both
// directions: "Prone" is read as Stance::Prone and written back as "Prone".
constexpr auto EnumNames(Stance) {
    return std::array{std::pair{Stance::Stand, "Stand"}, std::pair{Stance::Crouch, "Crouch"},
                      std::pair{Stance::Prone, "Prone"}};
}

// The default of 1 for _speed lets the test tell a field that the JSON leaves out from one that
// was reset: the scene sets _armour to 3 and _speed has to stay 1.
struct Stats {
    float _speed = 1;
    int _armour = 0;
    static void Describe(Fields<Stats>& f) {
        f.Field("_speed", &Stats::_speed);
        f.Field("_armour", &Stats::_armour);
    }
};

// The virtual destructor does two jobs: a Burn owned as unique_ptr<Effect> is destroyed properly,
// and the dynamic_cast in the test has a polymorphic class to work on.
struct Effect {
    virtual ~Effect() = default;
};
struct Burn : Effect {
    float _seconds = 0;
    static void Describe(Fields<Burn>& f) { f.Field("_seconds", &Burn::_seconds); }
};

// A field of every kind that authored content can hold.
struct Everything : engine::Component {
    bool _flag = false;
    std::uint8_t _small = 0;
    double _precise = 0;
    std::string _text;
    Stance _stance = Stance::Stand;
    // Authored as a number where _stance is authored as a name, so both spellings of an enum are
    // read.
    Stance _stanceByNumber = Stance::Stand;
    engine::Vector2 _size{};
    engine::Quaternion _turn{1, 0, 0, 0};
    engine::Color _hex;
    engine::Color _rgb;
    engine::Bounds _box;
    std::vector<int> _list;
    std::map<std::string, float> _map;
    engine::OrderedMap<std::string> _ordered;
    // Starts with a value so that the authored null has something to clear; an empty start would
    // pass even if null were ignored.
    std::optional<int> _maybe = 5;
    Stats _stats;
    std::unique_ptr<Effect> _effect;
    std::vector<engine::Ref<engine::Transform>> _waypoints;
    engine::Ref<engine::Object> _anything;
    // Declared as a plain Object although it refers to a component; the ":Everything" part of the
    // authored path selects it.
    engine::Ref<engine::Object> _anyComponent;
    engine::AssetReference _spawn;
    engine::Ref<SquadConfig> _squad;
    std::shared_ptr<SquadConfig> _inlineSquad;
    engine::AuthoredEvent _onDone;

    // The strings are the JSON keys, and the order of these calls is the order of the written
    // keys: the test expects _flag directly after "$type".
    static void Describe(Fields<Everything>& f) {
        f.Field("_flag", &Everything::_flag);
        f.Field("_small", &Everything::_small);
        f.Field("_precise", &Everything::_precise);
        f.Field("_text", &Everything::_text);
        f.Field("_stance", &Everything::_stance);
        f.Field("_stanceByNumber", &Everything::_stanceByNumber);
        f.Field("_size", &Everything::_size);
        f.Field("_turn", &Everything::_turn);
        f.Field("_hex", &Everything::_hex);
        f.Field("_rgb", &Everything::_rgb);
        f.Field("_box", &Everything::_box);
        f.Field("_list", &Everything::_list);
        f.Field("_map", &Everything::_map);
        f.Field("_ordered", &Everything::_ordered);
        f.Field("_maybe", &Everything::_maybe);
        f.Field("_stats", &Everything::_stats);
        f.Field("_effect", &Everything::_effect);
        f.Field("_waypoints", &Everything::_waypoints);
        f.Field("_anything", &Everything::_anything);
        f.Field("_anyComponent", &Everything::_anyComponent);
        f.Field("_spawn", &Everything::_spawn);
        f.Field("_squad", &Everything::_squad);
        f.Field("_inlineSquad", &Everything::_inlineSquad);
        f.Field("_onDone", &Everything::_onDone);
    }
};

class Values : public ContentTest {
protected:
    Values() {
        engine::Register<Stats>(t.registry, "Tests.Stats");
        engine::Register<Effect>(t.registry, "Tests.Effect");
        // Naming Effect as the base is what lets a "$type" of Burn fill a field declared as
        // Effect.
        engine::Register<Burn, Effect>(t.registry, "Tests.Burn");
        engine::Register<Everything, engine::Component>(t.registry, "Tests.Everything");
    }
};

TEST_F(Values, ReadsEveryKindOfAuthoredValueAndWritesItBack) {
    WriteYard();
    // Hidden is authored inactive so that the event's SetActive has a visible result, and class
    // names are given without their "Tests." prefix to show that the short form is found.
    Write("Kinds.scene.json", R"({"objects": [
        {"name": "Hidden", "active": false},
        {"name": "Gate", "children": [{"name": "P1", "position": [1, 0, 0]}, {"name": "P2"}]},
        {"name": "All", "scale": 2, "components": [{
            "$type": "Everything", "_flag": true, "_small": 255, "_precise": 0.125, "_text": "hi",
            "_stance": "Prone", "_stanceByNumber": 1, "_size": [1.5, 2], "_turn": [0, 90, 0],
            "_hex": "#ff800080", "_rgb": [0, 1, 0], "_box": {"center": [0, 1, 0], "size": [4, 2, 4]}, "_list": [3, 1, 2], "_map": {"b": 2, "a": 1.5},
            "_ordered": {"z": "last", "y": "first"}, "_maybe": null, "_stats": {"_armour": 3},
            "_effect": {"$type": "Burn", "_seconds": 2.5}, "_waypoints": ["Gate/P1", "Gate/P2:Transform"],
            "_anything": "Gate", "_anyComponent": "All:Everything",
            "_spawn": "Templates/Soldier", "_squad": "Configs/Squad",
            "_inlineSquad": {"$type": "SquadConfig", "_callsign": "Blue"},
            "_onDone": [{"target": "Hidden", "operation": "SetActive", "argument": true}]}]}
    ]})");
    engine::Scene& scene = catalogue->LoadSceneNow("Kinds");
    engine::SceneObject& all = *scene.FindRoot("All");
    const Everything& e = *all.GetComponent<Everything>();
    // A single number for the scale applies to all three axes.
    EXPECT_EQ(all.GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(e._flag);
    EXPECT_EQ(e._small, 255);
    EXPECT_EQ(e._precise, 0.125);
    EXPECT_EQ(e._text, "hi");
    EXPECT_EQ(e._stance, Stance::Prone);
    EXPECT_EQ(e._stanceByNumber, Stance::Crouch);
    EXPECT_EQ(e._size, engine::Vector2(1.5f, 2));
    // Compared with a tolerance, as the authored angle of 90 degrees goes through a quaternion and
    // back.
    EXPECT_NEAR(engine::Maths::ToEuler(e._turn).y, 90.0f, 1e-3f);
    // The digits are red, green, blue, alpha: ff is 255 and gives 1, 80 is 128 and gives 128/255,
    // 00 gives 0, and the last 80 is the alpha.
    EXPECT_EQ(e._hex, (engine::Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    // Three numbers leave the alpha out, which then becomes 1.
    EXPECT_EQ(e._rgb, (engine::Color{0, 1, 0, 1}));
    // Centre (0, 1, 0) and size (4, 2, 4) span x from -2 to 2, y from 0 to 2 and z from -2 to 2.
    // The point is a corner, so the edges have to count as inside.
    EXPECT_TRUE(e._box.Contains({2, 2, -2}));
    EXPECT_EQ(e._list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(e._map.at("a"), 1.5f);
    // The authored order is kept: "z" comes first, where a sorted map would begin with "y".
    EXPECT_EQ(e._ordered.begin()->first, "z");
    EXPECT_FALSE(e._maybe.has_value());
    EXPECT_EQ(e._stats._armour, 3);
    EXPECT_EQ(e._stats._speed, 1.0f);  // left as it was
    // Has to be fatal, because the next line casts to a reference and would throw for another
    // class.
    ASSERT_NE(dynamic_cast<Burn*>(e._effect.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Burn&>(*e._effect)._seconds, 2.5f);
    ASSERT_EQ(e._waypoints.size(), 2u);
    EXPECT_EQ(e._waypoints[0]->LocalPosition(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(&e._waypoints[1]->Object(), scene.FindRoot("Gate")->FindChild("P2"));
    EXPECT_EQ(e._anything.Get(), scene.FindRoot("Gate"));
    // The component refers to itself, so the reference has to lead to the very object that is
    // being filled.
    EXPECT_EQ(e._anyComponent.Get(), &e);
    EXPECT_EQ(e._spawn.Guid(), "Templates/Soldier");
    EXPECT_EQ(e._squad->_callsign, "Red");
    // Same address as a direct load: the reference leads to the catalogue's shared asset and not
    // to a copy.
    EXPECT_EQ(e._squad.Get(), catalogue->LoadAssetNow("Configs/Squad").get());
    EXPECT_EQ(e._inlineSquad->_callsign, "Blue");
    EXPECT_TRUE(e._inlineSquad->CatalogueName().empty());

    e._onDone.Invoke();
    EXPECT_TRUE(scene.FindRoot("Hidden")->ActiveSelf());

    // Written back as authored content, in field order, names where there are names.
    engine::WriteContext write(t.registry, {}, "Kinds");
    // The ordered kind keeps insertion order. The default nlohmann::json sorts its keys, and the
    // check at the end for _flag in second place would fail.
    nlohmann::ordered_json json;
    write.WriteObject(json, *e.Type(), &e, true);
    // Indexing a non-const JSON object adds null for a key that is absent, so an unwritten field
    // shows as a mismatch here, not as an exception. The class name comes back in its full
    // registered form.
    EXPECT_EQ(json["$type"], "Tests.Everything");
    EXPECT_EQ(json["_stance"], "Prone");
    // Read from a hex string but written as numbers. The float nearest 128/255 has to appear as
    // the short decimal 0.5019608; widened unchanged to double it would be 0.50196081... and
    // compare unequal.
    EXPECT_EQ(json["_hex"], nlohmann::ordered_json::parse("[1, 0.5019608, 0, 0.5019608]"));
    EXPECT_EQ(json["_waypoints"],
              nlohmann::ordered_json::parse(R"(["Gate/P1:Engine.Transform", "Gate/P2:Engine.Transform"])"));
    EXPECT_EQ(json["_effect"], nlohmann::ordered_json::parse(R"({"$type": "Tests.Burn", "_seconds": 2.5})"));
    EXPECT_EQ(json["_box"], nlohmann::ordered_json::parse(R"({"center": [0, 1, 0], "size": [4, 2, 4]})"));
    EXPECT_EQ(json["_squad"], "Configs/Squad");
    EXPECT_EQ(json["_anything"], "Gate");
    EXPECT_EQ(json["_anyComponent"], "All:Tests.Everything");
    EXPECT_EQ(json["_onDone"][0]["target"], "Hidden");
    EXPECT_EQ(json.begin().key(), "$type");
    EXPECT_EQ((++json.begin()).key(), "_flag");
}

}  // namespace
}  // namespace content_tests
