#include "game/progression/levels/LoadingManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/LevelScreens.h"

namespace game {

namespace {

constexpr int LoadingScreenLayer = 10;

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

// Awaits a scene load so that its failure reaches a waiter (it is read and logged by name where it was asked for)
// rather than being logged as an error that nobody saw.
engine::Task<> Observe(engine::Task<engine::Ref<engine::Scene>> load) { co_await load.Settled(); }

}  // namespace

void LoadingConfig::Describe(engine::Fields<LoadingConfig>& fields) {
    fields.Field("_basicsLoadingData", &LoadingConfig::_basicsLoadingData);
    fields.Field("_initialLoadingData", &LoadingConfig::_initialLoadingData);
}

void LoadingManager::Describe(engine::Fields<LoadingManager>& fields) {
    fields.Inject(&LoadingManager::Construct, {"loadingConfig"});
}

void LoadingManager::Construct(std::shared_ptr<LoadingConfig> loadingConfig, UiManager& uiManager,
                               LevelsManager& levelsManager, engine::AssetCatalogue& catalogue) {
    _loadingConfig = std::move(loadingConfig);
    _uiManager = &uiManager;
    _levelsManager = &levelsManager;
    _catalogue = &catalogue;
}

void LoadingManager::Initialize() { _startUp = StartUpFlow(); }

engine::Task<> LoadingManager::StartUpFlow() {
    if (_loadingConfig && _loadingConfig->BasicsLoadingData()) {
        const std::shared_ptr<LoadingData> basics = _loadingConfig->BasicsLoadingData();
        const std::size_t count = basics->Parameters().size();
        for (std::size_t i = 0; i < count; ++i)
            if (!co_await LoadEntry(basics->Parameters()[i], i, count, false)) co_return;
    }
    // The current level is read only now, once every initialise step has run.
    Load(_levelsManager->GetCurrentLevelData()->GetLoadingData());
}

engine::Task<> LoadingManager::Load(std::shared_ptr<LoadingData> data) {
    if (!data) return engine::Task<>::Completed();
    ++_pendingLoads;
    _lastLoad = LoadAfter(_lastLoad, std::move(data));
    return _lastLoad;
}

engine::Task<> LoadingManager::LoadAfter(engine::Task<> previous, std::shared_ptr<LoadingData> data) {
    // Its own failure was logged where it happened.
    co_await previous.Settled();
    try {
        co_await LoadFlow(std::move(data));
    } catch (...) {
        engine::Log::Error("loading a level's scenes failed: {}", ErrorText(std::current_exception()));
    }
    --_pendingLoads;
}

engine::Task<> LoadingManager::LoadFlow(std::shared_ptr<LoadingData> data) {
    if (_loadingData) co_await Unload(_loadingData);
    _loadingData = data;

    // A screen left up by a load that failed serves this one too, so that the next success takes it down.
    if (!_loadingScreen || !_loadingScreen->Container())
        _loadingScreen = co_await _uiManager->ShowUiElement<LoadingScreen>(LoadingScreenLayer);
    const std::size_t count = data->Parameters().size();
    for (std::size_t i = 0; i < count; ++i)
        if (!co_await LoadEntry(data->Parameters()[i], i, count, true)) co_return;

    co_await engine::Delay(HoldMilliseconds);
    _uiManager->HideUiElement(_loadingScreen);
}

engine::Task<> LoadingManager::Unload(std::shared_ptr<LoadingData> data) {
    if (!data) co_return;
    for (const LoadingParameters& entry : data->Parameters()) {
        if (entry.IsUnloadable()) continue;
        const std::string& name = entry.AssetReference().name;
        engine::Scene* scene = nullptr;
        if (auto found = _loadedScenes.find(name); found != _loadedScenes.end()) {
            scene = found->second.Get();
            _loadedScenes.erase(found);
        }
        if (!scene) scene = _catalogue->GetWorld().FindScene(name);
        // A scene that is gone already (a single-mode load replaced it) needs no unloading.
        if (!scene) continue;
        try {
            co_await _catalogue->UnloadScene(*scene);
        } catch (...) {
            throw std::runtime_error("the scene \"" + name +
                                     "\" could not be unloaded: " + ErrorText(std::current_exception()));
        }
    }
}

engine::Task<bool> LoadingManager::LoadEntry(LoadingParameters entry, std::size_t index, std::size_t count,
                                             bool showProgress) {
    const std::string name = entry.AssetReference().name;
    engine::Pending<engine::Ref<engine::Scene>> pending;
    try {
        pending = _catalogue->LoadScene(name, entry.LoadSceneMode());
    } catch (...) {
        engine::Log::Error("the scene \"{}\" could not be loaded: {}", name, ErrorText(std::current_exception()));
        co_return false;
    }
    Observe(pending.AsTask());
    // A failed load is done too: the wait ends with it, and never runs on forever.
    while (!pending.IsDone()) {
        if (showProgress && _loadingScreen) {
            const auto n = static_cast<float>(count);
            _loadingScreen->SetProgress(static_cast<float>(index) / n + pending.Progress() / n);
        }
        co_await engine::NextFrame{};
    }
    engine::Ref<engine::Scene> scene;
    try {
        scene = pending.Result();
    } catch (...) {
        engine::Log::Error("the scene \"{}\" could not be loaded: {}", name, ErrorText(std::current_exception()));
        co_return false;
    }
    _loadedScenes[name] = scene;
    if (entry.IsActive() && scene) _catalogue->GetWorld().SetActiveScene(*scene);
    co_return true;
}

void LoadingManagerInstaller::Describe(engine::Fields<LoadingManagerInstaller>& fields) {
    // Authored as "LoadingConfig", after the configuration it names, where the other installers use "_<field>".
    fields.Field("LoadingConfig", &LoadingManagerInstaller::_loadingConfig);
}

void LoadingManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<LoadingManager>().WithParameter("loadingConfig", _loadingConfig);
}

}  // namespace game
