#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/World.h"

namespace engine {

class NavMeshAgent;
struct NavLayer;

// The navigation of one World: the navigation meshes, one for each width of agent (their radius rounded up to whole
// cells, never narrower than the settings' radius), and the crowd of agents walking on each. Make it after the World
// and destroy it before: it registers itself as the world's navigation service and as a system of the agents'
// phase (FramePhase::Animation), where it moves every agent's transform once a frame. Agents join it as they are
// enabled and leave as they are disabled; those already enabled when it is made join at once.
//
// Each scene the world builds (World::SceneBuilt) that holds static colliders is baked in with every other loaded
// scene's (BakeFromStaticColliders).
//
// Agents walk to their destinations along the mesh of their width, turn to face their way, go round one another
// (whatever their widths) and keep apart.
// Nothing here reads a clock or draws a random number: the same scene stepped the same way gives the same places.
class Navigation final : public ISystem {
public:
    explicit Navigation(World& world, const NavMeshSettings& settings = {});
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The navigation of `world`, or null.
    static Navigation* Of(const World& world) { return world.FindService<Navigation>(); }

    World& GetWorld() const { return _world; }
    const NavMeshSettings& Settings() const;

    // Bakes the meshes from `input` in place of those there were, for the settings' radius and for every wider class
    // of the agents enabled or held by the loaded scenes, and puts every agent on its own afresh where it stands;
    // agents that had a destination head for it again. An agent of a width joining later has its mesh baked then
    // from the same input. On failure logs one error line, keeps the old meshes and returns false.
    bool Bake(const NavMeshInput& input);
    // Bakes the static solid colliders of every loaded scene (engine/navigation/StaticColliders.h) when `scene` has
    // any; a scene without them leaves the mesh as it is. False when a bake was due and failed.
    bool BakeFromStaticColliders(Scene& scene);
    bool HasMesh() const;
    // Of the mesh for the settings' radius, which SamplePosition also looks on.
    int PolygonCount() const;
    // How long the last successful bake took, in milliseconds of real time.
    double LastBakeMilliseconds() const;

    // The point of the mesh nearest to `point`, if one lies within `maxDistance` of it.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const;

    // Moves the agents by one frame of `deltaSeconds` (scaled time; nothing moves while it is 0).
    void Update(float deltaSeconds) override;

private:
    friend class NavMeshAgent;
    struct Impl;

    void OnSceneBuilt(Scene& scene);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& destination);
    void ResetPath(NavMeshAgent& agent);
    void SetStopped(NavMeshAgent& agent, bool stopped);
    void Move(NavMeshAgent& agent, const Vector3& offset);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void ParametersChanged(NavMeshAgent& agent);
    // Puts the agent on the mesh at the point nearest to `position`, keeping its destination; logs once and leaves
    // it off the mesh when there is no such point (and, unless `quietWithoutMesh`, when there is no mesh).
    bool Place(NavMeshAgent& agent, const Vector3& position, bool quietWithoutMesh);
    void TakeOff(NavMeshAgent& agent);
    // Doubles the room of the layer's crowd, every agent keeping its place, speed and destination; false when out of
    // memory.
    bool GrowCrowd(NavLayer& layer);
    // The layer for the agent's width, baked now if there was none; null without a mesh or when that bake fails.
    NavLayer* LayerFor(const NavMeshAgent& agent);
    // Steps the layer's crowd with the agents of the other layers standing in.
    void StepLayer(NavLayer& layer, float deltaSeconds);
    void RequestDestination(NavMeshAgent& agent);
    // After the crowd's step: the path's state, then the transform.
    void Follow(NavMeshAgent& agent, float deltaSeconds);
    // The bound on a path that no longer shortens (NavMeshAgent::StallSeconds): the clock starts with a destination
    // or a let-go, stops with each StallDistance of progress, and ends the path when it runs out.
    void StartProgressWatch(NavMeshAgent& agent);
    void WatchProgress(NavMeshAgent& agent, bool onPath, float deltaSeconds);
    // Ends the agent's path where it stands, at rest.
    void EndPath(NavMeshAgent& agent);
    void WriteTransform(NavMeshAgent& agent, const Vector3& meshPosition);

    World& _world;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
