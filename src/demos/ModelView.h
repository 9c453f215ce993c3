#pragma once

#include <string>
#include <vector>

#include "engine/render/Aabb.h"

namespace engine {
class AssetCatalogue;
class Camera;
class SceneObject;
class World;
}  // namespace engine

namespace demos {

// A model carried by a bone of the shown model (a weapon on an arm's mount, armour on the torso), or by the model
// itself when the bone is empty (a part drawn with another material), by catalogue names; an empty material draws
// it with the shown model's.
struct Attachment {
    std::string bone;
    std::string model;
    std::string material;
};

// What a model view shows: an authored model at the origin, facing +z, with what its bones carry, posed by a clip.
struct ModelViewOptions {
    std::string model;
    std::string material;
    std::vector<Attachment> attachments;
    std::string clip;
};

// Where the camera stands: behind and above as the game follows the player, in front and above as the player
// meets an enemy, or level from the right side, the back or the top.
enum class ViewAngle { Game, Front, Side, Back, Top };

// "game", "front", "side", "back" or "top"; false for anything else.
bool ParseViewAngle(const std::string& text, ViewAngle& angle);
const char* ViewAngleName(ViewAngle angle);

// An authored model on a ground of sand and concrete, lit by the default sun, and a main camera. A model with bones
// is skinned on bone objects made from them (named as the bones, so that clips find them by path); a clip plays on
// its root. Throws engine::ContentError for a missing or broken model, material or clip.
class ModelView {
public:
    ModelView(engine::World& world, engine::AssetCatalogue& catalogue, const ModelViewOptions& options);

    // Puts the camera where the angle asks. The game view keeps the game's own distance; the others frame the
    // model's rest bounds, so that a bullet fills the picture as a walker does.
    void Aim(ViewAngle angle);

    // The model's rest bounds with its attachments, in metres, in the model's own space.
    const engine::Aabb& Bounds() const { return _bounds; }
    // The model's object: its renderer, its bone objects below it, and the clip's player when there is a clip.
    engine::SceneObject& Root() const { return *_root; }
    engine::Camera& GetCamera() const { return *_camera; }

private:
    engine::SceneObject* _root = nullptr;
    engine::Camera* _camera = nullptr;
    engine::Aabb _bounds;
    float _lift = 0;
};

}  // namespace demos
