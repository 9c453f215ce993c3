/*
 * Exercises the catalogue that turns JSON files into scene objects, scenes and shared data assets.
 * WriteYard and Write put the files in place; a test then either calls a blocking function such as
 * InstantiateNow or takes a Pending and advances the world with t.Step until it is done. Errors of
 * a pending load surface when Result is called, while the blocking functions throw directly.
 * Several tests compare LiveObjects before and after to show that a failed or abandoned request
 * leaves nothing in the world.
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
using Catalogue = ContentTest;

TEST_F(Catalogue, InstantiatesUnderAParentAfterAFrameReportingProgress) {
    WriteYard();
    SceneObject& parent = t.Make("Container");
    parent.GetTransform().SetPosition({1, 2, 3});

    engine::Pending<engine::Ref<SceneObject>> first =
        catalogue->Instantiate("Templates/Soldier", &parent.GetTransform());
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Progress(), 0.0f);
    // One step for parsing and one for making: progress goes 0, 0.5, 1, and the result is there
    // after the second.
    t.Step();
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Progress(), 0.5f);
    t.Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Progress(), 1.0f);
    SceneObject& made = *first.Result();
    EXPECT_EQ(made.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(made.GetTransform().Position(), engine::Vector3(1, 2, 3));
    // It woke as it was made, with its references in place.
    EXPECT_TRUE(made.GetComponent<Soldier>()->gunAtWake);

    // A parsed template is made after one frame; without a parent the instance joins the active scene.
    engine::Pending<engine::Ref<SceneObject>> second = catalogue->Instantiate("Templates/Soldier");
    // The template is already parsed, so this request begins half done and needs a single step.
    EXPECT_EQ(second.Progress(), 0.5f);
    EXPECT_FALSE(second.IsDone());
    t.Step();
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(&second.Result()->GetScene(), t.world.ActiveScene());
    EXPECT_EQ(second.Result()->GetTransform().Parent(), nullptr);
    EXPECT_NE(second.Result().Get(), &made);

    catalogue->ReleaseInstance(made);
    // The pending result holds a Ref and does not keep the object alive, so it tests false once
    // the instance is released.
    EXPECT_FALSE(first.Result());
}

TEST_F(Catalogue, ParsesATemplateOnceForManyInstances) {
    WriteYard();
    std::vector<SceneObject*> made;
    made.reserve(25);
    for (int i = 0; i < 25; ++i) made.push_back(&catalogue->InstantiateNow("Templates/Soldier"));
    EXPECT_EQ(catalogue->FilesParsed(), 2u);  // the template and its squad asset
    // The config is an asset that the first and the last soldier share, while the gun is a part of
    // each instance.
    EXPECT_EQ(made.front()->GetComponent<Soldier>()->_config, made.back()->GetComponent<Soldier>()->_config);
    EXPECT_NE(made.front()->GetComponent<Soldier>()->_gun, made.back()->GetComponent<Soldier>()->_gun);
}

TEST_F(Catalogue, MakesNothingWhenTheParentIsDestroyedWhileThePendingInstanceWaits) {
    WriteYard();
    SceneObject& parent = t.Make("Doomed");
    const std::size_t before = t.world.LiveObjects();
    engine::Pending<engine::Ref<SceneObject>> pending =
        catalogue->Instantiate("Templates/Soldier", &parent.GetTransform());
    parent.Destroy();
    // More frames than the two that a first instantiation takes, so a late instance would have
    // shown up.
    t.Step(4);
    EXPECT_TRUE(pending.IsDone());
    EXPECT_TRUE(pending.IsFaulted());
    // The one object fewer is the parent itself.
    EXPECT_EQ(t.world.LiveObjects(), before - 1);
}

TEST_F(Catalogue, EndsAFailedLoadWithAnErrorNamingTheFile) {
    Write("Templates/Broken.template.json", R"({"components": [)");
    // None of these calls throws; each failure waits in its Pending. The file in the error is the
    // requested name plus the ending for its kind.
    engine::Pending<engine::Ref<SceneObject>> missing = catalogue->Instantiate("Templates/Missing");
    engine::Pending<engine::Ref<SceneObject>> broken = catalogue->Instantiate("Templates/Broken");
    engine::Pending<engine::Ref<engine::Scene>> scene = catalogue->LoadScene("Levels/Missing");
    engine::Pending<std::shared_ptr<engine::DataAsset>> asset = catalogue->LoadAsset("../Outside");
    t.Step(3);
    const std::vector<std::pair<std::function<void()>, std::string>> results = {
        {[&] { (void)missing.Result(); }, "Templates/Missing.template.json"},
        {[&] { (void)broken.Result(); }, "Templates/Broken.template.json"},
        {[&] { (void)scene.Result(); }, "Levels/Missing.scene.json"},
        {[&] { (void)asset.Result(); }, "../Outside.asset.json"},
    };
    for (const auto& [result, file] : results) {
        try {
            result();
            ADD_FAILURE() << file << " loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.File(), file) << e.what();
        }
    }
    EXPECT_EQ(t.world.LiveObjects(), 0u);
}

TEST_F(Catalogue, LoadsADataAssetOnceAndSharesItUntilReleased) {
    WriteYard();
    engine::Pending<std::shared_ptr<engine::DataAsset>> pending = catalogue->LoadAsset("Configs/Squad");
    EXPECT_FALSE(pending.IsDone());
    t.Step();
    ASSERT_TRUE(pending.IsDone());
    auto squad = catalogue->LoadAssetNowAs<SquadConfig>("Configs/Squad");
    EXPECT_EQ(squad, pending.Result());
    EXPECT_EQ(squad->_size, 2);
    EXPECT_EQ(squad->CatalogueName(), "Configs/Squad");

    catalogue->ReleaseAsset("Configs/Squad");
    EXPECT_FALSE(catalogue->IsLoaded("Configs/Squad"));
    // The test's own pointer keeps the released asset alive, so the reload cannot reuse its
    // address and the comparison proves a new object.
    EXPECT_NE(catalogue->LoadAssetNow("Configs/Squad"), squad);
    // The asset was built twice, yet the count of parsed files must still read 1.
    EXPECT_EQ(catalogue->FilesParsed(), 1u);
    EXPECT_THROW(catalogue->LoadAssetNowAs<Weapon>("Configs/Squad"), engine::ContentError);
}

TEST_F(Catalogue, RefusesAssetsThatReferToThemselvesOrNestWithoutEnd) {
    Write("Loop/A.asset.json", R"({"$type": "SquadConfig", "_reserve": "Loop/B"})");
    Write("Loop/B.asset.json", R"({"$type": "SquadConfig", "_reserve": "Loop/A"})");
    // Files 0 to 39 each name the next and 40 ends the chain, so loading 0 would nest 41 assets,
    // past the limit of 32, while loading 20 nests 21.
    for (int i = 0; i < 40; ++i)
        Write("Chain/" + std::to_string(i) + ".asset.json",
              R"({"$type": "SquadConfig", "_reserve": "Chain/)" + std::to_string(i + 1) + R"("})");
    Write("Chain/40.asset.json", R"({"$type": "SquadConfig"})");
    for (const auto& [name, problem] : {std::pair{"Loop/A", "refers to itself"}, {"Chain/0", "deeper than 32"}}) {
        try {
            catalogue->LoadAssetNow(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
        // A failed load must not leave a half-built asset behind for a later call to return.
        EXPECT_FALSE(catalogue->IsLoaded(name));
    }
    // Chain/20 lies on the path that failed from Chain/0. That it loads now shows that the failure
    // left behind neither a mark of a load in progress nor a depth still counted.
    EXPECT_EQ(catalogue->LoadAssetNowAs<SquadConfig>("Chain/20")->_reserve->_reserve->CatalogueName(), "Chain/22");
}

TEST_F(Catalogue, CopiesABuiltObjectWithItsFieldsPointingItsOwnReferencesIntoTheCopy) {
    WriteYard();
    engine::Scene& yard = catalogue->LoadSceneNow("Levels/Yard");
    SceneObject& original = *yard.FindRoot("Squad")->FindChild("Soldier B");
    SceneObject& parent = t.Make("Copies");
    parent.GetTransform().SetPosition({0, 5, 0});

    SceneObject& copy = catalogue->InstantiateCopy(original, &parent.GetTransform());
    EXPECT_EQ(copy.Name(), "Soldier B");
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    // The local placement is what the copy keeps; its world position follows from the new parent.
    EXPECT_EQ(copy.GetTransform().LocalPosition(), original.GetTransform().LocalPosition());
    auto* soldier = copy.GetComponent<Soldier>();
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->woke);
    EXPECT_TRUE(soldier->gunAtWake);
    // Its own gun, health and body, with the overridden values; the same target and the same shared asset.
    SceneObject* body = copy.FindChild("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(soldier->_gun.Get(), body->FindChild("Gun")->GetComponent<Weapon>());
    EXPECT_EQ(soldier->_gun->_damage, 25);
    EXPECT_EQ(soldier->_health.Get(), copy.GetComponent<Health>());
    EXPECT_EQ(soldier->_target, original.GetComponent<Soldier>()->_target);
    EXPECT_EQ(soldier->_config, original.GetComponent<Soldier>()->_config);
    // The event's listener has to be redirected to the copied gun as well; left as it was, the
    // alert would fire the original's.
    soldier->_onAlert.Invoke();
    EXPECT_EQ(soldier->_gun->fired, 1);
    EXPECT_EQ(original.GetComponent<Soldier>()->_gun->fired, 0);

    // A component the registry does not know cannot be copied, and nothing of the copy is left behind.
    struct Unlisted : engine::Component {};
    original.AddComponent<Unlisted>();
    // Counted after AddComponent, so the comparison covers the failed copy alone. No step runs in
    // between, so the clean-up has to be done by the time the exception arrives.
    const std::size_t before = t.world.LiveObjects();
    EXPECT_THROW(catalogue->InstantiateCopy(original), engine::ContentError);
    EXPECT_EQ(t.world.LiveObjects(), before);
}

TEST_F(Catalogue, MakesNothingForAPendingInstanceThatIsCancelled) {
    WriteYard();
    const std::size_t before = t.world.LiveObjects();
    engine::Pending<engine::Ref<SceneObject>> pending = catalogue->Instantiate("Templates/Soldier");
    // Brings the request to the point between parsing and making, where the template is ready but
    // no object exists yet.
    t.Step();
    pending.Cancel();
    // Runs on past the frame that would have made the instance.
    t.Step(3);
    EXPECT_TRUE(pending.IsFaulted());
    EXPECT_THROW(pending.Result(), engine::FlowCancelled);
    EXPECT_EQ(t.world.LiveObjects(), before);
}

}  // namespace
}  // namespace content_tests
