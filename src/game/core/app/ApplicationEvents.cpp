/*
 * Turns the engine's quit and pause callbacks into events that a manager outside the scene can
 * handle. The provider raises them, and the manager subscribes in Construct and unsubscribes in
 * Dispose.
 */
#include "game/core/app/ApplicationEvents.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace game {

void ApplicationEventsProvider::OnWake() { GetWorld().KeepAcrossLoads(Object()); }

void ApplicationEventsProvider::OnApplicationQuit() {
    engine::Log::Info("Application quit");
    _onQuitApplication.Raise();
}

// The flag is dropped, so listeners get the same event whichever value it has.
void ApplicationEventsProvider::OnApplicationPause(bool) { _onPauseApplication.Raise(); }

void ApplicationEventsManager::Describe(engine::Fields<ApplicationEventsManager>& fields) {
    fields.Inject(&ApplicationEventsManager::Construct, {"applicationEventsProvider"});
}

void ApplicationEventsManager::Construct(engine::Ref<ApplicationEventsProvider> applicationEventsProvider) {
    _applicationEventsProvider = std::move(applicationEventsProvider);
    // Without a provider the manager stays idle, and Dispose has nothing to undo.
    if (!_applicationEventsProvider) return;
    _applicationEventsProvider->OnQuitApplication().Subscribe(this, &ApplicationEventsManager::HandleQuit);
    _applicationEventsProvider->OnPauseApplication().Subscribe(this, &ApplicationEventsManager::HandlePause);
}

void ApplicationEventsManager::Dispose() {
    // Tested again because the provider is a scene object and may be gone before the manager.
    if (!_applicationEventsProvider) return;
    _applicationEventsProvider->OnQuitApplication().Unsubscribe(this, &ApplicationEventsManager::HandleQuit);
    _applicationEventsProvider->OnPauseApplication().Unsubscribe(this, &ApplicationEventsManager::HandlePause);
}

}  // namespace game
