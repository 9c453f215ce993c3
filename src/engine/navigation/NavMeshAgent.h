#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

class Navigation;

// Walks its scene object on the world's navigation mesh for its radius (engine/navigation/Navigation.h), which keeps
// that radius clear of walls: given a destination it
// finds a path, accelerates up to its speed, turns to face its way, goes round walls and other agents, and stops on
// arrival. It owns its transform's position while it is enabled; moving the transform from outside puts the agent
// where the transform now is (as Warp does), keeping its destination. Its transform stands at the mesh's height
// plus baseOffset.
//
// While it is disabled it is off the mesh: it has no path, does not move, and refuses to. An agent that is not on the
// mesh (no polygon near where it stands) logs one error saying so, once until it is placed on the mesh again, and stays
// put.
class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    // The bound on a walk that no longer gets anywhere: an agent whose path left has not got StallDistance shorter
    // for StallSeconds of game time (blocked by other agents, pushed off its line short of its destination, or off
    // the mesh) can come no closer, and its path ends where it stands, as on arrival. The clock starts with each
    // destination and with each let-go of a stopped agent, and does not run while the agent is stopped. So a path
    // ends at most StallSeconds after the agent last came StallDistance nearer.
    static constexpr float StallSeconds = 2;
    static constexpr float StallDistance = 0.1f;

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees a second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    // The agent has arrived once the path left is no longer than this.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset) { _baseOffset = offset; }

    // Heads for the point of the mesh nearest to `destination`; false (and no path) when the agent is not on the
    // mesh or no point of the mesh is near the destination. An unreachable destination takes the agent as near as
    // the mesh lets it go.
    bool SetDestination(const Vector3& destination);
    // Where the agent is heading: the point of the mesh taken for the last destination.
    const Vector3& Destination() const { return _destination; }
    // True from SetDestination until the agent arrives (or reaches the nearest point it can), comes no closer for
    // StallSeconds, ResetPath, or the agent is disabled.
    bool HasPath() const { return _hasPath; }
    // The length of the path left; the straight distance to the destination while the path is being found. After a
    // path has ended where the agent stands, what was left then; 0 after ResetPath or a disable.
    float RemainingDistance() const { return _remainingDistance; }
    void ResetPath();
    // A stopped agent keeps its path but slows to a halt until it is let go again.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);

    // Moves by `offset` at once along the mesh, sliding along its edges rather than leaving it. The path, if any,
    // is kept.
    void Move(const Vector3& offset);
    // Puts the agent at the point of the mesh nearest to `position`; false when there is none.
    bool Warp(const Vector3& position);
    // Units a second, as the last frame moved it.
    const Vector3& Velocity() const { return _velocity; }
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_speed", &NavMeshAgent::_speed);
        fields.Field("_angularSpeed", &NavMeshAgent::_angularSpeed);
        fields.Field("_acceleration", &NavMeshAgent::_acceleration);
        fields.Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance);
        fields.Field("_radius", &NavMeshAgent::_radius);
        fields.Field("_height", &NavMeshAgent::_height);
        fields.Field("_baseOffset", &NavMeshAgent::_baseOffset);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Navigation;
    // The navigation it has joined; logs once (and returns null) when its world has none.
    Navigation* FindNavigation();

    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 8;
    float _stoppingDistance = 0;
    float _radius = 0.5f;
    float _height = 2;
    float _baseOffset = 0;

    // Kept by the navigation that the agent has joined.
    Navigation* _navigation = nullptr;
    int _crowdIndex = -1;
    // The width class of the mesh it walks on while it has a crowd index.
    int _layerCells = 0;
    Vector3 _destination{0};
    Vector3 _velocity{0};
    float _remainingDistance = 0;
    bool _hasPath = false;
    bool _isStopped = false;
    bool _reportedOffMesh = false;
    // The progress watch: the shortest path left since the last progress, measured along the path (or straight
    // ahead while it is being found), and the game time since then.
    float _closestLeft = 0;
    float _secondsWithoutProgress = 0;
    bool _progressOnPath = false;
    // The transform as the navigation last left it, to tell a move from outside.
    std::uint64_t _transformVersion = 0;
    Vector3 _placedPosition{0};
};

}  // namespace engine
