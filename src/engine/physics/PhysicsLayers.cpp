/*
 * Resolves a copy of the layer table first, so an exception from Resolve leaves `_layers` and the
 * physics unchanged.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

void PhysicsLayers::OnWake() {
    LayerTable table = _layers;
    table.Resolve();
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->SetLayers(table);
    _layers = table;
}

}  // namespace engine
