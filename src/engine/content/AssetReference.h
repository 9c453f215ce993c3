#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codecs.h"

namespace engine {

// A catalogue entry by name (a template, a scene or a data asset), kept as text until it is used. Names are paths
// under content/ without the extension: "Units/Soldier".
struct AssetReference {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    // The identifier of the entry, the key that pools use: the name itself.
    const std::string& Guid() const { return name; }
    bool operator==(const AssetReference&) const = default;
};

// Why `name` cannot be a catalogue name, or empty when it can: names are '/'-separated parts of letters, digits,
// spaces, '_', '-' and '.', none of them empty, "." or "..".
std::string CatalogueNameProblem(std::string_view name);

template <>
class FieldCodec<AssetReference> final : public ValueCodec<AssetReference> {
public:
    static std::string TypeName(const ClassRegistry&) { return "AssetReference"; }
    void ReadValue(const Json& json, AssetReference& value, ReadContext& context) const override;
    void WriteValue(Json& json, const AssetReference& value, WriteContext& context) const override;
};

}  // namespace engine
