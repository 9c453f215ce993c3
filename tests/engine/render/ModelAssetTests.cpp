/*
 * Loads models, materials and templates from JSON that each test writes to a folder of its own,
 * and checks what the instances get. The fixture registers the content and render classes first,
 * the test writes its files, and then a catalogue over the folder instantiates a template, which
 * pulls in the assets it names. One test checks sharing and bone binding, the other that a bad
 * model stops the load with a ContentError.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/ContentError.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderClasses.h"
#include "support/TestWorld.h"

namespace {

// A catalogue over a content folder that each test writes for itself.
class ModelAssets : public ::testing::Test {
protected:
    ModelAssets() {
        // The process id and the test's name keep runs at the same time out of each other's files.
        folder =
            std::filesystem::temp_directory_path() / ("ironstride-models-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::RegisterContentClasses(t.registry);
        engine::RegisterRenderClasses(t.registry);
    }
    ~ModelAssets() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before a catalogue reads it.
        std::ofstream(path) << text;
    }

    testing_support::TestWorld t;
    std::filesystem::path folder;
};

constexpr const char* Figure = R"({
  // Legs on the model, a body and a head on bones.
  "$type": "Model",
  "bones": [{"name": "Body", "position": [0, 1, 0]}, {"name": "Head", "parent": "Body", "position": [0, 2, 0]}],
  "primitives": [
    {"shape": "Box", "position": [0, 0.5, 0], "size": [0.8, 1, 0.4], "color": "#3d5a80"},
    {"shape": "Box", "position": [0, 1.5, 0], "size": [1, 1, 0.6], "color": "#ee6c4d", "bone": "Body"},
    {"shape": "Sphere", "position": [0, 2.4, 0], "size": [0.7, 0.7, 0.7], "segments": 8, "bone": "Head"}
  ]
})";

TEST_F(ModelAssets, ATemplateNamesAModelAndAMaterialThatItsInstancesShare) {
    Write("Models/Figure.asset.json", Figure);
    Write("Materials/Glow.asset.json", R"({"$type": "Material", "emission": "#ff8000", "blend": "Opaque"})");
    // Asset names leave out the .asset.json suffix. Head sits 1 above Body, which is at 1; that is
    // the height 2 the model gives it, since model bones are placed from the model's root.
    Write("Units/Figure.template.json", R"({
      "components": [{"$type": "SkinnedRenderer", "_mesh": "Models/Figure", "_materials": ["Materials/Glow"]}],
      "children": [{"name": "Body", "position": [0, 1, 0], "children": [{"name": "Head", "position": [0, 1, 0]}]}]
    })");
    engine::AssetCatalogue catalogue(t.world, folder);
    auto& a = catalogue.InstantiateNow("Units/Figure");
    auto& b = catalogue.InstantiateNow("Units/Figure");
    auto* ra = a.GetComponent<engine::SkinnedRenderer>();
    auto* rb = b.GetComponent<engine::SkinnedRenderer>();
    ASSERT_TRUE(ra && rb);
    ASSERT_TRUE(ra->SharedMesh());
    EXPECT_EQ(ra->SharedMesh(), rb->SharedMesh());  // merged once, when the model loaded
    EXPECT_EQ(ra->SharedMesh()->VertexCount(), 24u + 24u + 112u);
    // The sphere comes last and hangs on Head, the second bone; number 0 is kept for parts without
    // a bone.
    EXPECT_EQ(ra->SharedMesh()->Vertices().back().bone, 2u);
    EXPECT_EQ(ra->SharedMesh()->Name(), "Models/Figure");
    ASSERT_EQ(ra->SharedMaterials().size(), 1u);
    EXPECT_EQ(ra->SharedMaterial(), rb->SharedMaterial());
    // Hex 80 is 128, hence 128 / 255; alpha is 1 when the text gives none.
    EXPECT_EQ(ra->SharedMaterial()->Emission(), (engine::Color{1, 128 / 255.0f, 0, 1}));
    // Bones were taken from the instance's own children when it was enabled.
    ASSERT_EQ(ra->Bones().size(), 2u);
    // Parts without a bone have no entry here, so bone number 2 is at index 1.
    EXPECT_EQ(ra->Bones()[1]->Object().Name(), "Head");
    EXPECT_TRUE(ra->Bones()[1]->IsChildOf(a.GetTransform()));
}

TEST_F(ModelAssets, AModelThatCannotBeBuiltFailsTheLoadWithItsReason) {
    Write("Models/Broken.asset.json", R"({"$type": "Model", "primitives": [{"shape": "Box", "bone": "Tail"}]})");
    Write("Things/Broken.template.json", R"({"components": [{"$type": "MeshHolder", "_mesh": "Models/Broken"}]})");
    Write("Models/Odd.asset.json", R"({"$type": "Model", "primitives": [{"shape": "Blob"}]})");
    Write("Things/Odd.template.json", R"({"components": [{"$type": "MeshHolder", "_mesh": "Models/Odd"}]})");
    engine::AssetCatalogue catalogue(t.world, folder);
    try {
        catalogue.InstantiateNow("Things/Broken");
        FAIL() << "the load went on";
    } catch (const engine::ContentError& e) {
        // The message has to carry the missing bone's name through to the ContentError, so that
        // the mistake can be found in the file.
        EXPECT_NE(std::string(e.what()).find("Tail"), std::string::npos) << e.what();
    }
    EXPECT_THROW(catalogue.InstantiateNow("Things/Odd"), engine::ContentError);
}

}  // namespace
