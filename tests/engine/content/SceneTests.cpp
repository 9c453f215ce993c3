/*
 * Loads whole scene files through the catalogue and checks the objects that come out: their
 * references, overrides, waking and events. Other tests check that a broken or too deeply nested
 * file leaves the world as it was, and how a load spread over frames moves from one scene to the
 * next. Each test first writes its files through the ContentTest fixture, then loads them by name
 * without the file ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "engine/scene/World.h"

namespace content_tests {
namespace {

using engine::SceneObject;

// Finds an object by path, splitting at the first slash: "Squad/Soldier A/Body" looks for the root
// "Squad" and then for "Soldier A/Body" below its transform. The path must name an existing
// object.
SceneObject& At(engine::Scene& scene, const std::string& path) {
    const auto slash = path.find('/');
    SceneObject* root = scene.FindRoot(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    if (slash == std::string::npos) return *root;
    engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return found->Object();
}

using SceneLoading = ContentTest;

TEST_F(SceneLoading, PlacesATemplateTwiceWithOverridesAndResolvesEveryReference) {
    WriteYard();
    // Starts false and is set only inside the hook, so the check below also fails if the hook
    // never runs.
    bool builtBeforeAnyWake = false;
    t.world.SetSceneBuiltHook([&](engine::Scene& scene) {
        builtBeforeAnyWake = true;
        for (SceneObject* root : scene.Roots())
            for (Soldier* s : root->GetComponentsInChildren<Soldier>(true))
                builtBeforeAnyWake = builtBeforeAnyWake && !s->woke && s->_gun && s->_target;
    });

    engine::Scene& scene = catalogue->LoadSceneNow("Levels/Yard");
    EXPECT_TRUE(builtBeforeAnyWake);
    EXPECT_EQ(t.world.ActiveScene(), &scene);
    // The roots are Player, Squad and Spare; both soldiers are children of Squad.
    EXPECT_EQ(scene.Roots().size(), 3u);

    SceneObject& a = At(scene, "Squad/Soldier A");
    SceneObject& b = At(scene, "Squad/Soldier B");
    Soldier& soldierA = *a.GetComponent<Soldier>();
    Soldier& soldierB = *b.GetComponent<Soldier>();
    Weapon& gunA = *At(scene, "Squad/Soldier A/Body/Gun").GetComponent<Weapon>();
    Weapon& gunB = *At(scene, "Squad/Soldier B/Body/Gun").GetComponent<Weapon>();

    // Each instance's own paths name its own objects.
    EXPECT_EQ(soldierA._gun.Get(), &gunA);
    EXPECT_EQ(soldierB._gun.Get(), &gunB);
    EXPECT_EQ(soldierA._health.Get(), a.GetComponent<Health>());
    // The scene's overrides name the scene's objects.
    EXPECT_EQ(soldierA._target.Get(), &At(scene, "Player"));
    EXPECT_EQ(soldierB._target.Get(), &a);
    EXPECT_EQ(gunA._damage, 10);
    EXPECT_EQ(gunB._damage, 25);
    // One asset, loaded once, shared.
    ASSERT_TRUE(soldierA._config);
    // Compares the pointers, so two equal copies of the asset would not pass.
    EXPECT_EQ(soldierA._config, soldierB._config);
    EXPECT_EQ(soldierA._config->_callsign, "Red");
    // The scene, the template and the squad asset: placing the template twice does not parse it
    // twice.
    EXPECT_EQ(catalogue->FilesParsed(), 3u);

    // The template's own values, and the placement's transform.
    EXPECT_EQ(a.Tag(), "Enemy");
    EXPECT_EQ(a.Layer(), 9);
    EXPECT_EQ(a.GetTransform().LocalPosition(), engine::Vector3(4, 0, 10));
    EXPECT_NEAR(a.GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    // The gun sits 0.25 to the right of its soldier. Turned 180 degrees about y, that offset
    // becomes -0.25, so the gun ends at 4 - 0.25 = 3.75.
    EXPECT_NEAR(gunA.GetTransform().Position().x, 4.0f - 0.25f, 1e-4f);

    // Everything active woke with its references in place; inactive objects were built but sleep.
    EXPECT_TRUE(soldierA.woke && soldierA.gunAtWake);
    EXPECT_TRUE(gunA.woke);
    EXPECT_FALSE(At(scene, "Squad/Soldier B/Body").ActiveSelf());
    // The override switches off only Body, but the gun is below it and so does not wake either.
    EXPECT_FALSE(gunB.woke);
    EXPECT_FALSE(At(scene, "Spare").GetComponent<Health>()->woke);

    // The authored event calls the operations it names, with their arguments.
    soldierA._onAlert.Invoke();
    // Fire takes the count from 0 to 1 and SetDamage replaces 10 with 7. The other soldier's gun
    // stays at 0 because each placement has an event bound to its own objects.
    EXPECT_EQ(gunA.fired, 1);
    EXPECT_EQ(gunA._damage, 7);
    EXPECT_EQ(gunB.fired, 0);
}

struct BrokenCase {
    std::string text;
    // Empty when the error should name the scene file itself; otherwise the template in which the
    // mistake lies.
    std::string file;
    std::string place;
    std::string problem;
};

TEST_F(SceneLoading, FailsABrokenFileWithOneErrorNamingTheFileAndThePlace) {
    WriteYard();
    Write("Templates/Typo.template.json", R"({"components": [{"$type": "Weapon", "_damige": 3}]})");
    // A template that places itself would expand for ever if the load did not notice it.
    Write("Templates/Loop.template.json", R"({"children": [{"template": "Templates/Loop"}]})");
    // Left open in the middle of a component, so a case adds one field and then closes all the
    // brackets.
    const std::string soldier = R"({"name": "A", "components": [{"$type": "Soldier", )";
    const std::vector<BrokenCase> cases = {
        {R"({"objects": [{"name": "A", "components": [{"$type": "Sholdier"}]}]})", "", "/objects/0/components/0/$type",
         "unknown class \"Sholdier\""},
        {R"({"objects": [{"name": "A", "components": [{"$type": "SquadConfig"}]}]})", "",
         "/objects/0/components/0/$type", "is not a kind of Component"},
        {R"({"objects": [{"name": "A", "components": [{"$type": "Weapon", "_damgae": 3}]}]})", "",
         "/objects/0/components/0/_damgae", "unknown field \"_damgae\" of Weapon (its fields: _damage)"},
        {R"({"objects": [{"name": "A", "components": [{"$type": "Weapon", "_damage": "lots"}]}]})", "",
         "/objects/0/components/0/_damage", "expected a whole number, found the text \"lots\""},
        {R"({"objects": [)" + soldier + R"("_gun": "A/Nope:Weapon"}]}]})", "", "/objects/0/components/0/_gun",
         "reference \"A/Nope:Weapon\": \"A\" has no child \"Nope\""},
        {R"({"objects": [)" + soldier + R"("_gun": "A"}]}]})", "", "/objects/0/components/0/_gun",
         "expected a Tests.Combat.Weapon component there"},
        {R"({"objects": [)" + soldier + R"("_gun": "../A"}]}]})", "", "/objects/0/components/0/_gun", "\"..\""},
        {R"({"objects": [)" + soldier + R"("_config": "Configs/Nothing"}]}]})", "", "/objects/0/components/0/_config",
         "Configs/Nothing.asset.json: no such file"},
        {R"({"objects": [)" + soldier + R"("_onAlert": [{"target": "A", "operation": "Dance"}]}]}]})", "",
         "/objects/0/components/0/_onAlert/0", "a component with an operation \"Dance\""},
        {R"({"objects": [{"name": "A", "components": [{"$type": "Weapon"}, {"$type": "Soldier", "_onAlert": [)"
         R"({"target": "A:Weapon", "operation": "SetDamage", "argument": "high"}]}]}]})",
         "", "/objects/0/components/1/_onAlert/0", "an integer argument for \"SetDamage\""},
        {R"({"objects": [{"nmae": "A"}]})", "", "/objects/0/nmae", "unknown key \"nmae\" of an object"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "", "/objects/0/layer", "a layer is 0 to 31"},
        {R"({"objects": [{"template": "Templates/Nothing"}]})", "", "/objects/0/template",
         "cannot load template \"Templates/Nothing\""},
        {R"({"objects": [{"template": "Templates/Soldier", "overrides": {":Soldier": {"_gnu": "Player"}}}]})", "",
         "/objects/0/overrides/:Soldier/_gnu", "unknown field \"_gnu\" of Soldier"},
        {R"({"objects": [{"template": "Templates/Soldier", "overrides": {"Body/Nope:Weapon": {"_damage": 1}}}]})", "",
         "/objects/0/overrides/Body~1Nope:Weapon", "nothing to override"},
        {R"({"objects": [{"template": "Templates/Typo"}]})", "Templates/Typo.template.json", "/components/0/_damige",
         "unknown field"},
        {R"({"objects": [{"template": "Templates/Loop"}]})", "Templates/Loop.template.json", "/children/0/template",
         "places itself"},
        {"{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "", "", "not valid JSON: parse error at line 2, column 16"},
    };
    // Loaded first so that each failed load has a live scene it could disturb.
    engine::Scene& yard = catalogue->LoadSceneNow("Levels/Yard");
    // Includes the yard's own objects, so the count must neither grow nor shrink after a failure.
    const std::size_t live = t.world.LiveObjects();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BrokenCase& c = cases[i];
        const std::string name = "Broken/Case" + std::to_string(i);
        Write(name + ".scene.json", c.text);
        try {
            catalogue->LoadSceneNow(name);
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const engine::ContentError& e) {
            // The name is put together as the catalogue does it, with the ending added to the name
            // that was asked for.
            EXPECT_EQ(e.File(), c.file.empty() ? name + ".scene.json" : c.file) << e.what();
            EXPECT_EQ(e.Place(), c.place) << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
        // Nothing half-built is left, and the scene that was loaded stays.
        EXPECT_EQ(t.world.LiveObjects(), live) << c.text;
        EXPECT_TRUE(yard.IsLoaded());
        EXPECT_EQ(t.world.Scenes().size(), 1u);
    }
}

TEST_F(SceneLoading, RefusesNestingTenThousandDeep) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 10000; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < 10000; ++i) text += "]}";
    // Closes the outer object list, which leaves the text valid JSON, so only its depth can be at
    // fault.
    text += "]}";
    Write("Deep.scene.json", text);
    try {
        catalogue->LoadSceneNow("Deep");
        FAIL() << "loaded a scene 10,000 deep";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.Problem().find("nested deeper than"), std::string::npos) << e.what();
    }
    EXPECT_EQ(t.world.LiveObjects(), 0u);
}

TEST_F(SceneLoading, LoadsOverFramesAndASingleLoadKeepsOnlyThePersistentScene) {
    WriteYard();
    Write("Levels/Empty.scene.json", R"({"objects": [{"name": "Marker"}]})");
    // Held as a Ref and not a plain reference, because the scene goes away during the test and the
    // Ref then tests false.
    engine::Ref<engine::Scene> yard(catalogue->LoadSceneNow("Levels/Yard"));
    SceneObject& kept = t.Make("kept");
    t.world.KeepAcrossLoads(kept);

    engine::Pending<engine::Ref<engine::Scene>> load = catalogue->LoadScene("Levels/Empty");
    // Asking for the scene does not finish the load; the steps below move it on.
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(load.Progress(), 0.0f);
    std::vector<float> progress;
    // Limited to five frames, so a load that stalls fails at the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 5 && !load.IsDone(); ++frame) {
        t.Step();
        progress.push_back(load.Progress());
    }
    ASSERT_TRUE(load.IsDone());
    // The load takes exactly two frames, one to reach half and one to finish.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    engine::Scene& empty = *load.Result();
    EXPECT_EQ(t.world.ActiveScene(), &empty);
    EXPECT_FALSE(yard);
    EXPECT_TRUE(kept.IsAlive());
    // The kept object survives, yet the scene holding it is not in this list.
    EXPECT_EQ(t.world.Scenes(), std::vector<engine::Scene*>{&empty});

    engine::Scene& again = catalogue->LoadSceneNow("Levels/Yard", engine::SceneLoadMode::Additive);
    EXPECT_EQ(t.world.Scenes().size(), 2u);
    // An additive load adds its scene but leaves the active one as it was.
    EXPECT_EQ(t.world.ActiveScene(), &empty);
    // Unloading is already done when the call returns, with no step in between.
    EXPECT_TRUE(catalogue->UnloadScene(again).IsDone());
    EXPECT_EQ(t.world.Scenes().size(), 1u);
}

}  // namespace
}  // namespace content_tests
