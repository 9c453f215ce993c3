#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationImpl.h"
#include "engine/navigation/StaticColliders.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The pathfinder's search budget, in polygons.
constexpr int MaxSearchNodes = 2048;

// Steering as the crowd's "good" quality preset: seven directions on two rings, refined three times.
dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 3;
    return p;
}
}  // namespace

Vector3 Navigation::Impl::PlacementExtents() const {
    const float across = std::max(1.0f, 2 * settings.agentRadius);
    return {across, std::max(2.0f, settings.agentHeight), across};
}

Vector3 Navigation::Impl::DestinationExtents() const {
    const float across = std::max(2.0f, 4 * settings.agentRadius);
    return {across, std::max(4.0f, 2 * settings.agentHeight), across};
}

dtPolyRef Navigation::Impl::Nearest(const Vector3& point, const Vector3& halfExtents, Vector3& onMesh) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, nearest)) || ref == 0) return 0;
    // The search takes polygons whose bounds touch the box, so the point found may lie well outside it.
    const Vector3 found{nearest[0], nearest[1], nearest[2]};
    if (glm::any(glm::greaterThan(glm::abs(found - point), halfExtents + 1e-4f))) return 0;
    onMesh = found;
    return ref;
}

Navigation::Navigation(World& world, const NavMeshSettings& settings) : _world(world), _impl(std::make_unique<Impl>()) {
    _impl->settings = settings;
    _impl->settings.maxAgents = std::max(1, settings.maxAgents);
    _impl->settings.maxAgentRadius = std::max(0.1f, settings.maxAgentRadius);
    _world.SetService<Navigation>(this);
    _world.AddSystem(FramePhase::Animation, *this);
    _world.SceneBuilt().Subscribe(this, &Navigation::OnSceneBuilt);
    std::vector<Scene*> scenes = _world.Scenes();
    scenes.push_back(&_world.PersistentScene());
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->Roots())
            for (NavMeshAgent* agent : root->GetComponentsInChildren<NavMeshAgent>())
                if (agent->IsActiveAndEnabled()) Add(*agent);
}

Navigation::~Navigation() {
    for (NavMeshAgent* agent : _impl->agents) {
        agent->_navigation = nullptr;
        agent->_crowdIndex = -1;
    }
    _world.SceneBuilt().Unsubscribe(this, &Navigation::OnSceneBuilt);
    _world.RemoveSystem(*this);
    if (_world.FindService<Navigation>() == this) _world.SetService<Navigation>(nullptr);
}

const NavMeshSettings& Navigation::Settings() const { return _impl->settings; }
bool Navigation::HasMesh() const { return _impl->mesh != nullptr; }
int Navigation::PolygonCount() const { return _impl->polygonCount; }
double Navigation::LastBakeMilliseconds() const { return _impl->lastBakeMilliseconds; }

bool Navigation::Bake(const NavMeshInput& input) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    detail::NavMeshPointer mesh = detail::BuildNavMesh(input, _impl->settings, error);
    if (!mesh) {
        Log::Error("navigation mesh not baked: {}", error);
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, NavMeshQueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!query || dtStatusFailed(query->init(mesh.get(), MaxSearchNodes)) || !crowd ||
        !crowd->init(_impl->settings.maxAgents, _impl->settings.maxAgentRadius, mesh.get())) {
        Log::Error("navigation mesh not baked: out of memory");
        return false;
    }
    const dtObstacleAvoidanceParams avoidance = AvoidanceParams();
    crowd->setObstacleAvoidanceParams(0, &avoidance);

    // Agents stand where their transforms are; the old crowd goes before the mesh it walks on.
    std::vector<Vector3> standing;
    for (NavMeshAgent* agent : _impl->agents) {
        standing.push_back(agent->GetTransform().Position() - Vector3(0, agent->_baseOffset, 0));
        agent->_crowdIndex = -1;
    }
    _impl->crowd = std::move(crowd);
    _impl->query = std::move(query);
    _impl->mesh = std::move(mesh);
    _impl->reportedCrowdFull = false;
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(_impl->mesh.get())->getTile(0);
    _impl->polygonCount = tile && tile->header ? tile->header->polyCount : 0;
    for (std::size_t i = 0; i < _impl->agents.size(); ++i) Place(*_impl->agents[i], standing[i], false);

    _impl->lastBakeMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void Navigation::OnSceneBuilt(Scene& scene) { BakeFromStaticColliders(scene); }

bool Navigation::BakeFromStaticColliders(Scene& scene) {
    NavMeshInput probe;
    if (AddStaticColliders(scene, probe) == 0) return true;
    // The simplest correct way to take in a scene loaded beside others: bake them all again, together.
    std::vector<Scene*> scenes = _world.Scenes();
    scenes.push_back(&_world.PersistentScene());
    if (std::find(scenes.begin(), scenes.end(), &scene) == scenes.end()) scenes.push_back(&scene);
    NavMeshInput input;
    for (const Scene* loaded : scenes) AddStaticColliders(*loaded, input);
    return Bake(input);
}

bool Navigation::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
    const float d = std::max(maxDistance, 0.0f);
    Vector3 found{0};
    if (_impl->Nearest(point, {d, d, d}, found) == 0 || glm::distance(found, point) > d) return false;
    onMesh = found;
    return true;
}

}  // namespace engine
