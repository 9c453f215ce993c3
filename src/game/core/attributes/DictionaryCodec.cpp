/*
 * Converts an attribute dictionary to and from JSON in two layouts, chosen by the context's
 * Authored flag: a list of pairs for saved records, an object keyed by tag class for authored
 * content. Both readers pass their lists through ReadList and their entries through Add, so null
 * attributes and repeated tags are refused in either layout. The checks rely on Fail and
 * FailExpected not returning, because the lines after them use the pointers just tested.
 */
#include "game/core/attributes/DictionaryCodec.h"

#include <optional>
#include <utility>

#include "game/core/attributes/AttributeClass.h"

namespace engine {

using game::AttributeDictionary;
using game::AttributeList;
using game::ITag;

// ReadSaved and WriteValue both take the list's type name from here, so the name written and the
// name expected on reading cannot drift apart.
std::string FieldCodec<AttributeDictionary>::TypeName(const ClassRegistry& registry) {
    return "List[Pair[" + TypeNameFor<std::shared_ptr<ITag>>(registry) + "," + TypeNameFor<AttributeList>(registry) +
           "]]";
}

void FieldCodec<AttributeDictionary>::ReadValue(const Json& json, AttributeDictionary& value,
                                                ReadContext& context) const {
    // Entries gather in a local dictionary and replace the field at the end, so a failure halfway
    // leaves the old value untouched.
    AttributeDictionary result;
    if (context.Authored())
        ReadAuthored(json, result, context);
    else
        ReadSaved(json, result, context);
    value = std::move(result);
}

void FieldCodec<AttributeDictionary>::ReadSaved(const Json& json, AttributeDictionary& result, ReadContext& context) {
    // Declared outside the loop so that a scope placed in it by ListItems stays open while the
    // elements are read.
    std::optional<CodecContext::Scope> values;
    const Json& pairs = context.ListItems(json, TypeName(context.Registry()), values);
    for (std::size_t i = 0; i < JsonAccess::Size(pairs); ++i) {
        auto at = context.Enter(i);
        const Json& pair = JsonAccess::Element(pairs, i);
        if (!JsonAccess::IsObject(pair)) context.FailExpected("a {\"Key\", \"Value\"} pair", pair);
        const Json* key = JsonAccess::Member(pair, "Key");
        const Json* list = JsonAccess::Member(pair, "Value");
        // The size test refuses extra members: {"Key", "Value", "Note"} has both required ones but
        // a size of 3, and fails.
        if (!key || !list || JsonAccess::Size(pair) != 2)
            context.Fail("expected a pair with exactly the members \"Key\" and \"Value\"");
        std::shared_ptr<ITag> tag;
        {
            // This scope closes before "Value" is entered, which keeps the two as siblings in the
            // context's position.
            auto inKey = context.Enter("Key");
            CodecFor<std::shared_ptr<ITag>>().Read(*key, &tag, context);
            if (!tag) context.FailExpected("a tag", *key);
        }
        AttributeList attributes;
        {
            auto inValue = context.Enter("Value");
            ReadList(*list, attributes, context);
        }
        Add(result, std::move(tag), std::move(attributes), context);
    }
}

void FieldCodec<AttributeDictionary>::ReadAuthored(const Json& json, AttributeDictionary& result,
                                                   ReadContext& context) {
    if (!JsonAccess::IsObject(json)) context.FailExpected("an object from tag class to attribute list", json);
    const TypeInfo& tagBase = context.ClassFor(typeid(ITag), "the tag interface");
    for (std::size_t i = 0; i < JsonAccess::Size(json); ++i) {
        const std::string& name = JsonAccess::Key(json, i);
        auto at = context.Enter(name);
        const TypeInfo* type = context.Registry().FindByName(name);
        if (!type || !type->IsA(tagBase) || type->IsAbstract()) context.Fail("\"" + name + "\" is not a tag class");
        AttributeList attributes;
        ReadList(JsonAccess::Value(json, i), attributes, context);
        Add(result, type->Create<ITag>(), std::move(attributes), context);
    }
}

void FieldCodec<AttributeDictionary>::ReadList(const Json& json, AttributeList& list, ReadContext& context) {
    CodecFor<AttributeList>().Read(json, &list, context);
    // Indexes count from 0, so a null in second place is reported as attribute 1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) context.Fail("attribute " + std::to_string(i) + " is missing (null)");
}

void FieldCodec<AttributeDictionary>::Add(AttributeDictionary& result, std::shared_ptr<ITag> tag, AttributeList list,
                                          ReadContext& context) {
    // Dereferences the tag, so callers must pass a non-null one: ReadSaved checks for null, and
    // ReadAuthored creates it from a concrete class.
    if (result.Contains(*tag)) {
        const TypeInfo* type = context.Registry().Find(game::ClassOf(*tag));
        context.Fail("the tag " + (type ? type->Name() : std::string("class")) + " is listed twice");
    }
    result.Add(std::move(tag)) = std::move(list);
}

void FieldCodec<AttributeDictionary>::WriteValue(Json& json, const AttributeDictionary& value,
                                                 WriteContext& context) const {
    if (context.Authored()) {
        // Set before the loop, so an empty dictionary still becomes an empty object.
        JsonAccess::SetEmptyObject(json);
        for (const auto& entry : value) {
            const TypeInfo* type = context.Registry().Find(game::ClassOf(*entry.key));
            // The registered name is the JSON key here, so an unregistered tag cannot be written;
            // the message falls back on the type's implementation-defined name.
            if (!type) context.Fail("tag class not registered: " + std::string(game::ClassOf(*entry.key).name()));
            auto at = context.Enter(type->Name());
            CodecFor<AttributeList>().Write(JsonAccess::Add(json, type->Name()), &entry.value, context);
        }
        return;
    }
    Json& pairs = context.BeginList(json, TypeName(context.Registry()));
    std::size_t i = 0;
    for (const auto& entry : value) {
        auto at = context.Enter(i++);
        Json& pair = JsonAccess::Append(pairs);
        JsonAccess::SetEmptyObject(pair);
        {
            auto inKey = context.Enter("Key");
            CodecFor<std::shared_ptr<ITag>>().Write(JsonAccess::Add(pair, "Key"), &entry.key, context);
        }
        auto inValue = context.Enter("Value");
        CodecFor<AttributeList>().Write(JsonAccess::Add(pair, "Value"), &entry.value, context);
    }
}

}  // namespace engine
