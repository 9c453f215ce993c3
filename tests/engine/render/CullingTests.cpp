/*
 * Checks which renderers a camera is given to draw and in which order cameras are drawn. The first
 * test places meshes around one camera and asks Graphics for the visible ones, then turns the
 * camera and asks again. The second test makes cameras with different depths and reads the sorted
 * list.
 */
#include <gtest/gtest.h>

#include "engine/cameras/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "support/TestWorld.h"

namespace {

TEST(Graphics, CullsWhatIsBehindTheCameraOrOutsideItsLayers) {
    testing_support::TestWorld t;
    engine::Graphics graphics(t.world);
    auto& camera = t.Make("camera").AddComponent<engine::Camera>();
    camera.Object().GetTransform().SetPosition({0, 1, 0});

    engine::Model box;
    box.primitives.push_back({});
    const auto mesh = engine::BuildMesh(box);
    // Every placed object shares one mesh, so position, layer and the enabled state are all that
    // set them apart.
    auto place = [&](const char* name, engine::Vector3 at) -> engine::MeshRenderer& {
        auto& o = t.Make(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::MeshHolder>().SetSharedMesh(mesh);
        return o.AddComponent<engine::MeshRenderer>();
    };
    auto& ahead = place("ahead", {0, 1, 10});
    auto& behind = place("behind", {0, 1, -10});
    auto& beside = place("far aside", {200, 1, 10});
    auto& straddling = place("straddling", {0, 1, 0.0f});  // the camera stands inside it
    auto& layered = place("layered", {1, 1, 8});
    layered.Object().SetLayer(5);
    // Clears bit 5 alone, so the layered object is hidden by its layer although it stands in front
    // of the camera.
    camera.SetCullingMask(~(1u << 5));

    auto visible = graphics.VisibleRenderers(camera);
    // Captures the list by reference, so after the list is fetched again below the same lambda
    // answers for the new view.
    auto seen = [&](engine::Renderer& r) { return std::find(visible.begin(), visible.end(), &r) != visible.end(); };
    EXPECT_TRUE(seen(ahead));
    EXPECT_FALSE(seen(behind));
    EXPECT_FALSE(seen(beside));
    // Its origin is at the camera's own position, so a test of centres alone could lose it; its
    // extent has to count.
    EXPECT_TRUE(seen(straddling));
    EXPECT_FALSE(seen(layered));

    camera.Object().GetTransform().SetEulerAngles({0, 180, 0});  // turned round, it sees the other one
    visible = graphics.VisibleRenderers(camera);
    EXPECT_TRUE(seen(behind));
    EXPECT_FALSE(seen(ahead));

    behind.SetEnabled(false);  // disabled renderers leave the renderer
    // Five were placed and one is disabled. Those merely out of view still count, because culling
    // does not unregister them.
    EXPECT_EQ(graphics.RendererCount(), 4u);
}

TEST(Graphics, DrawsEnabledCamerasByDepth) {
    testing_support::TestWorld t;
    engine::Graphics graphics(t.world);
    auto& overlay = t.Make("overlay").AddComponent<engine::Camera>();
    overlay.SetDepth(5);
    auto& main = t.Make("main").AddComponent<engine::Camera>();
    main.SetDepth(-1);
    auto& off = t.Make("off").AddComponent<engine::Camera>();
    off.SetEnabled(false);
    auto& sameDepth = t.Make("same depth as main, later").AddComponent<engine::Camera>();
    sameDepth.SetDepth(-1);
    // Lower depths come first: the two at -1, in the order they were made, then 5. The overlay was
    // made first but is drawn last, and the disabled camera is left out.
    EXPECT_EQ(graphics.Cameras(), (std::vector<engine::Camera*>{&main, &sameDepth, &overlay}));
}

}  // namespace
