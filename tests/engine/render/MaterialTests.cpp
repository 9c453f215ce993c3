/*
 * Checks the colours a material reports before they are set, and when a renderer draws a shared
 * material or its own copy. Asking a renderer for its material makes the copy; asking for the
 * shared one does not. The last test does the same with a list of several materials.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::Material;

TEST(Material, ReadsUnsetColoursAsWhiteBaseAndNoEmission) {
    Material m;
    EXPECT_EQ(m.BaseColor(), (Color{1, 1, 1, 1}));
    // Unset emission is black but opaque, so the alpha is 1.
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0, 0, 0, 1}));
    m.SetColor("_EmissionColor", {1, 0, 0, 1});
    EXPECT_EQ(m.Emission(), (Color{1, 0, 0, 1}));
}

TEST(Renderer, GivesEachRendererItsOwnCopyOfASharedMaterial) {
    testing_support::TestWorld t;
    auto shared = std::make_shared<Material>();
    shared->SetName("Skin");
    auto& a = t.Make("a").AddComponent<engine::MeshRenderer>();
    auto& b = t.Make("b").AddComponent<engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    Material* own = a.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    own->SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    EXPECT_EQ(a.GetMaterial(), own);           // made once
    EXPECT_EQ(a.SharedMaterial().get(), own);  // and drawn from now on
    EXPECT_EQ(shared->Emission(), (Color{0, 0, 0, 1}));
    // Only a asked for its own copy, so b still uses the shared material.
    EXPECT_EQ(b.SharedMaterial(), shared);
    // This call makes b's copy, after a's was coloured. It is taken from the shared material, so
    // a's orange does not show up in it.
    EXPECT_EQ(b.GetMaterial()->Emission(), (Color{0, 0, 0, 1}));

    // A material assigned afterwards is taken as shared again: the next own copy is of it.
    auto other = std::make_shared<Material>();
    a.SetMaterial(other);
    EXPECT_EQ(a.SharedMaterial(), other);
    // If the assigned material counted as already owned, this would return it unchanged, and edits
    // would reach its other users.
    EXPECT_NE(a.GetMaterial(), other.get());
}

TEST(Renderer, ReplacesOneEntryOfItsMaterialListAndKeepsTheOthers) {
    testing_support::TestWorld t;
    auto first = std::make_shared<Material>();
    auto second = std::make_shared<Material>();
    auto replacement = std::make_shared<Material>();
    auto& r = t.Make("r").AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterials({first, second});

    // A separate list: changing an entry here does not touch the renderer until the list is handed
    // back.
    auto list = r.SharedMaterials();
    list.at(1) = replacement;
    r.SetMaterials(list);
    EXPECT_EQ(r.SharedMaterials(), (std::vector<std::shared_ptr<Material>>{first, replacement}));
    // The own copies are of the list as it is now.
    const auto own = r.Materials();
    // Stops the test on a wrong size, since the lines below index the list.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], first);
    EXPECT_NE(own[1], replacement);
}

}  // namespace
