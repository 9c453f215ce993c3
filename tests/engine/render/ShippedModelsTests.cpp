// The models, materials, clips and animators that the game ships under content/, read through the catalogue as the
// game reads them: a file that does not load, a clip that names a bone its model lacks, or a state machine that
// cannot reach its states fails here rather than in a level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demos/ModelView.h"
#include "engine/EngineClasses.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/ShippedContent.h"
#include "support/TestWorld.h"

namespace {

// The order of the members matters: the catalogue takes the world and the content path, so both
// must be declared before it. The constructor registers the classes before a test body loads
// anything, since files name their types.
class ShippedModels : public ::testing::Test {
protected:
    ShippedModels() { engine::RegisterEngineClasses(t.registry); }

    // The catalogue names of the data assets under content/<folder>, in name order.
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names;
        const std::string suffix = ".asset.json";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            // Catalogue names are relative to the content folder, with forward slashes and no
            // suffix: content/Models/Soldier.asset.json becomes Models/Soldier.
            const std::string path = std::filesystem::relative(entry.path(), content).generic_string();
            if (entry.is_regular_file() && path.ends_with(suffix))
                names.push_back(path.substr(0, path.size() - suffix.size()));
        }
        // Directory iteration has no fixed order; sorting keeps failures in the same order from
        // run to run.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each bone's path below the model's root, as clips name it ("Hips/Torso/LeftArm").
    static std::set<std::string> BonePaths(const engine::ModelAsset& model) {
        std::map<std::string, std::string> paths;
        // Relies on parents being listed before their children, the order BuildMesh demands;
        // otherwise at() throws. Hips gives "Hips", then Torso with parent Hips gives
        // "Hips/Torso".
        for (const engine::ModelBone& bone : model.bones)
            paths[bone.name] = bone.parent.empty() ? bone.name : paths.at(bone.parent) + "/" + bone.name;
        std::set<std::string> result;
        for (const auto& [name, path] : paths) result.insert(path);
        return result;
    }

    static demos::ModelViewOptions Showing(std::string model) {
        demos::ModelViewOptions options;
        options.model = std::move(model);
        return options;
    }

    engine::Transform& Bone(const demos::ModelView& view, const std::string& path) {
        engine::Transform* bone = view.Root().GetTransform().Find(path);
        // Throws instead of returning null, so a renamed bone fails the test with its path.
        if (!bone) throw std::runtime_error("no bone " + path);
        return *bone;
    }

    testing_support::TestWorld t;
    engine::AnimationSystem animation{t.world};
    const std::filesystem::path content = testing_support::ShippedContent();
    engine::AssetCatalogue catalogue{t.world, content};
};

