#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/content/ContentError.h"
#include "engine/content/Context.h"
#include "engine/content/DataAsset.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Pending.h"
#include "engine/scene/Flow.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;
class World;

enum class SceneLoadMode {
    Single,    // unloads every other scene but the persistent one, and becomes the active scene
    Additive,  // joins the loaded scenes
};
constexpr auto EnumNames(SceneLoadMode) {
    return std::array{std::pair{SceneLoadMode::Single, "Single"}, std::pair{SceneLoadMode::Additive, "Additive"}};
}

// The authored content of one engine instance, over a content folder. Entries are named by their path under the
// folder without the extension: "Units/Soldier" is the template Units/Soldier.template.json, the scene
// Units/Soldier.scene.json or the data asset Units/Soldier.asset.json, as the operation asks. Each file is parsed
// once however often it is used; each data asset is loaded once and shared until it is released.
//
// Pending operations run over at least one frame and never wait forever: one that fails (a missing file, broken
// JSON, an unknown class, field or reference) ends with a ContentError naming the file and the place in it.
class AssetCatalogue : public engine::Object, public IAssetSource, private ITemplateSource {
public:
    // How deep data assets may refer to further assets while they load.
    static constexpr std::size_t MaxAssetNesting = 32;

    // The first catalogue made for a world is that world's catalogue (Of) until it goes.
    AssetCatalogue(World& world, std::filesystem::path folder);
    ~AssetCatalogue() override;

    // The catalogue of a world, or null.
    static AssetCatalogue* Of(const World& world);

    World& GetWorld() const { return _world; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Data assets: "<name>.asset.json", or a file of another kind that a loader of the registry's AssetFileLoaders
    // reads ("<name>.wav").
    Pending<std::shared_ptr<DataAsset>> LoadAsset(std::string name);
    std::shared_ptr<DataAsset> LoadAssetNow(std::string_view name) override;
    template <class T>
    std::shared_ptr<T> LoadAssetNowAs(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    // Drops the catalogue's hold on a loaded asset; whoever still holds it keeps it, and the next load makes a
    // new one.
    void ReleaseAsset(std::string_view name);

    // Templates. An instance is built under `parent`, placed relative to it, or at the root of the active scene; it
    // wakes as it is made, and whoever asked for it injects it. A pending instance whose parent is destroyed
    // meanwhile is never made: its task ends cancelled.
    Pending<Ref<SceneObject>> Instantiate(std::string name, Transform* parent = nullptr);
    SceneObject& InstantiateNow(std::string_view name, Transform* parent = nullptr);
    // A copy of an object that is already built (ObjectBuilder::BuildCopy), made at once like an instance.
    SceneObject& InstantiateCopy(const SceneObject& original, Transform* parent = nullptr);
    // Destroys an instance.
    void ReleaseInstance(SceneObject& instance);

    // Scenes. A loaded scene's objects are all built, inactive ones too, its references resolved and the world's
    // scene-built hook run before any of them wakes.
    Pending<Ref<Scene>> LoadScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
    Scene& LoadSceneNow(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    // Unloads now; the task is finished when returned.
    Task<> UnloadScene(Scene& scene);

    // Files parsed so far: each once, however often it is used.
    std::size_t FilesParsed() const { return _filesParsed; }

private:
    struct Impl;

    const Json& TemplateDocument(std::string_view name, std::string& file) override;
    const Json& Document(std::string_view name, std::string_view extension, std::string& file);
    bool IsParsed(std::string_view name, std::string_view extension) const;

    Task<std::shared_ptr<DataAsset>> LoadAssetFlow(std::string name, std::shared_ptr<float> progress);
    // A name without an ".asset.json" file, read through the registry's AssetFileLoaders; null when none serves it.
    std::shared_ptr<DataAsset> LoadOtherFile(const std::string& name);
    Task<Ref<SceneObject>> InstantiateFlow(std::string name, Ref<Transform> parent, bool parented,
                                           std::shared_ptr<float> progress);
    Task<Ref<Scene>> LoadSceneFlow(std::string name, SceneLoadMode mode, std::shared_ptr<float> progress);

    World& _world;
    std::filesystem::path _folder;
    std::unique_ptr<Impl> _impl;
    ObjectBuilder _builder;
    std::size_t _filesParsed = 0;
};

template <class T>
std::shared_ptr<T> AssetCatalogue::LoadAssetNowAs(std::string_view name) {
    auto asset = std::dynamic_pointer_cast<T>(LoadAssetNow(name));
    if (!asset) throw ContentError(std::string(name) + ".asset.json", "", "the asset is not of the class asked for");
    return asset;
}

}  // namespace engine
