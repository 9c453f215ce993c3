/*
 * Builds a stage for looking at one catalogue model: a ground, the model with its bones and
 * carried parts, a clip if one is asked for, and a camera. The constructor works in a fixed order:
 * bone objects first, then the attachments that look those bones up by name, then the lift onto
 * the ground, and the camera last. The rest bounds and the lift found on the way are what Aim
 * uses, so it can be called again for another angle without loading anything. The view keeps plain
 * pointers to objects made in the world, so it must not be used after the world is gone.
 */
#include "demos/ModelView.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/cameras/Camera.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace demos {

using namespace engine;

namespace {

// One table serves both directions, text to angle and angle to text, so a new angle needs an entry
// here as well as a case in Aim.
constexpr std::pair<ViewAngle, const char*> AngleNames[] = {{ViewAngle::Game, "game"},
                                                            {ViewAngle::Front, "front"},
                                                            {ViewAngle::Side, "side"},
                                                            {ViewAngle::Back, "back"},
                                                            {ViewAngle::Top, "top"}};

Primitive Slab(Vector3 position, Vector3 size, Color color) {
    Primitive p;
    p.position = position;
    p.size = size;
    p.color = color;
    return p;
}

// Sand on the left and in front, a concrete apron on the right with its seams, and a metre grid of darker sand
// behind, so that a model's colours can be judged against both grounds of the levels and its size read off.
std::shared_ptr<Mesh> GroundMesh() {
    Model ground;
    ground.primitives.push_back(Slab({0, -0.5f, 0}, {160, 1, 160}, {0.79f, 0.70f, 0.52f, 1}));
    // The thin layers sit at slightly different heights (0.005 for the apron, 0.006 for the grid,
    // 0.012 for the seams), since faces at one height would flicker against each other.
    ground.primitives.push_back(Slab({6, 0.005f, 2}, {8, 0.01f, 14}, {0.60f, 0.60f, 0.57f, 1}));
    for (int i = 0; i < 4; ++i)
        ground.primitives.push_back(
            Slab({2.5f + 2.0f * static_cast<float>(i), 0.012f, 2}, {0.04f, 0.01f, 14}, {0.45f, 0.45f, 0.43f, 1}));
    // Seven lines each way, a metre apart: x from -3 to 3, and z from -7 to -1 around -4.
    for (int i = -3; i <= 3; ++i) {
        const float at = static_cast<float>(i);
        ground.primitives.push_back(Slab({at, 0.006f, -4}, {0.03f, 0.01f, 6}, {0.66f, 0.57f, 0.41f, 1}));
        ground.primitives.push_back(Slab({0, 0.006f, -4 + at}, {6, 0.01f, 0.03f}, {0.66f, 0.57f, 0.41f, 1}));
    }
    return BuildMesh(ground);
}

std::shared_ptr<Material> LoadMaterial(AssetCatalogue& catalogue, const std::string& name,
                                       const std::shared_ptr<Material>& otherwise) {
    // The fallbacks form a chain: the model falls back to the plain material, an attachment to
    // whatever the model ended up with.
    if (name.empty()) return otherwise;
    return catalogue.LoadAssetNowAs<MaterialAsset>(name)->GetMaterial();
}

}  // namespace

bool ParseViewAngle(const std::string& text, ViewAngle& angle) {
    for (const auto& [value, name] : AngleNames)
        if (text == name) {
            angle = value;
            return true;
        }
    return false;
}

const char* ViewAngleName(ViewAngle angle) {
    for (const auto& [value, name] : AngleNames)
        if (value == angle) return name;
    return "?";
}