TEST_F(ShippedModels, EveryModelMaterialClipAndAnimatorLoadsAndEveryModelBuilds) {
    // Counts the files that loaded in each folder. Without the checks at the end, an empty folder
    // would let the test pass with nothing examined.
    std::map<std::string, int> kinds;
    for (const std::string& folder : {"Models", "Materials", "Animations"})
        for (const std::string& name : Names(folder)) {
            SCOPED_TRACE(name);
            // A file that throws is recorded as a failure and the loop goes on, so it does not
            // hide the next one. A file in Models that is no model ends the whole test at the
            // ASSERT.
            try {
                auto asset = catalogue.LoadAssetNow(name);
                if (folder == "Models") {
                    auto model = std::dynamic_pointer_cast<engine::ModelAsset>(asset);
                    ASSERT_TRUE(model) << "not a model";
                    EXPECT_GT(model->GetMesh()->TriangleCount(), 0u);
                    EXPECT_LE(model->bones.size(), engine::SkinnedRenderer::MaxBones);
                } else if (folder == "Materials") {
                    EXPECT_TRUE(std::dynamic_pointer_cast<engine::MaterialAsset>(asset)) << "not a material";
                } else {
                    EXPECT_TRUE(std::dynamic_pointer_cast<engine::AnimationClip>(asset) ||
                                std::dynamic_pointer_cast<engine::AnimatorController>(asset))
                        << "neither a clip nor an animator";
                }
                ++kinds[folder];
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
    EXPECT_GT(kinds["Models"], 0);
    EXPECT_GT(kinds["Materials"], 0);
    EXPECT_GT(kinds["Animations"], 0);
}

// Animations/<Unit>/ animates Models/<Unit>.
TEST_F(ShippedModels, EveryClipMovesBonesOfItsModelAndEveryAnimatorReachesWhatItNames) {
    // A curve on a property outside this set fails, even if its bone exists.
    const std::set<std::string> transformProperties = {"localPosition.x",    "localPosition.y",    "localPosition.z",
                                                       "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
                                                       "localScale.x",       "localScale.y",       "localScale.z"};
    for (const std::string& name : Names("Animations")) {
        SCOPED_TRACE(name);
        // 11 is the length of "Animations/". In "Animations/Soldier/SoldierController" the next
        // slash is at 18, so 18 - 11 = 7 characters give "Soldier".
        const std::string unit = name.substr(11, name.find('/', 11) - 11);
        const auto bones = BonePaths(*catalogue.LoadAssetNowAs<engine::ModelAsset>("Models/" + unit));
        auto asset = catalogue.LoadAssetNow(name);
        if (auto clip = std::dynamic_pointer_cast<engine::AnimationClip>(asset)) {
            // Loading alone is no proof that a clip has anything to play, so its curves and length
            // are checked as well.
            EXPECT_FALSE(clip->curves.empty());
            EXPECT_GT(clip->Length(), 0);
            for (const engine::ClipCurve& curve : clip->curves) {
                EXPECT_TRUE(bones.contains(curve.path)) << curve.path << " is no bone of Models/" << unit;
                EXPECT_TRUE(transformProperties.contains(curve.property)) << curve.property;
                EXPECT_FALSE(curve.curve.Empty()) << curve.path << " " << curve.property;
            }
            continue;
        }
        auto controller = std::dynamic_pointer_cast<engine::AnimatorController>(asset);
        ASSERT_TRUE(controller);
        std::map<std::string, engine::AnimatorParameterType> parameters;
        for (const auto& p : controller->parameters) parameters[p.name] = p.type;
        auto check = [&](const engine::AnimatorLayer& layer, const engine::AnimatorTransition& transition) {
            // Destinations are looked up in the transition's own layer; a negative index means
            // that no state there has the name.
            EXPECT_GE(layer.FindState(transition.destination), 0) << transition.destination;
            EXPECT_TRUE(transition.hasExitTime || !transition.conditions.empty()) << "never taken";
            for (const auto& c : transition.conditions) {
                // Inside a lambda the ASSERT leaves the lambda and not the test: the rest of this
                // transition's conditions are skipped and the next transition is still checked. It
                // also keeps the lookup below from adding an unknown name to the map.
                ASSERT_TRUE(parameters.contains(c.parameter)) << c.parameter;
                const auto type = parameters[c.parameter];
                const bool flag =
                    type == engine::AnimatorParameterType::Bool || type == engine::AnimatorParameterType::Trigger;
                const bool test = c.mode == engine::ConditionMode::If || c.mode == engine::ConditionMode::IfNot;
                // Bools and triggers go with If and IfNot, numbers with the other modes, and a
                // mismatch either way fails. If on an integer, for example, gives flag false and
                // test true.
                EXPECT_EQ(flag, test) << c.parameter;
            }
        };
        for (const auto& layer : controller->layers) {
            EXPECT_GE(layer.DefaultStateIndex(), 0) << layer.name;
            // Here t is a transition and hides the fixture's world of the same name.
            for (const auto& t : layer.anyStateTransitions) check(layer, t);
            for (const auto& state : layer.states)
                for (const auto& t : state.transitions) check(layer, t);
        }
    }
}

TEST_F(ShippedModels, TheSoldiersAnimatorWalksRunsAimsAndFlinchesOnHisBones) {
    demos::ModelView view(t.world, catalogue, Showing("Models/Soldier"));
    auto& animator = view.Root().AddComponent<engine::Animator>();
    animator.SetController(
        catalogue.LoadAssetNowAs<engine::AnimatorController>("Animations/Soldier/SoldierController"));
    engine::Transform& hand = Bone(view, "Hips/Spine/RightArm/RightForearm/RightHand");
    engine::Transform& knee = Bone(view, "Hips/LeftUpperLeg/LeftLowerLeg");
    // Copied before the first step, while the animator has not moved the hand yet; the aiming pose
    // is measured against it.
    const engine::Vector3 handAtRest = hand.Position();
    t.Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));

    animator.SetBool("IsMotion", true);
    t.Run(600);
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
    animator.SetInteger("MotionType", 1);
    // The range is gathered over 60 frames, about one second, because a single sample could catch
    // the knee anywhere in its swing.
    float lowest = knee.Position().z, highest = lowest;
    for (int i = 0; i < 60; ++i) {
        t.Step();
        lowest = std::min(lowest, knee.Position().z);
        highest = std::max(highest, knee.Position().z);
    }
    EXPECT_TRUE(animator.CurrentState().IsName("Run"));
    EXPECT_GT(highest - lowest, 0.3f) << "a running knee swings well fore and aft";

    animator.SetBool("IsMotion", false);
    animator.SetBool("IsAiming", true);
    t.Run(600);
    EXPECT_TRUE(animator.CurrentState().IsName("Aim"));
    // The rifle comes up from the hip to the shoulder, pointing ahead.
    EXPECT_GT(hand.Position().y, handAtRest.y + 0.2f);
    // A forward z of 0.95 allows about 18 degrees off straight ahead.
    EXPECT_GT(hand.Forward().z, 0.95f);

    animator.SetTrigger("GetDamage");
    t.Step(3);
    // The flinch plays on layer 1 and gives way to None, while layer 0 is still in Aim afterwards:
    // being hit does not end the aiming.
    EXPECT_TRUE(animator.CurrentState(1).IsName("Flinch"));
    t.Run(700);
    EXPECT_TRUE(animator.CurrentState(1).IsName("None"));
    EXPECT_TRUE(animator.CurrentState().IsName("Aim"));
}

