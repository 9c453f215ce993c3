#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/JsonAccess.h"

namespace engine {

class ClassRegistry;
class DataAsset;
class ObjectScope;
class SceneObject;
class TypeInfo;

// Authored content (scenes, templates, data assets) or a saved record.
enum class ContentMode { Authored, Saved };

struct ContentFormat {
    ContentMode mode = ContentMode::Authored;
    // Saved records only: "$type" first in every object of a registered class, lists and maps wrapped with their
    // type name ({"$type": "List[...]", "$values": [...]}).
    bool typeNames = false;
    // Appended to class names in "$type" as ", <assembly>" when not empty.
    std::string assembly;
};

// Gives data assets by catalogue name, each loaded once and shared.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // Throws ContentError when the asset cannot be loaded.
    virtual std::shared_ptr<DataAsset> LoadAssetNow(std::string_view name) = 0;
};

// What reading and writing share: the registry, the format, the file, and the place inside it. Places form a
// JSON pointer for messages; their depth is limited, so that absurd nesting is an error and never a stack overflow.
class CodecContext {
public:
    static constexpr std::size_t MaxDepth = 256;

    CodecContext(const ClassRegistry& registry, ContentFormat format, std::string file);
    CodecContext(const CodecContext&) = delete;
    CodecContext& operator=(const CodecContext&) = delete;

    const ClassRegistry& Registry() const { return _registry; }
    const ContentFormat& Format() const { return _format; }
    bool Authored() const { return _format.mode == ContentMode::Authored; }
    // Saved with type names: objects carry "$type" first and lists are wrapped.
    bool TypeNames() const { return _format.mode == ContentMode::Saved && _format.typeNames; }
    const std::string& File() const { return _file; }
    std::string Place() const;
    std::size_t Depth() const { return _places.size(); }

    // One step deeper, until the scope ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(CodecContext* context) : _context(context) {}
        Scope(Scope&& other) noexcept : _context(other._context) { other._context = nullptr; }
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (_context) _context->_places.pop_back();
        }

    private:
        CodecContext* _context;
    };
    Scope Enter(std::string_view key);
    Scope Enter(std::size_t index);

    // Throws ContentError for the current place.
    [[noreturn]] void Fail(std::string problem) const;
    // "expected <what>, found <what the value is>".
    [[noreturn]] void FailExpected(std::string_view expected, const Json& found) const;

    // The "$type" text of a class in this format.
    std::string TypeNameOf(const TypeInfo& type) const;

private:
    const ClassRegistry& _registry;
    ContentFormat _format;
    std::string _file;
    std::vector<std::string> _places;
};

class ReadContext : public CodecContext {
public:
    using CodecContext::CodecContext;

    // The objects that scene references name (null where there are none: data assets, saved records).
    ObjectScope* Objects() const { return _objects; }
    void SetObjects(ObjectScope* objects) { _objects = objects; }
    // Where asset references are loaded from (null where there is no catalogue).
    IAssetSource* Assets() const { return _assets; }
    void SetAssets(IAssetSource* assets) { _assets = assets; }

    // A scene reference, resolved once the whole file is built: `assign` receives the object at `path` and the
    // component class named after ':' (or null), and returns what was expected when they do not fit (else empty).
    using PathAssign = std::function<std::string(SceneObject& object, const TypeInfo* componentClass)>;
    void DeferReference(std::string path, PathAssign assign);

    // The class named by "$type" of `object`: registered, `base` or derived from it, and not abstract. Without a
    // "$type" (and never where type names are written) `fallback` is taken when given. With type names on, "$type"
    // must be the first member.
    const TypeInfo& ReadClass(const Json& object, const TypeInfo& base, const TypeInfo* fallback);
    // Sets fields of `object`, a pointer to an object of `type`, from the members of a JSON object ("$type" aside).
    // A member that is no field of the class is an error.
    // `alsoSkip` names one more member that is not a field (a builder's own key).
    void ReadFields(const Json& json, const TypeInfo& type, void* object, std::string_view alsoSkip = {});
    // The registered class for a C++ type, or an error naming it.
    const TypeInfo& ClassFor(const std::type_info& type, std::string_view what);

    // The elements of a list: the array itself, or where type names are on, "$values" of a wrapper whose "$type"
    // is `typeName`. `values` is set to the scope of "$values" in that case.
    const Json& ListItems(const Json& json, const std::string& typeName, std::optional<Scope>& values);
    // Checks a map's object (and its "$type" where type names are on); returns the index of its first entry.
    std::size_t MapEntries(const Json& json, const std::string& typeName);

private:
    ObjectScope* _objects = nullptr;
    IAssetSource* _assets = nullptr;
};

class WriteContext : public CodecContext {
public:
    using CodecContext::CodecContext;

    // When set, authored calls are written with the path of the object they are bound to, from its scene's roots,
    // instead of their text as authored (which is relative to the file they came from): a copy reads them again in
    // the original's scene.
    bool BoundTargets() const { return _boundTargets; }
    void SetBoundTargets(bool bound) { _boundTargets = bound; }

    // Writes "$type" first when `withType`, then the fields of `type` in field order.
    void WriteObject(Json& json, const TypeInfo& type, const void* object, bool withType);
    // Whether an object of a registered class written at this place carries "$type": always in authored content
    // where the class can vary (a pointer), and everywhere in saved records with type names.
    bool ObjectsTyped(bool polymorphic) const { return TypeNames() || (Authored() && polymorphic); }
    // Starts a list: returns the array to append to (inside a wrapper where type names are on).
    Json& BeginList(Json& json, const std::string& typeName);
    // Starts a map: an object, with "$type" first where type names are on.
    Json& BeginMap(Json& json, const std::string& typeName);

private:
    bool _boundTargets = false;
};

}  // namespace engine
