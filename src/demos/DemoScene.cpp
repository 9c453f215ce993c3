/*
 * Builds two worlds from code, one to look at and one to measure drawing with. Primitives are
 * gathered into a model, the model becomes a mesh, and objects put that mesh in the world with a
 * material, so one mesh can serve many objects. Small components then move a few objects per
 * frame. The callers get borrowed pointers or references to components that belong to objects in
 * the world.
 */
#include "demos/DemoScene.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/cameras/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace demos {

using namespace engine;

// Scaling by the frame's time keeps the speed independent of the frame rate: at 90 degrees a
// second, a frame of 0.02 s turns 1.8 degrees.
void Spinner::OnFrame() { GetTransform().Rotate({0, degreesPerSecond * GetWorld().GetTime().deltaTime, 0}); }

// The centre is read once, so the object must already stand at the middle of its circle when it
// wakes; Place sets the position before an Orbiter is added.
void Orbiter::OnWake() { _center = GetTransform().LocalPosition(); }

void Orbiter::OnFrame() {
    _angle += glm::radians(degreesPerSecond) * GetWorld().GetTime().deltaTime;
    // The offset is taken from the fixed centre, not the last position, so errors do not build up.
    // The doubled angle makes the object bob twice a turn, 0.6 up and down: at 45 degrees it is at
    // the top, at 135 at the bottom.
    GetTransform().SetLocalPosition(
        _center + Vector3(std::cos(_angle) * radius, height + 0.6f * std::sin(_angle * 2), std::sin(_angle) * radius));
}

namespace {

// Takes 0xRRGGBB and answers an opaque colour: 0x7cc25a gives 124, 194 and 90 over 255, about
// 0.49, 0.76 and 0.35.
Color Rgb(int hex) { return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, 1}; }

std::shared_ptr<Material> MakeMaterial(const char* name, BlendMode blend = BlendMode::Opaque,
                                       Color color = {1, 1, 1, 1}) {
    auto m = std::make_shared<Material>();
    m->SetName(name);
    m->SetBlend(blend);
    m->SetBaseColor(color);
    return m;
}

// Position and angles are local, so they are relative to the parent when one is given. Pass false
// for isStatic when something will move the object later, as the crystal and the orb do.
SceneObject& Place(World& world, Scene* scene, const char* name, const std::shared_ptr<Mesh>& mesh,
                   const std::shared_ptr<Material>& material, Vector3 position, Vector3 euler = {0, 0, 0},
                   bool isStatic = true, Transform* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent, scene);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEulerAngles(euler);
    o.AddComponent<MeshHolder>().SetSharedMesh(mesh);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(material);
    r.SetStatic(isStatic);
    return o;
}

Primitive Part(PrimitiveShape shape, Vector3 position, Vector3 size, Color color, std::string bone = {},
               Vector3 rotation = {0, 0, 0}, int segments = 10) {
    Primitive p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.color = color;
    p.bone = std::move(bone);
    p.rotation = rotation;
    p.segments = segments;
    return p;
}

}  // namespace