ModelView::ModelView(World& world, AssetCatalogue& catalogue, const ModelViewOptions& options) {
    auto plain = std::make_shared<Material>();
    plain->SetName("plain");

    SceneObject& ground = world.CreateObject("Ground");
    ground.AddComponent<MeshHolder>().SetSharedMesh(GroundMesh());
    ground.AddComponent<MeshRenderer>().SetSharedMaterial(plain);

    const auto model = catalogue.LoadAssetNowAs<ModelAsset>(options.model);
    const auto& mesh = model->GetMesh();
    const auto material = LoadMaterial(catalogue, options.material, plain);
    _root = &world.CreateObject("Model");

    // Bone objects hang under their parents at their rest pivots, named as the bones.
    std::unordered_map<std::string, Transform*> bones;
    for (const ModelBone& bone : model->bones) {
        Transform* parent = &_root->GetTransform();
        Vector3 parentPivot{0};
        if (!bone.parent.empty()) {
            // A parent has to stand before its children in the list, because at() throws for a
            // name whose object is not made yet.
            parent = bones.at(bone.parent);
            for (const ModelBone& other : model->bones)
                if (other.name == bone.parent) parentPivot = other.position;
        }
        SceneObject& object = world.CreateObject(bone.name, parent);
        // Pivots are given in model space but set relative to the parent: a parent at (0, 1, 0)
        // and a bone at (0.4, 1.3, 0) give a local position of (0.4, 0.3, 0).
        object.GetTransform().SetLocalPosition(bone.position - parentPivot);
        bones[bone.name] = &object.GetTransform();
    }
    if (model->bones.empty()) {
        _root->AddComponent<MeshHolder>().SetSharedMesh(mesh);
        _root->AddComponent<MeshRenderer>().SetSharedMaterial(material);
    } else {
        auto& skinned = _root->AddComponent<SkinnedRenderer>();
        skinned.SetSharedMesh(mesh);
        skinned.SetSharedMaterial(material);
        skinned.FindBones(_root->GetTransform());
    }
    _bounds = mesh->LocalBounds();

    for (const Attachment& attachment : options.attachments) {
        Transform* carrier = &_root->GetTransform();
        if (!attachment.bone.empty()) {
            auto found = bones.find(attachment.bone);
            if (found == bones.end())
                throw std::runtime_error(options.model + " has no bone \"" + attachment.bone + "\" to carry " +
                                         attachment.model);
            carrier = found->second;
        }
        const auto carried = catalogue.LoadAssetNowAs<ModelAsset>(attachment.model);
        SceneObject& object = world.CreateObject(attachment.model, carrier);
        object.AddComponent<MeshHolder>().SetSharedMesh(carried->GetMesh());
        object.AddComponent<MeshRenderer>().SetSharedMaterial(LoadMaterial(catalogue, attachment.material, material));
        Aabb placed = carried->GetMesh()->LocalBounds();
        // Read before the lift, while the root is still at the origin; a pivot read later would
        // include the lift, and Aim would add it a second time. The bone objects are only shifted
        // and not turned, so shifting the box is enough.
        const Vector3 pivot = carrier->Position();
        _bounds.Encapsulate(Aabb{placed.min + pivot, placed.max + pivot});
    }

    // Whatever hangs below its origin (a weapon held at its grip, a shot) is lifted onto the ground.
    if (_bounds.min.y < 0) {
        // _bounds itself stays in model space: with a lowest point of -0.3 the lift is 0.3, and
        // Aim adds it to the centre.
        _lift = -_bounds.min.y;
        _root->GetTransform().SetPosition({0, _lift, 0});
    }

    if (!options.clip.empty()) {
        auto& player = _root->AddComponent<AnimationPlayer>();
        player.SetClip(catalogue.LoadAssetNowAs<AnimationClip>(options.clip));
        player.Play();
    }

    SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    _camera = &cameraObject.AddComponent<Camera>();
    _camera->SetClipPlanes(0.05f, 300);
    Aim(ViewAngle::Game);
}

void ModelView::Aim(ViewAngle angle) {
    Transform& eye = _camera->GetTransform();
    const Vector3 center = _bounds.Center() + Vector3(0, _lift, 0);
    // Far enough that a sphere round the bounds fits the vertical field of view.
    const float radius = std::max(glm::length(_bounds.Extents()), 0.05f);
    // Dividing by the sine of the half angle gives the distance at which the sphere touches the
    // edges of the view: for 60 degrees and a radius of 1 that is 1 / 0.5 = 2, and the margin
    // makes it 2.1.
    const float distance = radius / std::sin(glm::radians(_camera->FieldOfView() * 0.5f)) * 1.05f;
    switch (angle) {
        case ViewAngle::Game:
            // The follow camera: about 5 m behind and 3 m above the unit's feet, looking a little ahead of it.
            eye.SetPosition({0, 3.2f, -4.6f});
            eye.LookAt({0, 1.2f, 2.0f});
            break;
        case ViewAngle::Front:
            eye.SetPosition(center + glm::normalize(Vector3(0.35f, 0.45f, 1)) * distance);
            eye.LookAt(center);
            break;
        case ViewAngle::Side:
            eye.SetPosition(center + Vector3(distance, 0.05f * distance, 0));
            eye.LookAt(center);
            break;
        case ViewAngle::Back:
            eye.SetPosition(center + Vector3(0, 0.05f * distance, -distance));
            eye.LookAt(center);
            break;
        case ViewAngle::Top:
            // Leaning off the vertical keeps the camera from looking straight down, where an up
            // direction no longer settles the roll.
            eye.SetPosition(center + glm::normalize(Vector3(0.3f, 1.6f, -0.6f)) * distance);
            eye.LookAt(center);
            break;
    }
}

}  // namespace demos
