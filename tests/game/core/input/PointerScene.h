#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/cameras/Camera.h"
#include "engine/injection/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Registration.h"
#include "game/core/data/DataManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputManagerInstaller.h"
#include "game/core/input/Interactable.h"
#include "support/TestWorld.h"

namespace input_support {

using engine::Vector2;
using engine::Vector3;

// Writes down the events of one target as "name event", in the order they come, with the sample each carried.
struct PointerLog {
    std::string name;
    game::Interactable* target = nullptr;
    std::vector<std::string>* lines = nullptr;
    std::vector<game::InputData> samples;

    void Note(const char* event) {
        lines->push_back(name + " " + event);
        samples.push_back(target->GetInputData());
    }
    void Enter() { Note("enter"); }
    void Move() { Note("move"); }
    void Exit() { Note("exit"); }
    void Down() { Note("down"); }
    void Drag() { Note("drag"); }
    void Hold() { Note("hold"); }
    void Up() { Note("up"); }
    void Click() { Note("click"); }

    void Follow(game::Interactable& interactable) {
        target = &interactable;
        interactable.OnPointerEnter.Subscribe(this, &PointerLog::Enter);
        interactable.OnPointerMove.Subscribe(this, &PointerLog::Move);
        interactable.OnPointerExit.Subscribe(this, &PointerLog::Exit);
        interactable.OnPointerDown.Subscribe(this, &PointerLog::Down);
        interactable.OnPointerDrag.Subscribe(this, &PointerLog::Drag);
        interactable.OnPointerHold.Subscribe(this, &PointerLog::Hold);
        interactable.OnPointerUp.Subscribe(this, &PointerLog::Up);
        interactable.OnPointerClick.Subscribe(this, &PointerLog::Click);
    }
};

// A real world on the fixed clock with its input system and physics world, the root container's input manager
// (made by its installer, with the run-time registry beside it), a camera at the origin looking along +z, and
// targets in front of it: boxes with an Interactable whose events are logged. Fingers and the mouse reach the input
// system as the host reports them.
class PointerScene {
public:
    PointerScene() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        camera = &MakeCamera("camera", {0, 0, 0}, {0, 0, 1});
        data->SetData<engine::Camera>(std::string(game::InputManager::CameraId), *camera);
        engine::ContainerBuilder builder(t.registry);
        builder.RegisterInstance(data);
        game::InputManagerInstaller().Install(builder);
        container = builder.Build();
        manager = &container->Resolve<game::InputManager>();
    }

    engine::Camera& MakeCamera(std::string name, const Vector3& position, const Vector3& forward) {
        engine::SceneObject& o = t.Make(std::move(name));
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetForward(forward);
        return o.AddComponent<engine::Camera>();
    }

    // A 2 x 2 x 1 box at `position` with an Interactable, logged under `name`.
    game::Interactable& Target(const std::string& name, const Vector3& position) {
        engine::SceneObject& o = t.Make(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        game::Interactable& target = o.AddComponent<game::Interactable>();
        auto& log = logs.emplace_back(std::make_unique<PointerLog>());
        log->name = name;
        log->lines = &lines;
        log->Follow(target);
        return target;
    }

    // Where a world point lies on the screen, as seen by the test camera.
    Vector2 On(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void Down(std::int64_t finger, Vector2 at) { Finger(engine::FingerEvent::Phase::Down, finger, at, 1); }
    void Move(std::int64_t finger, Vector2 at) { Finger(engine::FingerEvent::Phase::Move, finger, at, 1); }
    void Up(std::int64_t finger, Vector2 at) { Finger(engine::FingerEvent::Phase::Up, finger, at, 0); }
    void Finger(engine::FingerEvent::Phase phase, std::int64_t finger, Vector2 at, float pressure) {
        input.Queue(engine::FingerEvent{phase, finger, at, pressure});
    }
    void Step(int frames = 1) { t.Step(frames); }

    // Lines of the targets' events since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    testing_support::TestWorld t;
    engine::InputSystem input{t.world};
    engine::PhysicsWorld physics{t.world};
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    engine::Camera* camera = nullptr;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<PointerLog>> logs;
    std::unique_ptr<engine::Container> container;
    game::InputManager* manager = nullptr;
};

}  // namespace input_support
