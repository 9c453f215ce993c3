/*
 * Carries the shared state of reading and writing content: a stack of path segments, the format
 * and the class registry. Enter pushes a segment and the returned Scope pops it, so a failure
 * raised anywhere in nested codecs reports the place being handled. ReadFields and WriteObject
 * walk a class's registered fields and hand each value to its codec together with this context,
 * through which codecs can nest further. The list and map helpers keep the wrapped and plain
 * layouts matched between the two directions.
 */
#include "engine/content/Context.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/base/FieldCodec.h"
#include "engine/base/Type.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectScope.h"

namespace engine {

namespace {
// Keeps a key that holds a slash from looking like two segments in a JSON pointer: "a/b~c" becomes
// "a~1b~0c".
std::string Escape(std::string_view segment) {
    std::string out;
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Strips spaces only, not tabs or line breaks. The result views the caller's text, which must
// outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string FieldNames(const TypeInfo& type) {
    std::string names;
    for (const FieldInfo* f : type.AllFields()) names += (names.empty() ? "" : ", ") + f->name;
    return names.empty() ? type.Name() + " has no fields" : "its fields: " + names;
}
}  // namespace

CodecContext::CodecContext(const ClassRegistry& registry, ContentFormat format, std::string file)
    : _registry(registry), _format(std::move(format)), _file(std::move(file)) {}

std::string CodecContext::Place() const {
    // Deep places are shortened: their head and tail say where they are.
    constexpr std::size_t Head = 8, Tail = 6;
    std::string place;
    for (std::size_t i = 0; i < _places.size(); ++i) {
        // Up to 14 segments are printed whole. With 20, segments 0 to 7 are written, then i is set
        // to 13 and the loop's increment resumes at 14, leaving the last six.
        if (_places.size() > Head + Tail && i == Head) {
            place += "/...";
            i = _places.size() - Tail - 1;
            continue;
        }
        place += '/';
        place += _places[i];
    }
    return place;
}

CodecContext::Scope CodecContext::Enter(std::string_view key) {
    // Checked before the push, so the error names the enclosing place and the stack never exceeds
    // MaxDepth.
    if (_places.size() >= MaxDepth) Fail("nested deeper than " + std::to_string(MaxDepth) + " levels");
    _places.push_back(Escape(key));
    return Scope(this);
}

CodecContext::Scope CodecContext::Enter(std::size_t index) {
    if (_places.size() >= MaxDepth) Fail("nested deeper than " + std::to_string(MaxDepth) + " levels");
    _places.push_back(std::to_string(index));
    // The scope pops whatever segment is last, so scopes must end in the reverse order of their
    // creation.
    return Scope(this);
}

void CodecContext::Fail(std::string problem) const { throw ContentError(_file, Place(), std::move(problem)); }

void CodecContext::FailExpected(std::string_view expected, const Json& found) const {
    Fail("expected " + std::string(expected) + ", found " + JsonAccess::Describe(found));
}

std::string CodecContext::TypeNameOf(const TypeInfo& type) const {
    // With assembly "Game", "Engine.Transform" is written as "Engine.Transform, Game"; ReadClass
    // splits it again at the comma.
    if (_format.mode == ContentMode::Saved && !_format.assembly.empty())
        return type.FullName() + ", " + _format.assembly;
    return type.FullName();
}

void ReadContext::DeferReference(std::string path, PathAssign assign) {
    // Fails at once, while the place still points at the reference, when no object scope was set.
    if (!_objects) Fail("a reference to a scene object stands only in a scene or a template");
    _objects->Defer(*this, std::move(path), std::move(assign));
}

const TypeInfo& ReadContext::ReadClass(const Json& object, const TypeInfo& base, const TypeInfo* fallback) {
    if (!object.is_object()) FailExpected("an object", object);
    // This applies even when a fallback is given: with type names on, a missing "$type" is an
    // error.
    if (TypeNames() && (object.empty() || JsonAccess::Key(object, 0) != "$type"))
        Fail("expected \"$type\" as the first member");
    const Json* named = JsonAccess::Member(object, "$type");
    if (!named) {
        if (fallback) return *fallback;
        Fail("expected \"$type\" naming a " + base.Name() + " class");
    }
    // Held until the function returns, so the failures below point at "$type" rather than at the
    // object.
    auto at = Enter("$type");
    const std::string* text = JsonAccess::AsString(*named);
    if (!text) FailExpected("a class name", *named);
    std::string_view name = Trim(*text);
    if (const auto comma = name.find(','); comma != std::string_view::npos) {
        const std::string_view assembly = Trim(name.substr(comma + 1));
        name = Trim(name.substr(0, comma));
        // An assembly suffix is accepted only in saved records and only when it equals the
        // format's own; authored content must name the class alone.
        if (Format().mode != ContentMode::Saved || assembly != Format().assembly)
            Fail("class \"" + std::string(name) + "\" of unknown assembly \"" + std::string(assembly) + "\"");
    }
    const TypeInfo* type = Registry().FindByName(name);
    if (!type)
        Fail("unknown class \"" + std::string(name) + "\" (expected the full name, or a unique short name, of a " +
             base.Name() + " class)");
    // Callers may treat the result as a kind of base that can be instantiated, so both conditions
    // are settled here.
    if (!type->IsA(base)) Fail("class \"" + std::string(name) + "\" is not a kind of " + base.Name());
    if (type->IsAbstract()) Fail("class \"" + std::string(name) + "\" is abstract and cannot be made");
    return *type;
}

// Fields absent from the JSON are left as they were. A failure throws midway, so members read
// before it stay set.
void ReadContext::ReadFields(const Json& json, const TypeInfo& type, void* object, std::string_view alsoSkip) {
    if (!json.is_object()) FailExpected("an object", json);
    const auto& members = json.get_ref<const Json::object_t&>();
    for (const auto& [key, value] : members) {
        if (key == "$type" || (!alsoSkip.empty() && key == alsoSkip)) continue;
        auto at = Enter(key);
        const FieldInfo* field = type.FindField(key);
        if (!field) Fail("unknown field \"" + key + "\" of " + type.Name() + " (" + FieldNames(type) + ")");
        // The accessor casts its void pointer straight to the class that declared the field, so
        // the pointer must first be adjusted to that base part of the object.
        void* owner = type.UpcastTo(object, *field->owner);
        try {
            field->codec->Read(value, field->address(owner), *this);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            // Inner scopes have already unwound here, so an ordinary exception from a codec is
            // reported at this field.
            Fail(e.what());
        }
    }
}

const TypeInfo& ReadContext::ClassFor(const std::type_info& type, std::string_view what) {
    const TypeInfo* info = Registry().Find(type);
    // The name given by type_info depends on the compiler and may be mangled, hence the extra text
    // in what.
    if (!info) Fail("class not registered: " + std::string(type.name()) + " (" + std::string(what) + ")");
    return *info;
}

const Json& ReadContext::ListItems(const Json& json, const std::string& typeName, std::optional<Scope>& values) {
    if (!TypeNames()) {
        // A plain reader of a saved record skips "$type" and takes "$values" as the list, whatever class it names.
        if (Format().mode == ContentMode::Saved && json.is_object() && json.size() == 2 &&
            JsonAccess::Key(json, 0) == "$type" && JsonAccess::Key(json, 1) == "$values") {
            // The scope is stored in the caller's optional so that it outlives this call; the
            // caller keeps it while reading the elements, whose places then include "$values".
            values.emplace(Enter("$values"));
            const Json& items = JsonAccess::Value(json, 1);
            if (!items.is_array()) FailExpected("an array", items);
            return items;
        }
        if (!json.is_array()) FailExpected("a list", json);
        return json;  // NOLINT(bugprone-return-const-ref-from-parameter): a part of what the caller reads
    }
    if (!json.is_object() || json.size() != 2 || JsonAccess::Key(json, 0) != "$type" ||
        JsonAccess::Key(json, 1) != "$values")
        FailExpected("a list object {\"$type\": \"" + typeName + "\", \"$values\": [...]}", json);
    {
        auto at = Enter("$type");
        const std::string* name = JsonAccess::AsString(JsonAccess::Value(json, 0));
        if (!name || *name != typeName) FailExpected("\"" + typeName + "\"", JsonAccess::Value(json, 0));
    }
    // Entered only after the "$type" scope above has closed, or places would read
    // "/$type/$values".
    values.emplace(Enter("$values"));
    const Json& items = JsonAccess::Value(json, 1);
    if (!items.is_array()) FailExpected("an array", items);
    return items;
}

std::size_t ReadContext::MapEntries(const Json& json, const std::string& typeName) {
    if (!json.is_object()) FailExpected("an object", json);
    if (!TypeNames()) {
        // A plain reader of a saved record skips the "$type" that a writer with type names puts first.
        const bool typed = Format().mode == ContentMode::Saved && !json.empty() && JsonAccess::Key(json, 0) == "$type";
        // Entries start at index 1 past a leading "$type", or at 0. In authored content a "$type"
        // key counts as an ordinary entry.
        return typed ? 1 : 0;
    }
    if (json.empty() || JsonAccess::Key(json, 0) != "$type") Fail("expected \"$type\" as the first member");
    auto at = Enter("$type");
    const std::string* name = JsonAccess::AsString(JsonAccess::Value(json, 0));
    if (!name || *name != typeName) FailExpected("\"" + typeName + "\"", JsonAccess::Value(json, 0));
    return 1;
}

void WriteContext::WriteObject(Json& json, const TypeInfo& type, const void* object, bool withType) {
    json = Json::object();
    // Set before any field, because a reader with type names on accepts "$type" only as the first
    // member.
    if (withType) json["$type"] = TypeNameOf(type);
    void* mutableObject = const_cast<void*>(object);  // field accessors are shared with reading
    for (const FieldInfo* field : type.AllFields()) {
        auto at = Enter(field->name);
        void* owner = type.UpcastTo(mutableObject, *field->owner);
        // Indexing creates the member as null, and the codec then fills it in place.
        field->codec->Write(json[field->name], field->address(owner), *this);
    }
}

Json& WriteContext::BeginList(Json& json, const std::string& typeName) {
    if (!TypeNames()) {
        json = Json::array();
        return json;
    }
    json = Json::object();
    json["$type"] = typeName;
    json["$values"] = Json::array();
    // The reference points into json, so it must not be used after json is reassigned or
    // destroyed.
    return json["$values"];
}

Json& WriteContext::BeginMap(Json& json, const std::string& typeName) {
    json = Json::object();
    if (TypeNames()) json["$type"] = typeName;
    // The caller adds entries beside "$type" in this same object, unlike a list, whose elements go
    // in a separate array.
    return json;
}

}  // namespace engine
