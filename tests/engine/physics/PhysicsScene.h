/*
 * Gives the physics tests a small world to build in and a way to record callbacks. PhysicsScene
 * owns a test world and the physics world attached to it, and its builders return the new collider
 * so that a test can go on to adjust it. Log attaches a ContactLog to a collider's object, and Run
 * then advances time so that callbacks fill its lines in the order they arrive.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace physics_support {

using engine::Vector3;

// Writes down the trigger and collision callbacks its object receives, as "enter other", "exit other" and
// "hit other".
struct ContactLog : engine::Component {
    std::vector<std::string> lines;
    // Grows together with the "hit" lines, so the nth collision belongs to the nth "hit" line.
    std::vector<engine::Collision> collisions;
    void OnTriggerEnter(engine::Collider& other) override { lines.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(engine::Collider& other) override { lines.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        lines.push_back("hit " + c.collider->Object().Name());
        collisions.push_back(c);
    }
    // Matches whole lines, so "enter a" does not count "enter agent".
    long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

// A test world with its physics world, and builders for small scenes.
class PhysicsScene {
public:
    // The members are built in the order they are declared, so t must stay above physics: the
    // physics world is made from t.world and is destroyed before it.
    explicit PhysicsScene(std::uint64_t seed = 1) : t(seed), physics(t.world) {}

    engine::SceneObject& Object(std::string name, const Vector3& position, engine::Transform* parent = nullptr) {
        engine::SceneObject& o = t.Make(std::move(name), parent);
        // The position is set after the parent, and in world space, so a parent's own placement
        // does not shift it.
        o.GetTransform().SetPosition(position);
        return o;
    }
    engine::BoxCollider& Box(std::string name, const Vector3& position, const Vector3& size) {
        auto& box = Object(std::move(name), position).AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    engine::SphereCollider& Sphere(std::string name, const Vector3& position, float radius) {
        auto& sphere = Object(std::move(name), position).AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    // A standing unit: a capsule of radius 0.4 and height 1.8 whose feet are at `feet`.
    engine::CapsuleCollider& Unit(std::string name, const Vector3& feet) {
        auto& capsule = Object(std::move(name), feet).AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        // Half the height, 0.9, lifts the capsule so that its lowest point lies at the object's
        // origin.
        capsule.SetCenter({0, 0.9f, 0});
        return capsule;
    }
    // The box is 1 thick and centred at -0.5, which puts its top face at y = 0.
    engine::BoxCollider& Ground() { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}); }
    // Each call adds another log, so keep the returned reference instead of calling again to read
    // it.
    static ContactLog& Log(engine::Component& on) { return on.Object().AddComponent<ContactLog>(); }

    void Run(double milliseconds) { t.Run(milliseconds); }

    testing_support::TestWorld t;
    engine::PhysicsWorld physics;
};

}  // namespace physics_support
