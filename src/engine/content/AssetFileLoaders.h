#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DataAsset;

// Data assets read from files of another kind than "<name>.asset.json" (a WAV sound): a module adds a loader for
// the file extension, and the catalogue uses it for a name that has no ".asset.json" file. One table per class
// registry (ClassRegistry::Extension<AssetFileLoaders>()); the first loader whose file exists serves the name.
class AssetFileLoaders {
public:
    // Makes the asset of a file, or throws (the catalogue reports it as a ContentError naming the file).
    using Loader = std::function<std::shared_ptr<DataAsset>(const std::filesystem::path& file)>;

    // A second loader for one extension replaces the first.
    void Add(std::string extension, Loader loader) {
        for (auto& [known, existing] : _loaders)
            if (known == extension) {
                existing = std::move(loader);
                return;
            }
        _loaders.emplace_back(std::move(extension), std::move(loader));
    }
    const std::vector<std::pair<std::string, Loader>>& All() const { return _loaders; }

private:
    std::vector<std::pair<std::string, Loader>> _loaders;
};

}  // namespace engine
