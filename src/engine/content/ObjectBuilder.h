#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Context.h"

namespace engine {

class ObjectScope;
class ReadContext;
class Scene;
class SceneObject;
class Transform;
class TypeInfo;
class World;

// Where the builder finds template files (the catalogue, which parses each file once).
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    // The parsed template file of `name`, and in `file` its name for messages; throws ContentError.
    virtual const Json& TemplateDocument(std::string_view name, std::string& file) = 0;
};

// Builds scene objects from the object entries of scene and template files (the format is in docs/content.md).
// It only makes objects, components and fields and resolves references: deferring wakes is the caller's. On an
// error nothing it made is left behind, and the error is thrown as one ContentError.
class ObjectBuilder {
public:
    static constexpr std::size_t MaxTemplateNesting = 16;

    ObjectBuilder(World& world, ITemplateSource& templates, IAssetSource* assets);

    // The objects of a scene file, as root objects of `scene`.
    void BuildScene(const Json& document, const std::string& file, Scene& scene);
    // An instance of a template under `parent`, placed relative to it, or at the root of `scene` (the active scene
    // when null).
    SceneObject& BuildTemplate(std::string_view name, Transform* parent, Scene* scene);
    // A copy of an object that is already built, with its children, under `parent` (at the root of the active
    // scene when null), placed relative to it. Components are copied through their field lists; a reference among
    // the original's own objects points to the copy of that object, any other keeps its target, which must be in the
    // original's scene. An unregistered component cannot be copied.
    SceneObject& BuildCopy(const SceneObject& original, Transform* parent);

private:
    SceneObject& Instantiate(std::string_view name, Transform* parent, Scene* scene, ReadContext* placing);
    SceneObject& BuildEntry(const Json& entry, ReadContext& context, Transform* parent, Scene* scene,
                            std::string_view defaultName);
    bool ApplyObjectKey(std::string_view key, const Json& value, SceneObject& object, ReadContext& context);
    void ApplyOverrides(const Json& overrides, SceneObject& instance, ReadContext& context);
    void AddComponents(const Json& components, SceneObject& object, ReadContext& context);
    const TypeInfo& ComponentClass(ReadContext& context) const;
    SceneObject& CopyEntry(const SceneObject& original, Transform* parent, ReadContext& context, ObjectScope& scope);

    World& _world;
    ITemplateSource& _templates;
    IAssetSource* _assets;
    std::vector<std::string> _building;  // the templates being built, outermost first
};

}  // namespace engine