DemoScene BuildDemoScene(World& world, Scene* scene, int scenery) {
    DemoScene demo;
    auto surface = MakeMaterial("surface");
    // The constant seed lets the layout repeat from run to run. Hills, patches and scenery draw
    // from this one sequence, so an added or removed draw shifts what is placed after it.
    Random random(7);

    // Ground: a wide field with a darker path.
    Model ground;
    ground.primitives.push_back(Part(PrimitiveShape::Box, {0, -0.5f, 0}, {240, 1, 240}, Rgb(0x7cc25a)));
    // The path's top lies at 0.01 + 0.02 = 0.03, just above the ground's top at 0, so the two
    // surfaces do not flicker through each other.
    ground.primitives.push_back(Part(PrimitiveShape::Box, {0, 0.01f, 8}, {3.2f, 0.04f, 60}, Rgb(0xd9c38f)));
    Place(world, scene, "Ground", BuildMesh(ground), surface, {0, 0, 0});

    // Rolling hills towards the horizon and patches of darker grass, so that the field reads as land.
    Model hills;
    const int hillColors[] = {0x6fb552, 0x8ccc63, 0x5fa847, 0x7dbf5a};
    for (int i = 0; i < 14; ++i) {
        // The hills stand about 0.45 radians apart, and a shift of at most 0.2 either way keeps
        // them in order round the ring.
        const float angle = 6.2831853f * static_cast<float>(i) / 14.0f + random.Range(-0.2f, 0.2f);
        const float distance = random.Range(70.0f, 105.0f);
        const float size = random.Range(30.0f, 55.0f);
        // The centre is sunk by 0.28 of the size while half the height is 0.35 of it, so just a
        // cap shows: a hill of size 50 has its centre at -14 and its top at 3.5. The factor 57.3
        // turns radians into degrees.
        hills.primitives.push_back(
            Part(PrimitiveShape::Sphere, {std::cos(angle) * distance, -size * 0.28f, std::sin(angle) * distance + 10},
                 {size, size * 0.7f, size * 0.8f}, Rgb(hillColors[i % 4]), {}, {0, angle * 57.3f, 0}, 12));
    }
    for (int i = 0; i < 24; ++i) {
        const float size = random.Range(3.0f, 8.0f);
        // At 0.008 thick the patches rise 0.004 above the ground, which keeps them under the
        // path's top where they cross it.
        hills.primitives.push_back(Part(PrimitiveShape::Cylinder,
                                        {random.Range(-40.0f, 40.0f), 0.0f, random.Range(-5.0f, 60.0f)},
                                        {size, 0.008f, size * random.Range(0.6f, 1.0f)}, Rgb(hillColors[i % 4]), {},
                                        {0, random.Range(0.0f, 180.0f), 0}, 7));
    }
    Place(world, scene, "Hills", BuildMesh(hills), surface, {0, 0, 0});

    // Scenery: trees and rocks.
    Model tree;
    tree.primitives.push_back(
        Part(PrimitiveShape::Cylinder, {0, 0.7f, 0}, {0.35f, 1.4f, 0.35f}, Rgb(0x8a5a3b), {}, {}, 6));
    tree.primitives.push_back(Part(PrimitiveShape::Cone, {0, 2.2f, 0}, {2.0f, 2.2f, 2.0f}, Rgb(0x2f9e4f), {}, {}, 7));
    tree.primitives.push_back(Part(PrimitiveShape::Cone, {0, 3.3f, 0}, {1.4f, 1.7f, 1.4f}, Rgb(0x3cb85c), {}, {}, 7));
    const auto treeMesh = BuildMesh(tree);
    Model rock;
    rock.primitives.push_back(Part(PrimitiveShape::Sphere, {0, 0.3f, 0}, {1.3f, 0.9f, 1.1f}, Rgb(0x9aa0a6), {}, {}, 6));
    const auto rockMesh = BuildMesh(rock);
    // The count is an upper limit: a spot too near the path is dropped, not drawn again. Every
    // third index is a rock, and the objects share two meshes.
    for (int i = 0; i < scenery; ++i) {
        const float angle = random.Range(0.0f, 6.2831853f);
        const float distance = random.Range(9.0f, 90.0f);
        const Vector3 at{std::cos(angle) * distance, 0, std::sin(angle) * distance + 10};
        if (std::abs(at.x) < 3) continue;  // keep the path clear
        SceneObject& o = Place(world, scene, i % 3 == 0 ? "Rock" : "Tree", i % 3 == 0 ? rockMesh : treeMesh, surface,
                               at, {0, random.Range(0.0f, 360.0f), 0});
        // The models are built up from the ground at their origin, so scaling about that point
        // does not lift them off it.
        const float s = random.Range(0.8f, 1.5f);
        o.GetTransform().SetLocalScale({s, s, s});
    }

    // Two houses with wedge roofs.
    Model house;
    house.primitives.push_back(Part(PrimitiveShape::Box, {0, 1.25f, 0}, {4, 2.5f, 3}, Rgb(0xf1e3c8)));
    // A gable: two wedges whose high edges meet over the middle.
    house.primitives.push_back(
        Part(PrimitiveShape::Wedge, {0, 3.1f, -0.8f}, {4.4f, 1.2f, 1.6f}, Rgb(0xc8553d), {}, {0, 180, 0}));
    // Each wedge is 1.2 high about 3.1, so the roof starts at 2.5, the top of the walls. Together
    // they reach 1.6 from the middle, overhanging the walls by 0.1.
    house.primitives.push_back(Part(PrimitiveShape::Wedge, {0, 3.1f, 0.8f}, {4.4f, 1.2f, 1.6f}, Rgb(0xb5452f)));
    // The wall's face is at -1.5; a centre at -1.51 makes the door and window stand out from it
    // instead of sharing its plane.
    house.primitives.push_back(Part(PrimitiveShape::Box, {0, 0.9f, -1.51f}, {0.9f, 1.8f, 0.05f}, Rgb(0x6b4226)));
    house.primitives.push_back(Part(PrimitiveShape::Box, {1.2f, 1.5f, -1.51f}, {0.7f, 0.7f, 0.05f}, Rgb(0x7fc8f8)));
    const auto houseMesh = BuildMesh(house);
    Place(world, scene, "House", houseMesh, surface, {-7, 0, 10}, {0, 20, 0});
    Place(world, scene, "House", houseMesh, surface, {8, 0, 16}, {0, -35, 0});

    // A figure on bones that turns: legs, body and a head that nods with its bone.
    Model figure;
    // Bone positions here are measured from the model's origin, while the matching objects below
    // are placed relative to their parents: the head's 2.0 is the body's 1.0 plus its own 1.0.
    // Change the two together, names included.
    figure.bones = {{"Body", "", {0, 1.0f, 0}}, {"Head", "Body", {0, 2.0f, 0}}};
    figure.primitives.push_back(Part(PrimitiveShape::Box, {-0.3f, 0.5f, 0}, {0.35f, 1.0f, 0.4f}, Rgb(0x3d5a80)));
    figure.primitives.push_back(Part(PrimitiveShape::Box, {0.3f, 0.5f, 0}, {0.35f, 1.0f, 0.4f}, Rgb(0x3d5a80)));
    figure.primitives.push_back(Part(PrimitiveShape::Box, {0, 1.5f, 0}, {1.1f, 1.0f, 0.6f}, Rgb(0xee6c4d), "Body"));
    figure.primitives.push_back(
        Part(PrimitiveShape::Cylinder, {0.75f, 1.5f, 0.2f}, {0.3f, 0.9f, 0.3f}, Rgb(0x293241), "Body", {90, 0, 0}, 8));
    figure.primitives.push_back(
        Part(PrimitiveShape::Sphere, {0, 2.35f, 0}, {0.75f, 0.75f, 0.75f}, Rgb(0xf2cc8f), "Head", {}, 10));
    figure.primitives.push_back(
        Part(PrimitiveShape::Box, {0, 2.4f, 0.33f}, {0.5f, 0.12f, 0.1f}, Rgb(0x222222), "Head"));
    SceneObject& figureRoot = world.CreateObject("Figure", nullptr, scene);
    figureRoot.GetTransform().SetPosition({0, 0, 4});
    figureRoot.AddComponent<Spinner>().degreesPerSecond = 40;
    SceneObject& body = world.CreateObject("Body", &figureRoot.GetTransform(), scene);
    body.GetTransform().SetLocalPosition({0, 1.0f, 0});
    SceneObject& head = world.CreateObject("Head", &body.GetTransform(), scene);
    head.GetTransform().SetLocalPosition({0, 1.0f, 0});
    head.GetTransform().SetLocalEulerAngles({0, 0, 12});
    auto& skinned = figureRoot.AddComponent<SkinnedRenderer>();
    skinned.SetSharedMesh(BuildMesh(figure));
    skinned.SetSharedMaterial(surface);
    // This comes last because the mesh with its bones and the objects under the root must be there
    // to be matched.
    skinned.FindBones(figureRoot.GetTransform());

    // A glowing crystal on a stone, turning.
    Model crystal;
    crystal.primitives.push_back(
        Part(PrimitiveShape::Cone, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f}, Rgb(0x9b5de5), {}, {}, 5));
    // Turned upside down, this cone meets the upper one base to base at height 0. The tips are at
    // 1.2 and -0.8, so the crystal placed at 1.9 hangs 0.5 above the plinth's top at 0.6.
    crystal.primitives.push_back(
        Part(PrimitiveShape::Cone, {0, -0.4f, 0}, {0.8f, 0.8f, 0.8f}, Rgb(0x9b5de5), {}, {180, 0, 0}, 5));
    auto glow = MakeMaterial("glow");
    glow->SetEmission({0.5f, 0.2f, 0.75f, 1});
    Model plinth;
    plinth.primitives.push_back(
        Part(PrimitiveShape::Cylinder, {0, 0.3f, 0}, {1.4f, 0.6f, 1.4f}, Rgb(0xb0b7bf), {}, {}, 8));
    Place(world, scene, "Plinth", BuildMesh(plinth), surface, {-3.5f, 0, 3});
    SceneObject& gem = Place(world, scene, "Crystal", BuildMesh(crystal), glow, {-3.5f, 1.9f, 3}, {0, 0, 0}, false);
    gem.AddComponent<Spinner>().degreesPerSecond = 90;

    // A campfire: logs, additive sparks and flames, soft smoke.
    Model logs;
    logs.primitives.push_back(
        Part(PrimitiveShape::Cylinder, {0, 0.12f, 0}, {0.25f, 1.3f, 0.25f}, Rgb(0x6b4226), {}, {90, 30, 0}, 6));
    logs.primitives.push_back(
        Part(PrimitiveShape::Cylinder, {0, 0.12f, 0}, {0.25f, 1.3f, 0.25f}, Rgb(0x7a4b2a), {}, {90, -40, 0}, 6));
    Place(world, scene, "Logs", BuildMesh(logs), surface, {3.2f, 0, 2.5f});
    SceneObject& fire = world.CreateObject("Fire", nullptr, scene);
    fire.GetTransform().SetPosition({3.2f, 0.2f, 2.5f});
    // This turn points the local z axis upwards, and the children inherit it: the smoke's local z
    // of 1.2 puts it at a world height of 0.2 + 1.2 = 1.4.
    fire.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& flames = fire.AddComponent<ParticleSystem>();
    flames.SetSharedMaterial(MakeMaterial("flames", BlendMode::Additive));
    {
        ParticleSettings& s = flames.Settings();
        s.rate = 60;
        s.lifetime = {0.5f, 0.9f};
        s.speed = {1.2f, 2.2f};
        s.size = {0.35f, 0.6f};
        s.endSize = 0.3f;
        s.startColor = {1.0f, 0.75f, 0.2f, 1};
        s.startColorAlt = {1.0f, 0.35f, 0.1f, 1};
        // An alpha of 0 at the end lets particles fade out rather than vanish at full strength.
        s.endColor = {1, 0.3f, 0.1f, 0};
        s.angle = 12;
        s.radius = 0.3f;
    }
    SceneObject& sparks = world.CreateObject("Sparks", &fire.GetTransform(), scene);
    auto& sparkSystem = sparks.AddComponent<ParticleSystem>();
    sparkSystem.SetSharedMaterial(MakeMaterial("sparks", BlendMode::Additive));
    {
        ParticleSettings& s = sparkSystem.Settings();
        s.rate = 12;
        s.duration = 2;
        // The burst adds 25 sparks at the start to the steady 12 a second, so the 2 seconds give
        // about 25 + 24 = 49.
        s.bursts = {{0.0f, 25}};
        s.lifetime = {0.8f, 1.6f};
        s.speed = {3, 6};
        s.size = {0.08f, 0.14f};
        s.gravity = 0.6f;
        s.startColor = {1, 0.9f, 0.4f, 1};
        s.startColorAlt = {1, 0.6f, 0.2f, 1};
        s.endColor = {1, 0.3f, 0.1f, 0};
        s.angle = 30;
    }
    demo.sparks = &sparkSystem;
    SceneObject& smoke = world.CreateObject("Smoke", &fire.GetTransform(), scene);
    smoke.GetTransform().SetLocalPosition({0, 0, 1.2f});
    auto& smokeSystem = smoke.AddComponent<ParticleSystem>();
    // The grey comes from the material, since the settings below leave the start colour at its
    // default.
    smokeSystem.SetSharedMaterial(MakeMaterial("smoke", BlendMode::Transparent, {0.55f, 0.55f, 0.6f, 0.5f}));
    {
        ParticleSettings& s = smokeSystem.Settings();
        s.rate = 8;
        s.lifetime = {2.5f, 3.5f};
        s.speed = {0.6f, 1.0f};
        s.size = {0.6f, 0.9f};
        s.endSize = 3;
        s.endColor = {1, 1, 1, 0};
        s.angle = 10;
    }

    // A glowing orb flying round the figure with a trail.
    Model orbModel;
    orbModel.primitives.push_back(
        Part(PrimitiveShape::Sphere, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, Rgb(0x7cf7ff), {}, {}, 8));
    auto orbMaterial = MakeMaterial("orb");
    orbMaterial->SetEmission({0.3f, 0.9f, 1.0f, 1});
    SceneObject& orb = Place(world, scene, "Orb", BuildMesh(orbModel), orbMaterial, {0, 2.2f, 4}, {0, 0, 0}, false);
    orb.GetComponent<MeshRenderer>()->SetCastShadows(false);
    orb.AddComponent<Orbiter>().radius = 2.2f;
    auto& trail = orb.AddComponent<TrailRenderer>();
    trail.SetSharedMaterial(MakeMaterial("trail", BlendMode::Additive));
    // At the Orbiter's default 120 degrees a second, 0.6 s of trail covers 72 degrees of the
    // circle.
    trail.time = 0.6f;
    trail.startWidth = 0.25f;
    trail.startColor = {0.4f, 0.95f, 1.0f, 1};
    trail.endColor = {0.1f, 0.3f, 1.0f, 0};

    // A billboard marker above the house: a round badge drawn into a texture.
    Image badge;
    badge.width = badge.height = 64;
    badge.rgba.resize(std::size_t{64} * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The middle of pixels 0 to 63 is 31.5, which keeps the badge symmetric. The ring lies
            // between 22 and 30 from there, and pixels from 30 outwards are transparent.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            std::uint8_t* p = &badge.rgba[static_cast<std::size_t>(y * 64 + x) * 4];
            const bool ring = d > 22 && d < 30;
            const bool mark = std::abs(x - 31.5f) < 4 && (y < 40 && y > 14);
            p[0] = 255;
            p[1] = ring || mark ? 210 : 255;
            p[2] = ring || mark ? 40 : 255;
            p[3] = d < 30 ? 255 : 0;
        }
    SceneObject& marker = world.CreateObject("Marker", nullptr, scene);
    marker.GetTransform().SetPosition({-7, 5.2f, 10});
    auto& sprite = marker.AddComponent<SpriteRenderer>();
    // The image is moved into the texture, so badge must not be read after this.
    sprite.SetSprite({std::make_shared<Texture>(std::move(badge)), {0, 0, 0, 0}, {0.5f, 0.5f}, 64});
    sprite.SetSharedMaterial(MakeMaterial("badge", BlendMode::Transparent));

    SceneObject& cameraObject = world.CreateObject("Camera", nullptr, scene);
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({1.5f, 4.5f, -9.5f});
    cameraObject.GetTransform().SetEulerAngles({14, -6, 0});
    demo.camera = &cameraObject.AddComponent<Camera>();
    demo.camera->SetClipPlanes(0.3f, 400);
    return demo;
}