TEST_F(ShippedModels, TheWalkersAnimatorWalksAtItsPaceAndFallsWhenItDies) {
    demos::ModelView view(t.world, catalogue, Showing("Models/Player"));
    auto& animator = view.Root().AddComponent<engine::Animator>();
    animator.SetController(catalogue.LoadAssetNowAs<engine::AnimatorController>("Animations/Player/PlayerController"));
    engine::Transform& hips = Bone(view, "Hips");
    t.Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));

    animator.SetBool("IsMotion", true);
    animator.SetFloat("Motion Speed", 2);
    t.Run(500);
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
    // normalizedTime keeps counting past 1 instead of wrapping, so a difference gives the loops
    // played: 0.55 s x 2 / 1.1 s = 1.0. One frame is about 0.03 of a loop, and the tolerance
    // allows a little more than that.
    const float before = animator.CurrentState().normalizedTime;
    t.Run(550);  // half a loop of 1.1 s at speed 1, a whole one at speed 2
    EXPECT_NEAR(animator.CurrentState().normalizedTime - before, 1.0f, 0.05f);

    // IsMotion is still set, so death must win over walking.
    animator.SetTrigger("Death");
    t.Run(2500);
    EXPECT_TRUE(animator.CurrentState().IsName("Death"));
    // The two limits catch both a body that still stands and one that sinks into the ground.
    EXPECT_LT(hips.Position().y, 0.6f) << "it lies on the ground";
    EXPECT_GT(hips.Position().y, 0.3f);
}

}  // namespace
