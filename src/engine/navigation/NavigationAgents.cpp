// The agents' side of the navigation: joining and leaving the crowd, destinations, direct moves, and following the
// crowd's step with each agent's transform.
#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The crowd eases into a goal without quite reaching it; this near counts as there.
constexpr float ArrivalTolerance = 0.05f;
// Slower than this (units a second) an agent does not turn: it is not going anywhere.
constexpr float TurningSpeed = 0.1f;
// A transform moved from outside by less than this has not moved.
constexpr float MovedDistance = 1e-4f;
constexpr int MaxStraightPath = 256;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

void ReportOffMesh(NavMeshAgent& agent, bool hasMesh, const Vector3& position, bool& reported) {
    if (reported) return;
    reported = true;
    if (!hasMesh)
        Log::Error("navigation agent on '{}' cannot move: no navigation mesh has been baked", agent.Object().Name());
    else
        Log::Error(
            "navigation agent on '{}' is not on the navigation mesh at ({:.2f}, {:.2f}, {:.2f}); it stays where "
            "it is",
            agent.Object().Name(), position.x, position.y, position.z);
}

// The length of the path left from the agent through its corridor; false when the corridor ends short of the
// agent's goal (it is still being found).
bool PathLeft(const dtCrowdAgent& ag, const dtNavMeshQuery& query, float& length) {
    const Vector3 position = ToVector(ag.npos);
    if (ag.ncorners == 0) {
        length = glm::distance(position, ToVector(ag.corridor.getTarget()));
        return true;
    }
    length = 0;
    Vector3 from = position;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vector3 corner = ToVector(&ag.cornerVerts[static_cast<std::ptrdiff_t>(i) * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    if (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) return true;
    // More corners lie beyond the few the crowd keeps: walk the whole corridor.
    float straight[MaxStraightPath * 3];
    unsigned char flags[MaxStraightPath];
    dtPolyRef refs[MaxStraightPath];
    int count = 0;
    if (dtStatusFailed(query.findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                                              ag.corridor.getPathCount(), straight, flags, refs, &count,
                                              MaxStraightPath)) ||
        count == 0)
        return false;
    length = 0;
    from = position;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&straight[static_cast<std::ptrdiff_t>(i) * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    return (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
}
}  // namespace

dtCrowdAgentParams Navigation::Impl::ParamsOf(const NavMeshAgent& agent) const {
    dtCrowdAgentParams p{};
    p.radius = std::min(agent.Radius(), settings.maxAgentRadius);
    p.height = agent.Height();
    p.maxAcceleration = agent.Acceleration();
    p.maxSpeed = agent.Speed();
    const float reach = std::max(p.radius, 0.1f);
    p.collisionQueryRange = reach * 12;
    p.pathOptimizationRange = reach * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.separationWeight = 2;
    return p;
}

void Navigation::Add(NavMeshAgent& agent) {
    if (std::find(_impl->agents.begin(), _impl->agents.end(), &agent) != _impl->agents.end()) return;
    _impl->agents.push_back(&agent);
    agent._navigation = this;
    agent._crowdIndex = -1;
    Place(agent, agent.GetTransform().Position() - Vector3(0, agent._baseOffset, 0), true);
}

void Navigation::Remove(NavMeshAgent& agent) {
    TakeOff(agent);
    std::erase(_impl->agents, &agent);
    agent._navigation = nullptr;
}

void Navigation::TakeOff(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0) _impl->LayerOf(agent).crowd->removeAgent(agent._crowdIndex);
    agent._crowdIndex = -1;
}

bool Navigation::Place(NavMeshAgent& agent, const Vector3& position, bool quietWithoutMesh) {
    TakeOff(agent);
    Transform& transform = agent.GetTransform();
    agent._placedPosition = transform.Position();
    agent._transformVersion = transform.Version();
    // On the mesh baked for its width.
    NavLayer* layer = LayerFor(agent);
    Vector3 onMesh{0};
    const dtPolyRef ref = _impl->Nearest(layer, position, _impl->PlacementExtents(), onMesh);
    if (ref == 0) {
        if (HasMesh() || !quietWithoutMesh) ReportOffMesh(agent, HasMesh(), position, agent._reportedOffMesh);
        return false;
    }
    const dtCrowdAgentParams params = _impl->ParamsOf(agent);
    int index = layer->crowd->addAgent(&onMesh.x, &params);
    if (index < 0 && GrowCrowd(*layer)) index = layer->crowd->addAgent(&onMesh.x, &params);
    if (index < 0) {
        if (!_impl->reportedCrowdFull)
            Log::Error("navigation agent on '{}' stays where it is: no room for the crowd to grow beyond {} agents",
                       agent.Object().Name(), layer->crowd->getAgentCount());
        _impl->reportedCrowdFull = true;
        return false;
    }
    agent._crowdIndex = index;
    agent._layerCells = layer->cells;
    agent._reportedOffMesh = false;
    WriteTransform(agent, onMesh);
    if (agent._hasPath) RequestDestination(agent);
    return true;
}

bool Navigation::GrowCrowd(NavLayer& layer) {
    const int capacity = layer.crowd->getAgentCount() * 2;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, _impl->settings.maxAgentRadius, layer.mesh.get())) return false;
    crowd->setObstacleAvoidanceParams(0, layer.crowd->getObstacleAvoidanceParams(0));
    // Every agent moves across where it stands and at the speed it has, and heads for its destination again.
    std::vector<NavMeshAgent*> moved;
    for (NavMeshAgent* agent : _impl->agents) {
        if (agent->_crowdIndex < 0 || agent->_layerCells != layer.cells) continue;
        const dtCrowdAgent* old = layer.crowd->getAgent(agent->_crowdIndex);
        const int index = crowd->addAgent(old->npos, &old->params);
        dtCrowdAgent* now = crowd->getEditableAgent(index);
        dtVcopy(now->vel, old->vel);
        dtVcopy(now->dvel, old->dvel);
        dtVcopy(now->nvel, old->nvel);
        agent->_crowdIndex = index;
        moved.push_back(agent);
    }
    layer.crowd = std::move(crowd);
    for (NavMeshAgent* agent : moved)
        if (agent->_hasPath) RequestDestination(*agent);
    return true;
}

