#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/AssetReference.h"
#include "game/core/attributes/AttributableAsset.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// One scene of a list to load: the scene, how it is loaded, whether it becomes the active scene, and whether it
// stays loaded when its list is unloaded.
class LoadingParameters {
public:
    static void Describe(engine::Fields<LoadingParameters>& fields);

    const engine::AssetReference& AssetReference() const { return _assetReference; }
    engine::SceneLoadMode LoadSceneMode() const { return _loadSceneMode; }
    bool IsActive() const { return _isActive; }
    bool IsUnloadable() const { return _isUnloadable; }

private:
    engine::AssetReference _assetReference;
    engine::SceneLoadMode _loadSceneMode = engine::SceneLoadMode::Single;
    bool _isActive = false;
    bool _isUnloadable = false;
};

// An ordered list of scenes to load together.
class LoadingData : public AttributableAssetData {
public:
    static void Describe(engine::Fields<LoadingData>& fields);

    const std::vector<LoadingParameters>& Parameters() const { return _loadingParameters; }

private:
    std::vector<LoadingParameters> _loadingParameters;
};

// One level: its name (read by no rule of the game) and the scenes that make it up.
class LevelData : public AttributableAssetData {
public:
    static void Describe(engine::Fields<LevelData>& fields);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<LoadingData>& GetLoadingData() const { return _loadingData; }

    // For levels made in code.
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    std::shared_ptr<LoadingData> _loadingData;
};

}  // namespace game
