#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class ParticleSystem;
class World;
class Scene;
}  // namespace engine

namespace demos {

// Turns its object about its up axis at a steady rate.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 45;

private:
    void OnFrame() override;
};

// Flies its object round a circle about where it started, for trails.
class Orbiter : public engine::Component {
public:
    float radius = 3;
    float degreesPerSecond = 120;
    float height = 0;

private:
    void OnWake() override;
    void OnFrame() override;
    engine::Vector3 _center{0};
    float _angle = 0;
};

struct DemoScene {
    engine::Camera* camera = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

// A small lit world built in code: ground, houses, trees and rocks (static), a turning skinned figure, a glowing
// crystal, sparks, smoke, a trail and a billboard. `scenery` scales the number of trees and rocks.
DemoScene BuildDemoScene(engine::World& world, engine::Scene* scene = nullptr, int scenery = 60);

// A field of boxes, 12 shadow-casting triangles each, `triangles` in all, in front of a camera, for measuring drawing:
// static (merged into batches) or each drawn on its own.
engine::Camera& BuildTriangleField(engine::World& world, int triangles, bool isStatic);

}  // namespace demos