void Navigation::RequestDestination(NavMeshAgent& agent) {
    if (agent._crowdIndex < 0) return;
    NavLayer& layer = _impl->LayerOf(agent);
    Vector3 onMesh{0};
    const dtPolyRef ref =
        agent._isStopped ? 0 : _impl->Nearest(&layer, agent._destination, _impl->DestinationExtents(), onMesh);
    if (ref == 0) {
        layer.crowd->resetMoveTarget(agent._crowdIndex);
        if (!agent._isStopped) agent._hasPath = false;
        return;
    }
    layer.crowd->requestMoveTarget(agent._crowdIndex, ref, &onMesh.x);
}

bool Navigation::SetDestination(NavMeshAgent& agent, const Vector3& destination) {
    if (agent._crowdIndex < 0) {
        ReportOffMesh(agent, HasMesh(), agent.GetTransform().Position(), agent._reportedOffMesh);
        return false;
    }
    NavLayer& layer = _impl->LayerOf(agent);
    Vector3 onMesh{0};
    if (_impl->Nearest(&layer, destination, _impl->DestinationExtents(), onMesh) == 0) return false;
    agent._destination = onMesh;
    agent._hasPath = true;
    agent._remainingDistance = glm::distance(ToVector(layer.crowd->getAgent(agent._crowdIndex)->npos), onMesh);
    StartProgressWatch(agent);
    RequestDestination(agent);
    return true;
}

void Navigation::ResetPath(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0) _impl->LayerOf(agent).crowd->resetMoveTarget(agent._crowdIndex);
}

void Navigation::SetStopped(NavMeshAgent& agent, bool stopped) {
    if (!stopped) StartProgressWatch(agent);
    if (agent._crowdIndex < 0) return;
    if (stopped)
        _impl->LayerOf(agent).crowd->resetMoveTarget(agent._crowdIndex);
    else if (agent._hasPath)
        RequestDestination(agent);
}

