// What a template wires inside itself (a carrier's riders as its partners, points, colliders) stays wired where a
// scene or another template places it: an override replaces a list whole, so a placement that overrides a list of
// references must name again, at their place in its own file, every object that the template's list names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

const std::filesystem::path& Content() {
    static const std::filesystem::path folder = std::getenv("IRONSTRIDE_CONTENT");
    return folder;
}

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Json::parse(text, nullptr, true, true);
}

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

std::string NameOf(const Json& entry, const std::string& fallback) {
    return entry.contains("name") ? entry["name"].get<std::string>() : fallback;
}

// The last part of a template's name: the name of its root where the placing entry gives none.
std::string LastPart(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// The entry at an object path below a template's root (the root for the empty path), or null. Objects that a
// template places itself count, under their placed names.
const Json* Find(const Json& root, const std::string& path) {
    if (path.empty()) return &root;
    const std::string head = path.substr(0, path.find('/'));
    const std::string rest = path.size() > head.size() ? path.substr(head.size() + 1) : "";
    if (!root.contains("children")) return nullptr;
    for (const Json& child : root["children"]) {
        const std::string fallback = child.contains("template") ? LastPart(child["template"]) : "Object";
        if (NameOf(child, fallback) == head) return Find(child, rest);
    }
    return nullptr;
}

// A reference "Path:Class" or "Path" to an object of the same file, split; nothing for a text that names no object
// there (a catalogue name, say).
std::optional<std::string> ObjectPath(const Json& root, const std::string& reference) {
    const std::string path = reference.substr(0, reference.find(':'));
    if (!Find(root, path)) return std::nullopt;
    return path;
}

struct Dropped {
    std::string where;
    std::string missing;
};

// Walks every entry of a file; `path` is the entry's object path in that file (empty for a template's root).
void Check(const Json& entry, const std::string& path, std::vector<Dropped>& dropped, int& lists) {
    if (entry.contains("template") && entry.contains("overrides")) {
        const Json placed = Read(Content() / (entry["template"].get<std::string>() + ".template.json"));
        for (const auto& [key, fields] : entry["overrides"].items()) {
            const auto colon = key.find(':');
            if (colon == std::string::npos) continue;
            const Json* object = Find(placed, key.substr(0, colon));
            if (!object || !object->contains("components")) continue;
            const std::string type = key.substr(colon + 1);
            for (const Json& component : (*object)["components"]) {
                if (component.value("$type", "") != type) continue;
                for (const auto& [field, given] : fields.items()) {
                    if (!given.is_array() || !component.contains(field) || !component[field].is_array()) continue;
                    std::set<std::string> overridden;
                    for (const Json& value : given)
                        if (value.is_string()) overridden.insert(value.get<std::string>());
                    for (const Json& wired : component[field]) {
                        if (!wired.is_string()) continue;
                        const std::string reference = wired;
                        if (!ObjectPath(placed, reference)) continue;
                        ++lists;
                        // The template's path resolves within the instance; the override's in the placing file.
                        const std::string at = reference.front() == ':' ? path + reference : Join(path, reference);
                        if (!overridden.contains(at)) dropped.push_back({path + " " + key + "." + field, at});
                    }
                }
                break;
            }
        }
    }
    if (!entry.contains("children")) return;
    for (const Json& child : entry["children"]) {
        const std::string fallback = child.contains("template") ? LastPart(child["template"]) : "Object";
        Check(child, Join(path, NameOf(child, fallback)), dropped, lists);
    }
}

TEST(ShippedPlacements, EveryOverriddenListStillNamesWhatItsTemplateWires) {
    std::vector<std::pair<std::string, Dropped>> dropped;
    int files = 0;
    int lists = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Content())) {
        const std::string name = file.path().filename().string();
        const bool scene = name.ends_with(".scene.json");
        if (!file.is_regular_file() || !(scene || name.ends_with(".template.json"))) continue;
        ++files;
        std::vector<Dropped> found;
        const Json document = Read(file.path());
        if (scene) {
            for (const Json& root : document["objects"]) {
                const std::string fallback = root.contains("template") ? LastPart(root["template"]) : "Object";
                Check(root, NameOf(root, fallback), found, lists);
            }
        } else {
            Check(document, "", found, lists);
        }
        for (Dropped& d : found)
            dropped.emplace_back(std::filesystem::relative(file.path(), Content()).string(), std::move(d));
    }
    for (const auto& [file, d] : dropped) ADD_FAILURE() << file << ": " << d.where << " no longer names " << d.missing;
    EXPECT_GT(files, 20);
    // The carriers' partner lists, at least, are such overrides.
    EXPECT_GE(lists, 12);
}

}  // namespace
