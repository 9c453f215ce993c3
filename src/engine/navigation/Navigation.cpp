/*
 * Keeps one layer (navigation mesh, query and crowd) per agent width in cells and ties them to a
 * world. Construction registers the service and system and joins agents that are already active;
 * with no mesh yet, they wait off it until a bake places them. A built scene leads through the
 * gathering of colliders into Bake, which swaps in a new set of layers only when all of them
 * succeeded. A width that turns up later gets its layer from LayerFor, out of the input the last
 * bake kept. An agent's crowd index means something only together with its layer's width.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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

// Half extents of the box searched when an agent is put on the mesh. The default settings give (1,
// 2, 1): max(1, 2 * 0.5) across and max(2, 2) up.
Vector3 Navigation::Impl::PlacementExtents() const {
    const float across = std::max(1.0f, 2 * settings.agentRadius);
    return {across, std::max(2.0f, settings.agentHeight), across};
}

// Twice the placement box on each axis, (2, 4, 2) by default, so a destination may snap to the
// mesh from farther off than an agent may.
Vector3 Navigation::Impl::DestinationExtents() const {
    const float across = std::max(2.0f, 4 * settings.agentRadius);
    return {across, std::max(4.0f, 2 * settings.agentHeight), across};
}

dtPolyRef Navigation::Impl::Nearest(const NavLayer* layer, const Vector3& point, const Vector3& halfExtents,
                                    Vector3& onMesh) const {
    // A null layer counts as nothing found, so callers can pass on the result of LayerFor or Base
    // unchecked. `onMesh` is written only on success.
    if (!layer || !layer->query) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon is near, so the status alone
    // does not tell.
    if (dtStatusFailed(layer->query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, nearest)) || ref == 0)
        return 0;
    // The search takes polygons whose bounds touch the box, so the point found may lie well outside it.
    const Vector3 found{nearest[0], nearest[1], nearest[2]};
    if (glm::any(glm::greaterThan(glm::abs(found - point), halfExtents + 1e-4f))) return 0;
    onMesh = found;
    return ref;
}

int Navigation::Impl::CellsOf(float radius) const {
    // A hair below a whole number of cells stays in it.
    const auto cells = [&](float r) { return static_cast<int>(std::ceil(r / settings.cellSize - 1e-3f)); };
    // With cells of 0.3, a radius of 0.5 is 1.67 cells and gives 2, and 0.6 gives 2 as well, so
    // both share a mesh. Radii above maxAgentRadius count as that radius; those below the
    // settings' radius take the settings' width.
    return std::max(cells(std::min(radius, settings.maxAgentRadius)), cells(settings.agentRadius));
}

NavLayer* Navigation::Impl::LayerOf(int cells) const {
    for (const std::unique_ptr<NavLayer>& layer : layers)
        if (layer->cells == cells) return layer.get();
    return nullptr;
}

// Needs an agent that is in a crowd (_crowdIndex >= 0): only then is _layerCells sure to name a
// layer, and the lookup is dereferenced without a check.
NavLayer& Navigation::Impl::LayerOf(const NavMeshAgent& agent) const { return *LayerOf(agent._layerCells); }

std::unique_ptr<NavLayer> Navigation::Impl::BakeLayer(int cells, const NavMeshInput& from, std::string& error) const {
    NavMeshSettings baked = settings;
    // The settings' own width keeps its exact radius. A wider class gets one just under its full
    // width, which still rounds up to the same count: 3 cells of 0.3 give 2.99 * 0.3 = 0.897.
    if (cells != CellsOf(settings.agentRadius))
        baked.agentRadius = (static_cast<float>(cells) - 0.01f) * settings.cellSize;
    auto layer = std::make_unique<NavLayer>();
    layer->cells = cells;
    layer->mesh = detail::BuildNavMesh(from, baked, error);
    if (!layer->mesh) return nullptr;
    layer->query.reset(dtAllocNavMeshQuery());
    layer->crowd.reset(dtAllocCrowd());
    if (!layer->query || dtStatusFailed(layer->query->init(layer->mesh.get(), MaxSearchNodes)) || !layer->crowd ||
        !layer->crowd->init(settings.maxAgents, settings.maxAgentRadius, layer->mesh.get())) {
        error = "out of memory";
        return nullptr;
    }
    const dtObstacleAvoidanceParams avoidance = AvoidanceParams();
    // Slot 0 is the one that ParamsOf selects through obstacleAvoidanceType.
    layer->crowd->setObstacleAvoidanceParams(0, &avoidance);
    // The mesh has a single tile, so tile 0 holds every polygon. The cast to const picks Detour's
    // public getTile; the non-const overload is private.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(layer->mesh.get())->getTile(0);
    layer->polygonCount = tile && tile->header ? tile->header->polyCount : 0;
    return layer;
}

Navigation::Navigation(World& world, const NavMeshSettings& settings) : _world(world), _impl(std::make_unique<Impl>()) {
    _impl->settings = settings;
    // At least 1, because GrowCrowd doubles the capacity and zero would stay zero.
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
    // Agents may outlive the navigation, so each is cut loose from it here.
    for (NavMeshAgent* agent : _impl->agents) {
        agent->_navigation = nullptr;
        agent->_crowdIndex = -1;
    }
    _world.SceneBuilt().Unsubscribe(this, &Navigation::OnSceneBuilt);
    _world.RemoveSystem(*this);
    // Another Navigation may have taken over the service since; its registration is left alone.
    if (_world.FindService<Navigation>() == this) _world.SetService<Navigation>(nullptr);
}

const NavMeshSettings& Navigation::Settings() const { return _impl->settings; }
bool Navigation::HasMesh() const { return _impl->Base() != nullptr; }
int Navigation::PolygonCount() const { return _impl->Base() ? _impl->Base()->polygonCount : 0; }
double Navigation::LastBakeMilliseconds() const { return _impl->lastBakeMilliseconds; }

bool Navigation::Bake(const NavMeshInput& input) {
    const auto start = std::chrono::steady_clock::now();
    // The settings' width first, then every width that agents have or that the loaded scenes' agents will have.
    std::vector<int> widths{_impl->CellsOf(_impl->settings.agentRadius)};
    const auto want = [&widths](int cells) {
        if (std::find(widths.begin(), widths.end(), cells) == widths.end()) widths.push_back(cells);
    };
    for (const NavMeshAgent* agent : _impl->agents) want(_impl->CellsOf(agent->Radius()));
    for (int cells : _impl->wanted) want(cells);
    // The new layers gather in a local list, so a failure at any width returns with the old meshes
    // and crowds untouched.
    std::vector<std::unique_ptr<NavLayer>> layers;
    for (int cells : widths) {
        std::string error;
        std::unique_ptr<NavLayer> layer = _impl->BakeLayer(cells, input, error);
        if (!layer) {
            Log::Error("navigation mesh not baked: {}", error);
            return false;
        }
        layers.push_back(std::move(layer));
    }

    // Agents stand where their transforms are; the old crowds go before the meshes they walk on.
    std::vector<Vector3> standing;
    for (NavMeshAgent* agent : _impl->agents) {
        standing.push_back(agent->GetTransform().Position() - Vector3(0, agent->_baseOffset, 0));
        // Must be reset before the layers are swapped: Place first takes the agent off its crowd,
        // and an old index would remove some other agent from a new one.
        agent->_crowdIndex = -1;
    }
    _impl->layers = std::move(layers);
    // Kept so that LayerFor can bake further widths from the same geometry.
    _impl->input = input;
    _impl->reportedCrowdFull = false;
    for (std::size_t i = 0; i < _impl->agents.size(); ++i) Place(*_impl->agents[i], standing[i], false);

    _impl->lastBakeMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

NavLayer* Navigation::LayerFor(const NavMeshAgent& agent) {
    // No layers means no bake has succeeded yet, so there is no input to bake this width from.
    if (_impl->layers.empty()) return nullptr;
    const int cells = _impl->CellsOf(agent.Radius());
    if (NavLayer* layer = _impl->LayerOf(cells)) return layer;
    // A width that nothing baked for yet: its mesh is baked now from what the others were.
    std::string error;
    std::unique_ptr<NavLayer> layer = _impl->BakeLayer(cells, _impl->input, error);
    if (!layer) {
        Log::Error("navigation mesh for agents of radius {:.2f} not baked: {}", agent.Radius(), error);
        return nullptr;
    }
    // Growing the list moves only the pointers; references to existing layers stay valid.
    _impl->layers.push_back(std::move(layer));
    return _impl->layers.back().get();
}

void Navigation::OnSceneBuilt(Scene& scene) { BakeFromStaticColliders(scene); }

bool Navigation::BakeFromStaticColliders(Scene& scene) {
    NavMeshInput probe;
    // The probe only tells whether this scene adds any geometry. If not, the present meshes stay
    // and the call counts as a success.
    if (AddStaticColliders(scene, probe) == 0) return true;
    // The simplest correct way to take in a scene loaded beside others: bake them all again, together.
    std::vector<Scene*> scenes = _world.Scenes();
    scenes.push_back(&_world.PersistentScene());
    // The scene may not be in the world's list yet; it is added only when absent, so its geometry
    // goes in once.
    if (std::find(scenes.begin(), scenes.end(), &scene) == scenes.end()) scenes.push_back(&scene);
    NavMeshInput input;
    // Rebuilt here and not in Bake, so a direct call to Bake still covers the widths gathered
    // last. Inactive objects count too, which spares a bake when their agents appear.
    _impl->wanted.clear();
    for (const Scene* loaded : scenes) {
        AddStaticColliders(*loaded, input);
        // The widths of its agents, those that a fight shows later among them.
        for (const SceneObject* root : loaded->Roots())
            for (const NavMeshAgent* agent : root->GetComponentsInChildren<NavMeshAgent>(true))
                if (agent->Enabled()) _impl->wanted.push_back(_impl->CellsOf(agent->Radius()));
    }
    return Bake(input);
}

bool Navigation::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
    const float d = std::max(maxDistance, 0.0f);
    Vector3 found{0};
    // The box reaches farther than the distance at its corners: with d = 1, a point off by (0.8,
    // 0, 0.8) lies inside the box but 1.13 away, and is turned down. A negative distance counts as
    // 0.
    if (_impl->Nearest(_impl->Base(), point, {d, d, d}, found) == 0 || glm::distance(found, point) > d) return false;
    onMesh = found;
    return true;
}

}  // namespace engine