void Navigation::StartProgressWatch(NavMeshAgent& agent) {
    agent._progressOnPath = false;
    agent._closestLeft = agent._remainingDistance;
    agent._secondsWithoutProgress = 0;
}

void Navigation::Move(NavMeshAgent& agent, const Vector3& offset) {
    if (agent._crowdIndex < 0) {
        ReportOffMesh(agent, HasMesh(), agent.GetTransform().Position(), agent._reportedOffMesh);
        return;
    }
    NavLayer& layer = _impl->LayerOf(agent);
    dtCrowdAgent* ag = layer.crowd->getEditableAgent(agent._crowdIndex);
    const Vector3 target = ToVector(ag->npos) + offset;
    // The corridor slides the agent along the mesh's edges and keeps its path joined up.
    ag->corridor.movePosition(&target.x, layer.query.get(), layer.crowd->getFilter(ag->params.queryFilterType));
    dtVcopy(ag->npos, ag->corridor.getPos());
    ag->boundary.reset();
    WriteTransform(agent, ToVector(ag->npos));
}

bool Navigation::Warp(NavMeshAgent& agent, const Vector3& position) { return Place(agent, position, false); }

void Navigation::ParametersChanged(NavMeshAgent& agent) {
    if (agent._crowdIndex < 0) return;
    // A new width walks on the mesh of that width, from where the agent stands.
    if (_impl->CellsOf(agent.Radius()) != agent._layerCells) {
        Place(agent, ToVector(_impl->LayerOf(agent).crowd->getAgent(agent._crowdIndex)->npos), false);
        return;
    }
    const dtCrowdAgentParams params = _impl->ParamsOf(agent);
    _impl->LayerOf(agent).crowd->updateAgentParameters(agent._crowdIndex, &params);
}

void Navigation::Update(float deltaSeconds) {
    if (!HasMesh() || deltaSeconds <= 0) return;
    // A transform moved from outside puts its agent where it now is.
    for (std::size_t i = 0; i < _impl->agents.size(); ++i) {
        NavMeshAgent& agent = *_impl->agents[i];
        const Transform& transform = agent.GetTransform();
        if (transform.Version() == agent._transformVersion) continue;
        const Vector3 position = transform.Position();
        agent._transformVersion = transform.Version();
        if (glm::distance(position, agent._placedPosition) > MovedDistance)
            Place(agent, position - Vector3(0, agent._baseOffset, 0), false);
    }
    for (const std::unique_ptr<NavLayer>& layer : _impl->layers) StepLayer(*layer, deltaSeconds);
    for (std::size_t i = 0; i < _impl->agents.size(); ++i) Follow(*_impl->agents[i], deltaSeconds);
}

void Navigation::StepLayer(NavLayer& layer, float deltaSeconds) {
    // Agents of other widths walk on meshes of their own: here each stands in for one step as an agent that is
    // going nowhere of its own but moves as the other does, so that the two crowds steer round each other.
    std::vector<const NavMeshAgent*> others;
    int own = 0;
    for (const NavMeshAgent* agent : _impl->agents) {
        if (agent->_crowdIndex < 0) continue;
        if (agent->_layerCells == layer.cells)
            ++own;
        else
            others.push_back(agent);
    }
    if (own == 0) return;
    while (own + static_cast<int>(others.size()) > layer.crowd->getAgentCount())
        if (!GrowCrowd(layer)) break;
    std::vector<int> standIns;
    for (const NavMeshAgent* other : others) {
        const dtCrowdAgent* real = _impl->LayerOf(*other).crowd->getAgent(other->_crowdIndex);
        dtCrowdAgentParams params = real->params;
        params.updateFlags = 0;
        params.maxSpeed = 0;
        params.maxAcceleration = 0;
        const int index = layer.crowd->addAgent(real->npos, &params);
        if (index < 0) continue;
        dtCrowdAgent* standIn = layer.crowd->getEditableAgent(index);
        dtVcopy(standIn->npos, real->npos);
        dtVcopy(standIn->vel, real->vel);
        dtVcopy(standIn->dvel, real->vel);
        standIns.push_back(index);
    }
    layer.crowd->update(deltaSeconds, nullptr);
    for (int index : standIns) layer.crowd->removeAgent(index);
}

