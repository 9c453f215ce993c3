#pragma once

#include <string>

#include "engine/content/Codecs.h"
#include "game/core/attributes/AttributeDictionary.h"

namespace engine {

// A container's attribute dictionary.
//
// Saved records: a list of {"Key": tag, "Value": attribute list} pairs in dictionary order, written through the
// record's own rules, so that with type names the tags and attributes carry "$type" and the lists are wrapped:
//     {"$type": "List[Pair[...ITag,List[...IAttribute]]]", "$values": [
//         {"Key": {"$type": "Implementations.Fundamentals.StaticsTag, GameLogic"},
//          "Value": {"$type": "List[...IAttribute]", "$values": [{"$type": "...IdAttribute, GameLogic", ...}]}}]}
// Authored content: an object from tag class name to attribute list, in order:
//     {"StaticsTag": [{"$type": "IdAttribute", "_value": "Money"}], "DynamicsTag": [...]}
// Reading makes a new dictionary and replaces the field's whole value. A tag class named twice, and a missing tag
// or attribute, are errors.
template <>
class FieldCodec<game::AttributeDictionary> final : public ValueCodec<game::AttributeDictionary> {
public:
    static std::string TypeName(const ClassRegistry& registry);
    void ReadValue(const Json& json, game::AttributeDictionary& value, ReadContext& context) const override;
    void WriteValue(Json& json, const game::AttributeDictionary& value, WriteContext& context) const override;

private:
    static void ReadSaved(const Json& json, game::AttributeDictionary& result, ReadContext& context);
    static void ReadAuthored(const Json& json, game::AttributeDictionary& result, ReadContext& context);
    static void ReadList(const Json& json, game::AttributeList& list, ReadContext& context);
    static void Add(game::AttributeDictionary& result, std::shared_ptr<game::ITag> tag, game::AttributeList list,
                    ReadContext& context);
};

}  // namespace engine
