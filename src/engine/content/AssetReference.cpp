/*
 * Checks catalogue names and moves asset references between JSON and memory. Reading a reference
 * and opening a content file share the rules of CatalogueNameProblem(). An empty name stands for
 * no reference and is written as null.
 */
#include "engine/content/AssetReference.h"

#include <nlohmann/json.hpp>

namespace engine {

// Returns an empty string for a good name, else the text for the error message.
std::string CatalogueNameProblem(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name.size() > 200) return "a name longer than 200 characters";
    std::string_view rest = name;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // Refusing ".." and empty parts keeps a name from stepping up out of the folder or
        // starting at the root: "/a" and "a//b" fail, "Units/Soldier" passes.
        if (part.empty() || part == "." || part == "..")
            return "\"" + std::string(name) + "\" has an empty, \".\" or \"..\" part";
        for (char c : part) {
            const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                              c == '_' || c == '-' || c == '.';
            if (!fits) return "\"" + std::string(name) + "\" has a character that names may not hold";
        }
        // Without a further slash, `part` was the whole rest, so every part has passed.
        if (slash == std::string_view::npos) return {};
        rest = rest.substr(slash + 1);
    }
}

void FieldCodec<AssetReference>::ReadValue(const Json& json, AssetReference& value, ReadContext& context) const {
    if (json.is_null()) {
        value.name.clear();
        return;
    }
    if (!json.is_string()) context.FailExpected("a catalogue name", json);
    const std::string& name = json.get_ref<const std::string&>();
    if (std::string problem = CatalogueNameProblem(name); !problem.empty())
        context.Fail("not a catalogue name: " + problem);
    value.name = name;
}

void FieldCodec<AssetReference>::WriteValue(Json& json, const AssetReference& value, WriteContext&) const {
    if (value.name.empty())
        json = nullptr;
    else
        json = value.name;
}

}  // namespace engine
