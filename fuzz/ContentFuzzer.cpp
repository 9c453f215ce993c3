// Authored content as the catalogue reads it: the input as a scene, a template and a data asset beside the shipped
// content, which it may refer to. Whatever the text, each load gives its object or a ContentError.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineClasses.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/cameras/CameraRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentError.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProgramSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiSystem.h"
#include "game/Registration.h"

namespace {

namespace fs = std::filesystem;

// The shipped content folder: IRONSTRIDE_CONTENT, else the one this was built from.
fs::path ShippedContent() {
    const char* set = std::getenv("IRONSTRIDE_CONTENT");
    return set ? fs::path(set) : fs::path(IRONSTRIDE_SOURCE_CONTENT);
}

// A folder that shows the shipped content's entries through links, with the input's files beside them.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("ironstride-fuzz-content-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
        for (const auto& entry : fs::directory_iterator(ShippedContent()))
            fs::create_symlink(fs::absolute(entry.path()), path / entry.path().filename());
    }
    ~Folder() { fs::remove_all(path); }
    void Write(const std::string& file, std::string_view text) const {
        std::ofstream(path / file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    }
};

// The engine's systems as the program makes them, without a window and with the sound on the loopback device.
struct Game {
    Folder folder;
    engine::ClassRegistry registry;
    engine::World world{registry, 1};
    engine::ProgramSettings settings{.savesFolder = folder.path / "saves"};
    engine::PhysicsWorld physics{world};
    engine::Tweens tweens{world};
    engine::Navigation navigation{world};
    engine::AnimationSystem animation{world};
    engine::CameraRig cameraRig{world};
    engine::InputSystem input{world};
    engine::AudioSystem audio{world, engine::AudioOptions{.output = engine::AudioOptions::Output::Loopback}};
    engine::ui::UiSystem ui{world, engine::ui::UiSettings{.contentFolder = folder.path}};
    Game() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        world.GetScreen().width = 1280;
        world.GetScreen().height = 720;
        world.SetService(&settings);
        engine::RegisterEngineClasses(registry);
        game::RegisterClasses(registry);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game.folder.Write("Fuzz.scene.json", text);
    game.folder.Write("Fuzz.template.json", text);
    game.folder.Write("Fuzz.asset.json", text);
    {
        // A catalogue of its own, so that nothing parsed for an earlier input is kept.
        engine::AssetCatalogue catalogue(game.world, game.folder.path);
        try {
            engine::Scene& scene = catalogue.LoadSceneNow("Fuzz", engine::SceneLoadMode::Additive);
            game.world.Frame(1.0f / 60.0f);
            catalogue.UnloadScene(scene);
        } catch (const engine::ContentError&) {
        }
        try {
            engine::SceneObject& instance = catalogue.InstantiateNow("Fuzz");
            game.world.Frame(1.0f / 60.0f);
            catalogue.ReleaseInstance(instance);
        } catch (const engine::ContentError&) {
        }
        try {
            catalogue.LoadAssetNow("Fuzz");
            catalogue.ReleaseAsset("Fuzz");
        } catch (const engine::ContentError&) {
        }
        game.world.Frame(1.0f / 60.0f);
    }
    // Whatever the input left in the scenes is cleared before the next one.
    for (engine::Scene* scene : game.world.Scenes()) game.world.UnloadScene(*scene);
    for (engine::SceneObject* root : game.world.PersistentScene().Roots()) game.world.Destroy(*root);
    game.world.Frame(1.0f / 60.0f);
    return 0;
}