void Navigation::Follow(NavMeshAgent& agent, float deltaSeconds) {
    dtCrowdAgent* ag =
        agent._crowdIndex >= 0 ? _impl->LayerOf(agent).crowd->getEditableAgent(agent._crowdIndex) : nullptr;
    if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) {
        // Off the mesh it comes no closer either.
        if (agent._hasPath && !agent._isStopped) WatchProgress(agent, false, deltaSeconds);
        agent._velocity = Vector3(0);
        return;
    }
    if (agent._hasPath && !agent._isStopped) {
        bool onPath = false;
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            agent._hasPath = false;
            agent._remainingDistance = 0;
        } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            float left = 0;
            const bool whole = PathLeft(*ag, *_impl->LayerOf(agent).query, left);
            agent._remainingDistance = left;
            onPath = whole;
            // Short of an unreachable destination the corridor ends on the mesh's edge, which steering keeps the
            // agent off: within its radius of it, it is as near as it can get.
            const bool partial = ag->corridor.getLastPoly() != ag->targetRef;
            const float near = partial ? std::max(agent._stoppingDistance, agent._radius)
                                       : std::max(agent._stoppingDistance, ArrivalTolerance);
            // Arrived, or as near as the mesh allows: stop here rather than drift on.
            if (whole && left <= near) EndPath(agent);
        } else {
            agent._remainingDistance = glm::distance(ToVector(ag->npos), agent._destination);
        }
        if (agent._hasPath) WatchProgress(agent, onPath, deltaSeconds);
    }
    agent._velocity = ToVector(ag->vel);

    Transform& transform = agent.GetTransform();
    const Vector3 flat{agent._velocity.x, 0, agent._velocity.z};
    if (agent._hasPath && !agent._isStopped && glm::length(flat) > TurningSpeed) {
        const Quaternion goal = Maths::LookRotation(glm::normalize(flat));
        transform.SetRotation(Maths::RotateTowards(transform.Rotation(), goal, agent._angularSpeed * deltaSeconds));
    }
    WriteTransform(agent, ToVector(ag->npos));
}

void Navigation::WatchProgress(NavMeshAgent& agent, bool onPath, float deltaSeconds) {
    // The path left is measured along the path once it is found and straight ahead before: a change of measure
    // starts the comparison afresh, without counting as progress.
    if (onPath != agent._progressOnPath) {
        agent._progressOnPath = onPath;
        agent._closestLeft = agent._remainingDistance;
    } else if (agent._remainingDistance <= agent._closestLeft - NavMeshAgent::StallDistance) {
        agent._closestLeft = agent._remainingDistance;
        agent._secondsWithoutProgress = 0;
        return;
    }
    agent._secondsWithoutProgress += deltaSeconds;
    if (agent._secondsWithoutProgress >= NavMeshAgent::StallSeconds) EndPath(agent);
}

void Navigation::EndPath(NavMeshAgent& agent) {
    agent._hasPath = false;
    if (agent._crowdIndex < 0) return;
    NavLayer& layer = _impl->LayerOf(agent);
    layer.crowd->resetMoveTarget(agent._crowdIndex);
    dtCrowdAgent* ag = layer.crowd->getEditableAgent(agent._crowdIndex);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
}

void Navigation::WriteTransform(NavMeshAgent& agent, const Vector3& meshPosition) {
    Transform& transform = agent.GetTransform();
    const Vector3 position = meshPosition + Vector3(0, agent._baseOffset, 0);
    if (position != agent._placedPosition || transform.Position() != position) transform.SetPosition(position);
    agent._placedPosition = position;
    agent._transformVersion = transform.Version();
}

}  // namespace engine
