#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/EngineClasses.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/injection/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/widgets/Canvas.h"
#include "game/Registration.h"
#include "game/core/data/DataManager.h"
#include "game/flow/camera/CameraController.h"
#include "support/TestWorld.h"

namespace camera_support {

// A level's camera rig as authored: the main camera with its brain (linear blends of half a second), and the
// controller with its five virtual cameras. The start camera leads (20), then the track camera (3) over the base
// camera (2); the aim-centre (30) and aim (40) cameras start switched off. Enemies are on layer 9. A HUD canvas
// takes its camera from under "HUD Camera".
constexpr const char* RigSceneText = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [
    {"$type": "Camera"}, {"$type": "CameraBrain", "_defaultBlendTime": 0.5, "_defaultBlendStyle": 1}]},
  {"name": "Rig", "components": [{
     "$type": "CameraController", "_baseCamera": "Rig/Base:VirtualCamera", "_aimCamera": "Rig/Aim:VirtualCamera",
     "_aimCenterCamera": "Rig/AimCenter:VirtualCamera", "_trackCamera": "Rig/Track:VirtualCamera",
     "_startCamera": "Rig/Start:VirtualCamera", "_maxZoom": 35, "_minZoom": 60, "_checkLayer": {"bits": 512},
     "_zoomStep": 3, "_rotateForce": 45}],
   "children": [
     {"name": "Start", "position": [0, 10, -10], "rotation": [40, 0, 0],
      "components": [{"$type": "VirtualCamera", "_priority": 20}]},
     {"name": "Track", "position": [0, 2, -5], "rotation": [15, 30, 0],
      "components": [{"$type": "VirtualCamera", "_priority": 3}]},
     {"name": "Base", "position": [3, 3, 3], "components": [{"$type": "VirtualCamera", "_priority": 2}]},
     {"name": "AimCenter", "active": false, "position": [0, 1.5, 0],
      "components": [{"$type": "VirtualCamera", "_priority": 30}]},
     {"name": "Aim", "active": false, "components": [{"$type": "VirtualCamera", "_priority": 40}]}
   ]},
  {"name": "HUD", "components": [
    {"$type": "RectTransform"}, {"$type": "Canvas", "renderMode": "ScreenSpaceCamera"},
    {"$type": "CameraReceiver", "_key": "HUD Camera", "_canvas": "HUD:Canvas"}]}
]})";

// A real world on the fixed clock with its camera rig and physics world, the run-time registry in a container, and
// the rig scene above loaded from a content folder of its own, injected as it is built.
class RigScene {
public:
    RigScene() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        engine::ContainerBuilder builder(t.registry);
        builder.RegisterInstance(data);
        container = builder.Build();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Levels");
        std::ofstream(folder / "Levels/Rig.scene.json") << RigSceneText;
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);
        t.world.SetSceneBuiltHook([this](engine::Scene& scene) {
            for (engine::SceneObject* root : scene.Roots()) container->InjectSceneObject(*root);
        });
    }
    ~RigScene() { std::filesystem::remove_all(folder); }
    RigScene(const RigScene&) = delete;
    RigScene& operator=(const RigScene&) = delete;

    void Load() {
        engine::Scene& scene = catalogue->LoadSceneNow("Levels/Rig", engine::SceneLoadMode::Additive);
        for (engine::SceneObject* root : scene.Roots()) {
            if (auto* found = root->GetComponent<game::CameraController>()) controller = found;
            if (auto* found = root->GetComponent<engine::CameraBrain>()) brain = found;
            if (auto* found = root->GetComponent<engine::ui::Canvas>()) hud = found;
        }
        start = Camera("Start");
        track = Camera("Track");
        base = Camera("Base");
        aimCenter = Camera("AimCenter");
        aim = Camera("Aim");
    }

    engine::VirtualCamera* Camera(const char* name) const {
        engine::Transform* found = controller->GetTransform().Find(name);
        return found ? found->Object().GetComponent<engine::VirtualCamera>() : nullptr;
    }

    // A 2 x 2 x 1 box on a layer, as an enemy's collider.
    engine::SceneObject& Box(const engine::Vector3& position, int layer) {
        engine::SceneObject& o = t.Make("box");
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        return o;
    }

    // Runs frames of 10 ms until one physics step has run.
    void PhysicsStep() {
        const std::int64_t before = t.world.PhysicsStepsRun();
        while (t.world.PhysicsStepsRun() == before) t.Step(1, 0.01f);
    }

    testing_support::TestWorld t;
    engine::CameraRig rig{t.world};
    engine::PhysicsWorld physics{t.world};
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    std::unique_ptr<engine::Container> container;
    // One folder per process: ctest runs the tests of this binary side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ironstride-rig-" + std::to_string(::getpid()));
    std::unique_ptr<engine::AssetCatalogue> catalogue;

    game::CameraController* controller = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::ui::Canvas* hud = nullptr;
    engine::VirtualCamera* start = nullptr;
    engine::VirtualCamera* track = nullptr;
    engine::VirtualCamera* base = nullptr;
    engine::VirtualCamera* aimCenter = nullptr;
    engine::VirtualCamera* aim = nullptr;
};

}  // namespace camera_support
