/*
 * Turns named files in the content folder into data assets, object instances and scenes. JSON
 * comes in through Document(), which checks the name, parses the file once and keeps the result;
 * TemplateDocument() hands templates out from the same store. The methods ending in Now do the
 * work in one call, and the pending ones wait a frame or two and then call them. Assets are shared
 * through a map, while instances and scenes are built anew on each call, with waking held back
 * until the build is done.
 */
#include "engine/content/AssetCatalogue.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Files.h"
#include "engine/base/Type.h"
#include "engine/content/AssetFileLoaders.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ContentError.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr std::string_view AssetExtension = ".asset.json";
constexpr std::string_view TemplateExtension = ".template.json";
constexpr std::string_view SceneExtension = ".scene.json";

// Objects that become active inside wait to wake until it ends.
class DeferWakes {
public:
    explicit DeferWakes(World& world) : _world(world) { _world.BeginDeferredWake(); }
    DeferWakes(const DeferWakes&) = delete;
    DeferWakes& operator=(const DeferWakes&) = delete;
    ~DeferWakes() { _world.EndDeferredWake(); }

private:
    World& _world;
};
}  // namespace

struct AssetCatalogue::Impl {
    // Parsed files by their name under the folder; node-based, so entries stay put while others are added.
    std::unordered_map<std::string, Json> documents;
    // Finished assets by catalogue name; an entry goes in only once its fields are read or its
    // file loader has returned.
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets;
    // Names whose loading has begun and not ended, which shows both cycles and depth.
    std::unordered_set<std::string> loadingAssets;
};

AssetCatalogue::AssetCatalogue(World& world, std::filesystem::path folder)
    : _world(world), _folder(std::move(folder)), _impl(std::make_unique<Impl>()), _builder(world, *this, this) {
    if (!_world.FindService<AssetCatalogue>()) _world.SetService(this);
}

AssetCatalogue::~AssetCatalogue() {
    // A later catalogue of the same world did not become its service, so it must not clear the
    // first one's entry.
    if (_world.FindService<AssetCatalogue>() == this) _world.SetService<AssetCatalogue>(nullptr);
}

AssetCatalogue* AssetCatalogue::Of(const World& world) { return world.FindService<AssetCatalogue>(); }

bool AssetCatalogue::IsParsed(std::string_view name, std::string_view extension) const {
    return _impl->documents.contains(std::string(name) + std::string(extension));
}

// Sets `file` before anything can throw, and callers use it to name the file in their own errors.
// The returned reference stays valid while further files are parsed, which matters when reading
// one asset loads another.
const Json& AssetCatalogue::Document(std::string_view name, std::string_view extension, std::string& file) {
    file = std::string(name) + std::string(extension);
    if (std::string problem = CatalogueNameProblem(name); !problem.empty())
        throw ContentError(file, "", "not a catalogue name: " + problem);
    if (auto it = _impl->documents.find(file); it != _impl->documents.end()) return it->second;
    const std::optional<std::string> text = Files::ReadAll(_folder / file);
    if (!text) throw ContentError(file, "", "no such file in the content folder, or it cannot be read");
    Json document;
    // Parsed into a local first, so a broken file is not kept and a later call reads it again.
    JsonAccess::Parse(*text, file, true, document);
    ++_filesParsed;
    return _impl->documents.emplace(file, std::move(document)).first->second;
}

const Json& AssetCatalogue::TemplateDocument(std::string_view name, std::string& file) {
    return Document(name, TemplateExtension, file);
}

std::shared_ptr<DataAsset> AssetCatalogue::LoadAssetNow(std::string_view name) {
    const std::string key(name);
    if (auto it = _impl->assets.find(key); it != _impl->assets.end()) return it->second;
    // Files of other kinds are tried first, but LoadOtherFile() steps back when an .asset.json
    // file exists, so the JSON file still wins.
    if (std::shared_ptr<DataAsset> asset = LoadOtherFile(key)) return asset;
    std::string file;
    const Json& document = Document(name, AssetExtension, file);
    // If A refers to B and B back to A, the set holds A and B when A is asked for again, and this
    // throws instead of recursing without end.
    if (_impl->loadingAssets.contains(key))
        throw ContentError(file, "", "the asset refers to itself through the assets it refers to");
    // With 32 loads open, a 33rd is refused.
    if (_impl->loadingAssets.size() >= MaxAssetNesting)
        throw ContentError(file, "", "assets refer to assets deeper than " + std::to_string(MaxAssetNesting));
    _impl->loadingAssets.insert(key);
    // Takes the name out on every way out, exceptions included; otherwise a failed asset would
    // look like a cycle on the next try.
    struct Done {
        std::unordered_set<std::string>& loading;
        const std::string& key;
        ~Done() { loading.erase(key); }
    } done{_impl->loadingAssets, key};

    ReadContext context(_world.Registry(), {}, file);
    context.SetAssets(this);
    const TypeInfo* base = _world.Registry().Find<DataAsset>();
    if (!base) throw ContentError(file, "", "the data asset class is not registered (see RegisterContentClasses)");
    std::shared_ptr<DataAsset> asset;
    try {
        const TypeInfo& type = context.ReadClass(document, *base, nullptr);
        asset = type.Create<DataAsset>();
        // The cast to void* gives the address of the whole object, which can differ from that of
        // its DataAsset part.
        context.ReadFields(document, type, dynamic_cast<void*>(asset.get()));
    } catch (const ContentError&) {
        // It already names a file and a place, perhaps those of a nested asset, so it passes on
        // unwrapped.
        throw;
    } catch (const std::exception& e) {
        throw ContentError(file, "", e.what());
    }
    asset->SetCatalogueName(key);
    _impl->assets.emplace(key, asset);
    return asset;
}

