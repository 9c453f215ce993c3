/*
 * Checks the attributes that hold rendering resources and the handlers that write them to
 * renderers. The first tests call SetInstance on lone attributes and watch the events. The Look
 * tests wire a unit, its renderers and a handler on an inactive object, activate it, then change a
 * material or mesh attribute and inspect the renderer. The attribute that names the target sits
 * under the same tag as the one that holds the resource, and the handler takes the target when it
 * is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/RenderHandlers.h"
#include "game/core/attributes/Tags.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using attribute_tests::ClassName;
using attribute_tests::EventLog;
using Lines = std::vector<std::string>;

// A mesh its owner can destroy.
struct DisposableMesh : engine::Mesh {
    // Marks the mesh destroyed while shared pointers to it remain, which gives the tests a
    // non-null pointer to a dead resource.
    void Dispose() { MarkDestroyed(); }
};

// Equal resources raise nothing. A dead mesh counts as none, so an empty argument isn't a change
// either and the old pointer stays in place.
TEST(RenderAttributes, TakeOverOnlyAnotherLiveResource) {
    auto red = std::make_shared<engine::Material>();
    auto blue = std::make_shared<engine::Material>();
    auto material = std::make_shared<MaterialAttribute>(red);
    EventLog log;
    log.Watch(*material);
    material->SetInstance(std::make_shared<MaterialAttribute>(red).get());
    EXPECT_TRUE(log.lines.empty());
    material->SetInstance(std::make_shared<MaterialAttribute>(blue).get());
    EXPECT_EQ(material->Value(), blue);
    // Taking the lines also empties the log, which is needed because the same log watches the mesh
    // next.
    EXPECT_EQ(log.Take(), (Lines{"changed", "value"}));

    auto gone = std::make_shared<DisposableMesh>();
    gone->Dispose();
    auto mesh = std::make_shared<MeshAttribute>(gone);
    log.Watch(*mesh);
    mesh->SetInstance(std::make_shared<MeshAttribute>().get());
    EXPECT_EQ(mesh->Value(), gone);
    EXPECT_TRUE(log.lines.empty());
}

// Neither SetInstance nor copying passes the renderer on: the source keeps its own and the copy
// starts empty.
TEST(RenderAttributes, RendererAttributesKeepTheirAuthoredRenderer) {
    testing_support::TestWorld t;
    auto& a = t.Make("a").AddComponent<engine::SkinnedRenderer>();
    auto& b = t.Make("b").AddComponent<engine::SkinnedRenderer>();
    // The attribute takes a reference to the base Renderer, so its type doesn't guarantee a
    // skinned one. The last test in this suite of handlers relies on that.
    auto attribute = std::make_shared<SkinnedRendererAttribute>(engine::Ref<engine::Renderer>(&a));
    EventLog log;
    log.Watch(*attribute);
    attribute->SetInstance(std::make_shared<SkinnedRendererAttribute>(engine::Ref<engine::Renderer>(&b)).get());
    EXPECT_EQ(attribute->Value().Get(), &a);
    EXPECT_TRUE(log.lines.empty());
    auto copy = attribute->CopyInstance();
    // The copy is of the base attribute class and not of SkinnedRendererAttribute, so code that
    // looks for the derived class won't find a copy.
    EXPECT_EQ(ClassName(*copy), "RendererAttribute");
    EXPECT_FALSE(std::dynamic_pointer_cast<RendererAttribute>(copy)->Value());
}

// Sprites are compared by value, picture and border together, and not by pointer as shared
// resources are.
TEST(RenderAttributes, ASpriteTakesOverOnlyAnotherPictureOrBorderAndItsCopyCarriesIt) {
    const engine::ui::Sprite coin{"Sprites/UI/Coin.svg"};
    auto sprite = std::make_shared<SpriteAttribute>(coin);
    EventLog log;
    log.Watch(*sprite);
    sprite->SetInstance(std::make_shared<SpriteAttribute>(coin).get());
    // An attribute of another class is ignored without an event.
    sprite->SetInstance(std::make_shared<MaterialAttribute>().get());
    EXPECT_TRUE(log.lines.empty());
    // The same picture with borders is another sprite.
    const engine::ui::Sprite sliced{"Sprites/UI/Coin.svg", {4, 4, 4, 4}};
    sprite->SetInstance(std::make_shared<SpriteAttribute>(sliced).get());
    EXPECT_EQ(sprite->Value(), sliced);
    EXPECT_EQ(log.Take(), (Lines{"changed", "value"}));

    const auto copy = sprite->CopyInstance();
    ASSERT_EQ(ClassName(*copy), "SpriteAttribute");
    // A separate object with the same value, in contrast to the effect markers, which return
    // themselves.
    EXPECT_NE(copy, sprite);
    EXPECT_EQ(std::dynamic_pointer_cast<SpriteAttribute>(copy)->Value(), sliced);
    // Class-based equality: any two sprite attributes are equal, whatever they show.
    const SpriteAttribute other(engine::ui::Sprite{"Sprites/UI/Star.svg"});
    EXPECT_TRUE(sprite->Equals(other));
    EXPECT_EQ(sprite->Hash(), other.Hash());
    // Equality depends on the class of the argument, so another attribute class is unequal.
    EXPECT_FALSE(sprite->Equals(MaterialAttribute()));
}

struct Unit : AttributableComponent {};

// A unit whose look is set from its CharactersTag-like tag: a renderer with two materials, a mesh holder and a
// skinned renderer, each named by an attribute beside the material and the mesh.
struct Look : ::testing::Test {
    // Must come before the object, which it creates. The raw pointers below refer to components of
    // this world and are valid as long as it is.
    testing_support::TestWorld world;
    engine::SceneObject& object = world.Make("unit");
    Unit* unit = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::MeshHolder* holder = nullptr;
    engine::SkinnedRenderer* skinned = nullptr;
    std::shared_ptr<engine::Material> first = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> second = std::make_shared<engine::Material>();
    std::shared_ptr<MaterialAttribute> material = std::make_shared<MaterialAttribute>();
    std::shared_ptr<MeshAttribute> mesh = std::make_shared<MeshAttribute>();

    void SetUp() override {
        // Stays inactive until the test has added and set up its handler, because the targets are
        // taken at enabling.
        object.SetActive(false);
        unit = &object.AddComponent<Unit>();
        renderer = &object.AddComponent<engine::MeshRenderer>();
        holder = &object.AddComponent<engine::MeshHolder>();
        // The skinned renderer sits on a child object, so a test can destroy it without destroying
        // the unit and its handlers.
        skinned = &world.Make("body", &object.GetTransform()).AddComponent<engine::SkinnedRenderer>();
        renderer->SetSharedMaterials({first, second});
        // One tag instance is used for the five attributes, so the targets and the resources are
        // found together under StaticsTag.
        auto tag = std::make_shared<StaticsTag>();
        unit->AddAttribute<StaticsTag, IAttribute>(
            tag, std::make_shared<RendererAttribute>(engine::Ref<engine::Renderer>(renderer)));
        unit->AddAttribute<StaticsTag, IAttribute>(
            tag, std::make_shared<MeshHolderAttribute>(engine::Ref<engine::MeshHolder>(holder)));
        unit->AddAttribute<StaticsTag, IAttribute>(
            tag, std::make_shared<SkinnedRendererAttribute>(engine::Ref<engine::Renderer>(skinned)));
        unit->AddAttribute<StaticsTag, IAttribute>(tag, material);
        unit->AddAttribute<StaticsTag, IAttribute>(tag, mesh);
    }

    // To be called before the object is activated, so that the container and tag are known at the
    // first enabling. A test may still change the tag or the index on the returned handler.
    template <class Handler>
    Handler& AddHandler() {
        auto& handler = object.AddComponent<Handler>();
        handler.SetAttributable(engine::Ref<IAttributable>(unit));
        handler.SetTag(std::make_shared<StaticsTag>());
        return handler;
    }
};

// With slot 1 selected, the list goes from first, second to first, third. The empty material
// attribute isn't written at enabling, or slot 1 would have been lost.
TEST_F(Look, AMaterialChangeReplacesOnlyTheHandlersSlot) {
    AddHandler<MaterialAttributeHandler>().SetMaterialIndex(1);
    object.SetActive(true);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{first, second}));  // nothing applied at enabling

    auto third = std::make_shared<engine::Material>();
    // The handler is subscribed to the attribute stored in the unit, so the change has to go
    // through that same object.
    material->SetInstance(std::make_shared<MaterialAttribute>(third).get());
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{first, third}));
}

// The list has two materials, so index 2 is the first one outside it. The handler logs one error
// and leaves the list as it was.
TEST_F(Look, AMaterialSlotOutsideTheListIsAnErrorThatChangesNothing) {
    testing_support::LogCapture capture;
    AddHandler<MaterialAttributeHandler>().SetMaterialIndex(2);
    object.SetActive(true);
    material->SetInstance(std::make_shared<MaterialAttribute>(std::make_shared<engine::Material>()).get());
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{first, second}));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

// Two handlers follow the same mesh attribute and write to different targets. When one target is
// destroyed, the other must still receive the change.
TEST_F(Look, MeshChangesReachTheMeshHolderAndTheSkinnedRendererWhileTheyLive) {
    AddHandler<MeshAttributeHandler>();
    AddHandler<SkinnedMeshAttributeHandler>();
    object.SetActive(true);
    EXPECT_EQ(holder->SharedMesh(), nullptr);

    auto body = std::make_shared<engine::Mesh>();
    mesh->SetInstance(std::make_shared<MeshAttribute>(body).get());
    EXPECT_EQ(holder->SharedMesh(), body);
    EXPECT_EQ(skinned->SharedMesh(), body);

    // Destroys the child object with the skinned renderer but leaves both handlers enabled, so the
    // next change reaches a handler with a dead target.
    world.world.Destroy(skinned->Object());
    mesh->SetInstance(std::make_shared<MeshAttribute>(std::make_shared<engine::Mesh>()).get());
    EXPECT_NE(holder->SharedMesh(), body);
    EXPECT_EQ(skinned->SharedMesh(), body);  // its memory lasts to the end of the frame
}

// The renderer is read from its attribute at every enabling: one whose attribute comes after the first enabling is
// written from the next, and one destroyed since is skipped.
TEST_F(Look, AMaterialHandlerTakesItsRendererAgainAtEachEnablingAndSkipsADestroyedOne) {
    // A separate object is used because the fixture's unit has its renderer attribute from the
    // start, and this test needs it to arrive late.
    engine::SceneObject& other = world.Make("other");
    other.SetActive(false);
    auto& late = other.AddComponent<Unit>();
    auto& paint = world.Make("paint").AddComponent<engine::MeshRenderer>();
    paint.SetSharedMaterials({first, second});
    auto tag = std::make_shared<StaticsTag>();
    auto colour = std::make_shared<MaterialAttribute>();
    late.AddAttribute<StaticsTag, IAttribute>(tag, colour);
    auto& handler = other.AddComponent<MaterialAttributeHandler>();
    handler.SetAttributable(engine::Ref<IAttributable>(&late));
    handler.SetTag(tag);
    handler.SetMaterialIndex(0);
    // Sets a new material each time, so each call is a real change that raises events, and returns
    // it for comparison.
    auto paintWith = [&] {
        auto material = std::make_shared<engine::Material>();
        colour->SetInstance(std::make_shared<MaterialAttribute>(material).get());
        return material;
    };
    other.SetActive(true);
    paintWith();
    EXPECT_EQ(paint.SharedMaterials(), (std::vector{first, second})) << "no renderer yet";

    late.AddAttribute<StaticsTag, IAttribute>(
        tag, std::make_shared<RendererAttribute>(engine::Ref<engine::Renderer>(&paint)));
    // The attribute is present now, but the handler still works with what it found at enabling, so
    // the change isn't written.
    paintWith();
    EXPECT_EQ(paint.SharedMaterials(), (std::vector{first, second})) << "taken at the next enabling, not before";
    // Toggling the object enables the handler again. Slot 0 then receives the next material, and
    // slot 1 keeps the second one.
    other.SetActive(false);
    other.SetActive(true);
    const auto painted = paintWith();
    EXPECT_EQ(paint.SharedMaterials(), (std::vector{painted, second}));

    // Starts capturing here, so the check below covers the destroyed renderer alone.
    testing_support::LogCapture capture;
    world.world.Destroy(paint.Object());
    // The attribute now refers to a destroyed renderer at the moment the handler takes it. That
    // counts as no target and must not be reported as an error.
    other.SetActive(false);
    other.SetActive(true);
    paintWith();
    EXPECT_EQ(paint.SharedMaterials(), (std::vector{painted, second}));  // its memory lasts to the end of the frame
    EXPECT_TRUE(capture.Errors().empty());
}

// A wrong renderer class is reported once, at enabling: no mesh is changed in this test. That
// differs from a missing or destroyed renderer, which is skipped in silence.
TEST_F(Look, ASkinnedMeshHandlerOnAPlainRendererReportsItAndWritesNothing) {
    testing_support::LogCapture capture;
    auto plain = std::make_shared<SkinnedRendererAttribute>(engine::Ref<engine::Renderer>(renderer));
    // The attribute class promises a skinned renderer but refers to the MeshRenderer. It goes
    // under ParametersTag because StaticsTag already holds a correct one.
    unit->AddAttribute<ParametersTag, IAttribute>(nullptr, plain);
    unit->AddAttribute<ParametersTag, IAttribute>(nullptr, std::make_shared<MeshAttribute>());
    auto& handler = AddHandler<SkinnedMeshAttributeHandler>();
    // Replaces the StaticsTag set by AddHandler while the object is still inactive, so the first
    // lookup uses the new tag.
    handler.SetTag(std::make_shared<ParametersTag>());
    object.SetActive(true);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