Camera& BuildTriangleField(World& world, int triangles, bool isStatic) {
    auto surface = std::make_shared<Material>();
    Model box;
    box.primitives.push_back(Part(PrimitiveShape::Box, {0, 0.5f, 0}, {0.8f, 1, 0.8f}, Rgb(0xe07a5f)));
    const auto boxMesh = BuildMesh(box);
    Model ground;
    ground.primitives.push_back(Part(PrimitiveShape::Box, {0, -0.5f, 0}, {200, 1, 200}, Rgb(0x81b29a)));
    Place(world, nullptr, "Ground", BuildMesh(ground), surface, {0, 0, 0}, {0, 0, 0}, false);
    // The division rounds down: 1000 triangles give 83 boxes, or 996 triangles. A request below 12
    // still gets one box. The ground's own triangles are not counted.
    const int boxes = std::max(1, triangles / 12);
    // Rounding up makes the grid wide enough: 83 boxes give 10 columns, with 3 boxes in the ninth
    // row.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxes))));
    for (int i = 0; i < boxes; ++i) {
        const int row = i / side, column = i % side;
        // A box of 0.8 is about 1.13 across its diagonal, less than the spacing of 1.2, so
        // neighbours do not touch whatever their turn. With 10 columns, x runs from -6 to 4.8.
        Place(world, nullptr, "Box", boxMesh, surface,
              {(static_cast<float>(column) - side / 2.0f) * 1.2f, 0, static_cast<float>(row) * 1.2f + 4},
              {0, static_cast<float>(i * 17 % 90), 0}, isStatic);
    }
    SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 12, -8});
    cameraObject.GetTransform().SetEulerAngles({35, 0, 0});
    return cameraObject.AddComponent<Camera>();
}

}  // namespace demos
