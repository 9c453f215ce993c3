/*
 * The agent holds its settings and state, and passes the work of moving to the Navigation it joins
 * in OnEnable. Setters keep their value even when no navigation is joined, whereas SetDestination,
 * Move and Warp go through FindNavigation and do nothing without one.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (_navigation) _navigation->Remove(*this);
}

Navigation* NavMeshAgent::FindNavigation() {
    // A disabled agent that has joined nothing gets null here without a log entry.
    if (_navigation || !IsActiveAndEnabled()) return _navigation;
    if (!_reportedOffMesh)
        Log::Error("navigation agent on '{}' cannot move: its world has no navigation", Object().Name());
    _reportedOffMesh = true;
    return nullptr;
}

void NavMeshAgent::OnEnable() {
    if (Navigation* navigation = Navigation::Of(GetWorld())) navigation->Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (_navigation) _navigation->Remove(*this);
    // Cleared after leaving the navigation, so a disabled agent reports no path or movement. The
    // stopped flag and the destination are kept.
    _hasPath = false;
    _velocity = Vector3(0);
    _remainingDistance = 0;
}

void NavMeshAgent::OnDestroy() {
    if (_navigation) _navigation->Remove(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
    if (_navigation) _navigation->ParametersChanged(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(acceleration, 0.0f);
    if (_navigation) _navigation->ParametersChanged(*this);
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    if (_navigation) _navigation->ParametersChanged(*this);
}

void NavMeshAgent::SetHeight(float height) {
    // The height is held above zero, unlike the radius, speed and acceleration, which may be zero.
    _height = std::max(height, 0.01f);
    if (_navigation) _navigation->ParametersChanged(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    Navigation* navigation = FindNavigation();
    return navigation && navigation->SetDestination(*this, destination);
}

void NavMeshAgent::ResetPath() {
    if (_navigation) _navigation->ResetPath(*this);
    _hasPath = false;
    _remainingDistance = 0;
}

void NavMeshAgent::SetStopped(bool stopped) {
    // Repeating the current state does not reach the navigation, so it is told only of real
    // changes.
    if (stopped == _isStopped) return;
    _isStopped = stopped;
    if (_navigation) _navigation->SetStopped(*this, stopped);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (Navigation* navigation = FindNavigation()) navigation->Move(*this, offset);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    Navigation* navigation = FindNavigation();
    return navigation && navigation->Warp(*this, position);
}

}  // namespace engine
