#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/content/DataAsset.h"
#include "engine/injection/Container.h"
#include "engine/scene/Flow.h"
#include "game/progression/levels/LevelData.h"

namespace engine {
class AssetCatalogue;
class Scene;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class LevelsManager;
class LoadingScreen;
class UiManager;

// The scenes that stay loaded under every level, and a second list that nothing reads yet.
class LoadingConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<LoadingConfig>& fields);

    const std::shared_ptr<LoadingData>& BasicsLoadingData() const { return _basicsLoadingData; }
    const std::shared_ptr<LoadingData>& InitialLoadingData() const { return _initialLoadingData; }

    // For configurations made in code.
    void SetBasicsLoadingData(std::shared_ptr<LoadingData> data) { _basicsLoadingData = std::move(data); }

private:
    std::shared_ptr<LoadingData> _basicsLoadingData;
    std::shared_ptr<LoadingData> _initialLoadingData;
};

// Brings a level's scenes in and out. At start it loads the always-present scenes in order (no loading screen),
// then the current level's scenes behind the loading screen. Later loads first unload the scenes of the load before.
//
// Loads run one at a time: a load asked for while another runs starts when that one has finished, so the lists
// never interleave. A scene that cannot be loaded or unloaded is logged as an error naming it and ends that load;
// the loading screen then stays up (the game cannot go on without its level), and the next load still runs.
//
// An engine object, so that its loads end with it when the root scope goes.
class LoadingManager : public engine::Object, public engine::IInitializable {
public:
    // The fraction of the fill that one scene of n covers is 1/n; the screen stays this long after the last one.
    static constexpr double HoldMilliseconds = 500;

    static void Describe(engine::Fields<LoadingManager>& fields);

    // Starts the start-up sequence and returns at once.
    void Initialize() override;

    // Unloads the previous level's scenes and loads these behind the loading screen; nothing for null. Callers
    // need not wait for it.
    engine::Task<> Load(std::shared_ptr<LoadingData> data);
    // Unloads the scenes of the list, except those that stay loaded (_isUnloadable).
    engine::Task<> Unload(std::shared_ptr<LoadingData> data);

    // The list most recently loaded (or being loaded), or null.
    const std::shared_ptr<LoadingData>& CurrentLoadingData() const { return _loadingData; }
    const engine::Ref<LoadingScreen>& GetLoadingScreen() const { return _loadingScreen; }
    // Whether a load is running or waiting to run.
    bool IsLoading() const { return _pendingLoads > 0; }
    // The start-up sequence; for tests that wait for it.
    const engine::Task<>& StartUp() const { return _startUp; }

private:
    void Construct(std::shared_ptr<LoadingConfig> loadingConfig, UiManager& uiManager, LevelsManager& levelsManager,
                   engine::AssetCatalogue& catalogue);

    engine::Task<> StartUpFlow();
    engine::Task<> LoadAfter(engine::Task<> previous, std::shared_ptr<LoadingData> data);
    engine::Task<> LoadFlow(std::shared_ptr<LoadingData> data);
    // Loads one entry, writing the fill (index + progress) / count while it loads when a screen is given; yields
    // false, after logging it, when the scene could not be loaded.
    engine::Task<bool> LoadEntry(LoadingParameters entry, std::size_t index, std::size_t count, bool showProgress);

    std::shared_ptr<LoadingConfig> _loadingConfig;
    UiManager* _uiManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    engine::AssetCatalogue* _catalogue = nullptr;
    std::shared_ptr<LoadingData> _loadingData;
    engine::Ref<LoadingScreen> _loadingScreen;
    // The scene loaded for each catalogue name, so that unloading finds it again.
    std::unordered_map<std::string, engine::Ref<engine::Scene>> _loadedScenes;
    engine::Task<> _startUp;
    engine::Task<> _lastLoad;
    int _pendingLoads = 0;
};

// Registers LoadingManager as an entry point with its configuration as "loadingConfig". It reads the current level,
// so it comes after the levels store's installer.
class LoadingManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<LoadingManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<LoadingConfig> _loadingConfig;
};

}  // namespace game