std::shared_ptr<DataAsset> AssetCatalogue::LoadOtherFile(const std::string& name) {
    const std::string assetFile = name + std::string(AssetExtension);
    // A bad name gives null here so that Document() reports it with its reason.
    if (!CatalogueNameProblem(name).empty() || _impl->documents.contains(assetFile) ||
        Files::Exists(_folder / assetFile))
        return nullptr;
    for (const auto& [extension, load] : _world.Registry().Extension<AssetFileLoaders>().All()) {
        const std::string file = name + extension;
        if (!Files::Exists(_folder / file)) continue;
        std::shared_ptr<DataAsset> asset;
        try {
            asset = load(_folder / file);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(file, "", e.what());
        }
        if (!asset) throw ContentError(file, "", "the file made no asset");
        asset->SetCatalogueName(name);
        _impl->assets.emplace(name, asset);
        return asset;
    }
    return nullptr;
}

bool AssetCatalogue::IsLoaded(std::string_view name) const { return _impl->assets.contains(std::string(name)); }

// The parsed JSON stays, so loading an .asset.json name again builds a new object without reading
// the file.
void AssetCatalogue::ReleaseAsset(std::string_view name) { _impl->assets.erase(std::string(name)); }

Pending<std::shared_ptr<DataAsset>> AssetCatalogue::LoadAsset(std::string name) {
    auto progress = std::make_shared<float>(0.0f);
    // Shared ownership keeps the progress value alive for whichever of the flow and the Pending
    // lasts longer.
    return {LoadAssetFlow(std::move(name), progress), progress};
}

Task<std::shared_ptr<DataAsset>> AssetCatalogue::LoadAssetFlow(std::string name, std::shared_ptr<float> progress) {
    if (IsParsed(name, AssetExtension)) *progress = 0.5f;
    co_await NextFrame();
    std::shared_ptr<DataAsset> asset = LoadAssetNow(name);
    *progress = 1.0f;
    co_return asset;
}

SceneObject& AssetCatalogue::InstantiateNow(std::string_view name, Transform* parent) {
    // Ends as the function returns, so nothing wakes while the template is half built.
    DeferWakes defer(_world);
    return _builder.BuildTemplate(name, parent, nullptr);
}

SceneObject& AssetCatalogue::InstantiateCopy(const SceneObject& original, Transform* parent) {
    DeferWakes defer(_world);
    return _builder.BuildCopy(original, parent);
}

Pending<Ref<SceneObject>> AssetCatalogue::Instantiate(std::string name, Transform* parent) {
    auto progress = std::make_shared<float>(0.0f);
    // The flag is needed because a null reference alone could mean either that no parent was asked
    // for or that it was destroyed.
    return {InstantiateFlow(std::move(name), Ref<Transform>(parent), parent != nullptr, progress), progress};
}

Task<Ref<SceneObject>> AssetCatalogue::InstantiateFlow(std::string name, Ref<Transform> parent, bool parented,
                                                       std::shared_ptr<float> progress) {
    const bool parsed = IsParsed(name, TemplateExtension);
    if (parsed) *progress = 0.5f;
    co_await NextFrame();
    if (!parsed) {
        std::string file;
        // Called for what it caches: the file is parsed in this frame and the object built in a
        // later one.
        TemplateDocument(name, file);
        *progress = 0.5f;
        co_await NextFrame();
    }
    // The parent went away while this waited: nothing is made, and the caller's wait ends quietly.
    if (parented && !parent) throw FlowCancelled();
    SceneObject& made = InstantiateNow(name, parent.Get());
    *progress = 1.0f;
    co_return Ref<SceneObject>(made);
}

void AssetCatalogue::ReleaseInstance(SceneObject& instance) {
    if (instance.IsAlive()) _world.Destroy(instance);
}

Scene& AssetCatalogue::LoadSceneNow(std::string_view name, SceneLoadMode mode) {
    std::string file;
    // Parsed before anything changes: a broken file leaves the loaded scenes as they are.
    const Json& document = Document(name, SceneExtension, file);
    // Held to the end of the function, so the new scene's objects wake only after the other scenes
    // are unloaded in Single mode and the scene-built hook has run.
    DeferWakes defer(_world);
    Scene& scene = _world.CreateScene(std::string(name));
    try {
        _builder.BuildScene(document, file, scene);
    } catch (...) {
        // The other scenes have not been touched yet, since they go only after a full build; the
        // half-built one is taken away and the error passed on.
        _world.UnloadScene(scene);
        throw;
    }
    if (mode == SceneLoadMode::Single) {
        for (Scene* other : _world.Scenes())
            if (other != &scene) _world.UnloadScene(*other);
        _world.SetActiveScene(scene);
    }
    _world.RaiseSceneBuilt(scene);
    return scene;
}

Pending<Ref<Scene>> AssetCatalogue::LoadScene(std::string name, SceneLoadMode mode) {
    auto progress = std::make_shared<float>(0.0f);
    return {LoadSceneFlow(std::move(name), mode, progress), progress};
}

Task<Ref<Scene>> AssetCatalogue::LoadSceneFlow(std::string name, SceneLoadMode mode, std::shared_ptr<float> progress) {
    const bool parsed = IsParsed(name, SceneExtension);
    if (parsed) *progress = 0.5f;
    co_await NextFrame();
    if (!parsed) {
        std::string file;
        Document(name, SceneExtension, file);
        *progress = 0.5f;
        co_await NextFrame();
    }
    // Finds the document already parsed, so this frame pays only for building.
    Scene& scene = LoadSceneNow(name, mode);
    *progress = 1.0f;
    co_return Ref<Scene>(scene);
}

Task<> AssetCatalogue::UnloadScene(Scene& scene) {
    _world.UnloadScene(scene);
    return Task<>::Completed();
}

}  // namespace engine
