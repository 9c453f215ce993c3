/*
 * Turns JSON object entries into live objects of a World, and copies live objects by writing their
 * fields to JSON and reading them back. A scene, a template instance and a copy each get their own
 * ReadContext and ObjectScope; BuildEntry recurses through children and goes back to Instantiate
 * when an entry places a template. References can name objects that do not exist yet, so they wait
 * in the scope and Resolve runs once the tree is complete. Until then guards destroy what was made
 * if anything throws. The stack of template names in _building is the state shared between nested
 * builds.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/Type.h"
#include "engine/content/AssetReference.h"
#include "engine/content/Codecs.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectScope.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// These lists serve only the error messages. The keys accepted are decided in BuildEntry and
// ApplyObjectKey, so a new key must be added in both places.
constexpr const char* EntryKeys =
    "name, active, tag, layer, position, rotation, scale, components, children, template, overrides";
constexpr const char* ObjectKeys = "name, active, tag, layer, position, rotation, scale";

// Reads into a value-initialised V through its codec, with `context` supplying the place for
// errors.
template <class V>
V ReadAs(const Json& json, ReadContext& context) {
    V value{};
    CodecFor<V>().Read(json, &value, context);
    return value;
}

// "enemies/Tank" gives "Tank"; a name without a slash is returned whole.
std::string LastPart(std::string_view name) {
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// Destroys an object made so far when building it fails.
class Undo {
public:
    Undo(World& world, SceneObject& object) : _world(world), _object(&object) {}
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    // Runs on every exit, so a builder must call Keep before it returns the object. The alive
    // check avoids destroying an object twice.
    ~Undo() {
        if (_object && _object->IsAlive()) _world.Destroy(*_object);
    }
    void Keep() { _object = nullptr; }

private:
    World& _world;
    SceneObject* _object;
};
}  // namespace

// The world and the sources are held by reference or pointer and must outlive the builder.
ObjectBuilder::ObjectBuilder(World& world, ITemplateSource& templates, IAssetSource* assets)
    : _world(world), _templates(templates), _assets(assets) {}

void ObjectBuilder::BuildScene(const Json& document, const std::string& file, Scene& scene) {
    ReadContext context(_world.Registry(), {}, file);
    context.SetAssets(_assets);
    ObjectScope scope;
    context.SetObjects(&scope);
    if (!document.is_object()) context.FailExpected("a scene {\"objects\": [...]}", document);
    // Unknown keys are refused before any object is made, so this failure has nothing to undo.
    for (const auto& [key, value] : document.items())
        if (key != "objects") {
            auto at = context.Enter(key);
            context.Fail("unknown key \"" + key + "\" of a scene (expected objects)");
        }
    const Json* objects = JsonAccess::Member(document, "objects");
    // A scene without "objects" is valid and adds nothing.
    if (!objects) return;
    // Holds only finished roots. An entry that fails halfway has already been destroyed by the
    // guard in BuildEntry.
    std::vector<SceneObject*> built;
    try {
        {
            auto at = context.Enter("objects");
            if (!objects->is_array()) context.FailExpected("a list of objects", *objects);
            for (std::size_t i = 0; i < objects->size(); ++i) {
                auto in = context.Enter(i);
                SceneObject& root = BuildEntry((*objects)[i], context, nullptr, &scene, "Object");
                built.push_back(&root);
                scope.AddRoot(root);
            }
        }
        // Waits for the last root, so that an object may refer to one listed after it.
        scope.Resolve(_world.Registry());
    } catch (...) {
        for (SceneObject* root : built)
            if (root->IsAlive()) _world.Destroy(*root);
        throw;
    }
}

// No entry places this template, so errors name the template itself instead of a place in another
// file.
SceneObject& ObjectBuilder::BuildTemplate(std::string_view name, Transform* parent, Scene* scene) {
    return Instantiate(name, parent, scene, nullptr);
}

// `placing` is the context of the entry that places the template, or null for a direct build. It
// only decides how errors are reported: the template's content is read with a context of its own.
SceneObject& ObjectBuilder::Instantiate(std::string_view name, Transform* parent, Scene* scene, ReadContext* placing) {
    const auto fail = [&](const std::string& problem) {
        if (placing) placing->Fail(problem);
        throw ContentError(std::string(name), "", problem);
    };
    // Only templates still being built count, so placing one twice side by side is allowed. If A
    // places B and B places A, the stack holds A and B and the message ends in (A > B > A).
    if (std::find(_building.begin(), _building.end(), name) != _building.end()) {
        std::string chain;
        for (const auto& t : _building) chain += t + " > ";
        fail("template \"" + std::string(name) + "\" places itself (" + chain + std::string(name) + ")");
    }
    // Checked before the name is pushed: with 16 templates in progress, the next one is refused.
    if (_building.size() >= MaxTemplateNesting)
        fail("templates placed inside each other deeper than " + std::to_string(MaxTemplateNesting));

    std::string file;
    const Json* document = nullptr;
    try {
        // The document is read in place while nested templates are requested from the same source,
        // so the source must keep it valid throughout the build.
        document = &_templates.TemplateDocument(name, file);
    } catch (const ContentError& e) {
        if (!placing) throw;
        placing->Fail("cannot load template \"" + std::string(name) + "\": " + e.what());
    }

    _building.emplace_back(name);
    // Pops on return and on an exception alike. A name left behind by a failed build would make
    // the next build of that template look like a cycle.
    struct Pop {
        std::vector<std::string>& building;
        ~Pop() { building.pop_back(); }
    } pop{_building};

    // The template's own paths name its own objects, from its root.
    ReadContext context(_world.Registry(), {}, file);
    context.SetAssets(_assets);
    ObjectScope scope;
    context.SetObjects(&scope);
    SceneObject& root = BuildEntry(*document, context, parent, scene, LastPart(name));
    // The guard inside BuildEntry was released when it returned, so this one covers a failure in
    // Resolve.
    Undo undo(_world, root);
    // The root exists only after BuildEntry, and Resolve needs it: without it, paths would be
    // looked up among scene roots, of which this scope has none.
    scope.SetTemplateRoot(root);
    scope.Resolve(_world.Registry());
    undo.Keep();
    return root;
}

SceneObject& ObjectBuilder::BuildCopy(const SceneObject& original, Transform* parent) {
    if (!original.IsAlive()) throw ContentError("a copy", "", "the object to copy has been destroyed");
    ReadContext context(_world.Registry(), {}, "the copy of " + detail::ScenePathOf(original));
    context.SetAssets(_assets);
    // References are written as paths in the original's scene and resolved there, then mapped into the copy.
    ObjectScope scope;
    context.SetObjects(&scope);
    // Collected before the copy is made, so the copy, which bears the original's name, is not
    // among these roots.
    for (SceneObject* root : original.GetScene().Roots()) scope.AddRoot(*root);
    SceneObject& copy = CopyEntry(original, parent, context, scope);
    // Covers a failure in Resolve, since CopyEntry has released its own guard by now.
    Undo undo(_world, copy);
    scope.Resolve(_world.Registry());
    undo.Keep();
    return copy;
}

// Copies one object and recurses into its children. References stay waiting in `scope` until
// BuildCopy resolves them, when every object of the subtree has been mapped.
SceneObject& ObjectBuilder::CopyEntry(const SceneObject& original, Transform* parent, ReadContext& context,
                                      ObjectScope& scope) {
    SceneObject& object = _world.CreateObject(original.Name(), parent, nullptr);
    Undo undo(_world, object);
    object.SetActive(original.ActiveSelf());
    object.SetTag(original.Tag());
    object.SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    Transform& to = object.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    scope.MapCopy(original, object);
    {
        auto at = context.Enter("components");
        std::size_t index = 0;
        for (const auto& component : original.Components()) {
            // The new object already has a transform, filled in above, so the original's is passed
            // over. The index advances only for components that are copied, so places in messages
            // count those alone.
            if (component.get() == &from || !component->IsAlive()) continue;
            auto in = context.Enter(index++);
            const TypeInfo* type = component->Type();
            if (!type) context.Fail("a component of an unregistered class cannot be copied");
            Component& made = object.AddComponent(*type);
            made.SetEnabled(component->Enabled());
            WriteContext write(_world.Registry(), {}, context.File());
            write.SetBoundTargets(true);
            Json fields;
            // The cast to void yields the address of the complete object, which is what the
            // component's own class describes, even when Component is not its first base.
            write.WriteObject(fields, *type, dynamic_cast<const void*>(component.get()), false);
            context.ReadFields(fields, *type, dynamic_cast<void*>(&made));
        }
    }
    const std::vector<Transform*> children = from.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto at = context.Enter("children");
        auto in = context.Enter(i);
        CopyEntry(children[i]->Object(), &to, context, scope);
    }
    undo.Keep();
    return object;
}

// Works in a fixed order: the object or template instance, its own keys, overrides, components,
// then children. Later steps therefore add to or replace what the template supplied.
SceneObject& ObjectBuilder::BuildEntry(const Json& entry, ReadContext& context, Transform* parent, Scene* scene,
                                       std::string_view defaultName) {
    if (!entry.is_object()) context.FailExpected("an object entry", entry);
    const Json* placed = JsonAccess::Member(entry, "template");
    const Json* overrides = JsonAccess::Member(entry, "overrides");
    // Refused before anything is created.
    if (overrides && !placed) {
        auto at = context.Enter("overrides");
        context.Fail("overrides belong to an entry that places a template");
    }

    SceneObject* object = nullptr;
    if (placed) {
        auto at = context.Enter("template");
        if (!placed->is_string()) context.FailExpected("a template name", *placed);
        const std::string& name = placed->get_ref<const std::string&>();
        if (std::string problem = CatalogueNameProblem(name); !problem.empty())
            context.Fail("not a template name: " + problem);
        // The instance comes back with its template's references resolved; the entry's keys below
        // then change its root.
        object = &Instantiate(name, parent, scene, &context);
    } else {
        std::string name(defaultName);
        if (const Json* n = JsonAccess::Member(entry, "name")) {
            auto at = context.Enter("name");
            name = ReadAs<std::string>(*n, context);
        }
        // Created with its final name, although the loop below applies "name" again; that pass is
        // what renames a template instance.
        object = &_world.CreateObject(std::move(name), parent, scene);
    }
    Undo undo(_world, *object);

    for (const auto& [key, value] : entry.items()) {
        // These four are handled outside the loop because their order matters, whatever order the
        // file lists them in.
        if (key == "template" || key == "overrides" || key == "components" || key == "children") continue;
        auto at = context.Enter(key);
        if (!ApplyObjectKey(key, value, *object, context))
            context.Fail("unknown key \"" + key + "\" of an object (expected " + EntryKeys + ")");
    }
    // Comes before the entry's own components and children are added, so override keys reach only
    // what the template made.
    if (overrides) {
        auto at = context.Enter("overrides");
        ApplyOverrides(*overrides, *object, context);
    }
    if (const Json* components = JsonAccess::Member(entry, "components")) {
        auto at = context.Enter("components");
        AddComponents(*components, *object, context);
    }
    if (const Json* children = JsonAccess::Member(entry, "children")) {
        auto at = context.Enter("children");
        if (!children->is_array()) context.FailExpected("a list of objects", *children);
        for (std::size_t i = 0; i < children->size(); ++i) {
            auto in = context.Enter(i);
            // The parent places the child, so no scene is passed.
            BuildEntry((*children)[i], context, &object->GetTransform(), nullptr, "Object");
        }
    }
    undo.Keep();
    return *object;
}

// Returns false for a key it does not know, leaving the message to the caller, because entries and
// overrides accept different sets of keys.
bool ObjectBuilder::ApplyObjectKey(std::string_view key, const Json& value, SceneObject& object, ReadContext& context) {
    Transform& transform = object.GetTransform();
    if (key == "name") {
        object.SetName(ReadAs<std::string>(value, context));
    } else if (key == "active") {
        object.SetActive(ReadAs<bool>(value, context));
    } else if (key == "tag") {
        object.SetTag(ReadAs<std::string>(value, context));
    } else if (key == "layer") {
        const int layer = ReadAs<int>(value, context);
        if (layer < 0 || layer > 31) context.Fail("a layer is 0 to 31, not " + std::to_string(layer));
        object.SetLayer(layer);
    } else if (key == "position") {
        transform.SetLocalPosition(ReadAs<Vector3>(value, context));
    } else if (key == "rotation") {
        transform.SetLocalRotation(ReadAs<Quaternion>(value, context));
    } else if (key == "scale") {
        // A single number scales evenly: 2 becomes (2, 2, 2). Anything else is read as a Vector3.
        if (value.is_number()) {
            const float s = ReadAs<float>(value, context);
            transform.SetLocalScale(Vector3(s, s, s));
        } else {
            transform.SetLocalScale(ReadAs<Vector3>(value, context));
        }
    } else {
        return false;
    }
    return true;
}

void ObjectBuilder::ApplyOverrides(const Json& overrides, SceneObject& instance, ReadContext& context) {
    if (!overrides.is_object())
        context.FailExpected("an object of overrides keyed by \"Path\" or \"Path:Class\"", overrides);
    // Rooted at the instance, so keys are relative to it and an empty path means its root.
    const ObjectScope local(instance);
    std::unordered_set<const Component*> overridden;
    for (const auto& [key, value] : overrides.items()) {
        auto at = context.Enter(key);
        const auto colon = key.rfind(':');
        // "Body/Gun:Weapon" splits at position 8 into the path "Body/Gun" and the class "Weapon".
        // Without a colon the whole key is the path, and the values are object keys such as
        // "position".
        const std::string_view path = std::string_view(key).substr(0, colon);
        std::string problem;
        SceneObject* target = local.Find(path, problem);
        if (!target) context.Fail("nothing to override: " + problem);
        if (!value.is_object()) context.FailExpected("an object of the values to override", value);

        if (colon == std::string::npos) {
            for (const auto& [k, v] : value.items()) {
                auto in = context.Enter(k);
                if (!ApplyObjectKey(k, v, *target, context))
                    context.Fail("unknown key \"" + k + "\" of an object override (expected " + ObjectKeys + ")");
            }
            continue;
        }
        const std::string className = key.substr(colon + 1);
        const TypeInfo* type = context.Registry().FindByName(className);
        if (!type) context.Fail("unknown class \"" + className + "\"");
        Component* component = nullptr;
        // Takes the first component of the class or of one derived from it, so a key may name a
        // base class.
        for (const auto& c : target->Components())
            if (c->Type() && c->Type()->IsA(*type)) {
                component = c.get();
                break;
            }
        if (!component) context.Fail("\"" + std::string(path) + "\" has no " + type->Name() + " component");
        // Two keys can reach the same component, one by its class and one by a base class; the
        // second is refused so that neither silently wins.
        if (!overridden.insert(component).second)
            context.Fail("this component is already overridden by another key of this entry");
        if (const Json* enabled = JsonAccess::Member(value, "$enabled")) {
            auto in = context.Enter("$enabled");
            component->SetEnabled(ReadAs<bool>(*enabled, context));
        }
        // Uses the component's own class instead of the one named in the key, so fields of a
        // derived class can be overridden too. The context is that of the placing file, not the
        // template's.
        context.ReadFields(value, *component->Type(), dynamic_cast<void*>(component), "$enabled");
    }
}

const TypeInfo& ObjectBuilder::ComponentClass(ReadContext& context) const {
    const TypeInfo* component = _world.Registry().Find<Component>();
    if (!component) context.Fail("the component class is not registered (see RegisterContentClasses)");
    return *component;
}

void ObjectBuilder::AddComponents(const Json& components, SceneObject& object, ReadContext& context) {
    if (!components.is_array()) context.FailExpected("a list of components", components);
    const TypeInfo& base = ComponentClass(context);
    // Null when Transform is not registered, in which case the check below is skipped.
    const TypeInfo* transform = _world.Registry().Find<Transform>();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto at = context.Enter(i);
        const Json& entry = components[i];
        // The entry names its own class, which is read against Component as the base.
        const TypeInfo& type = context.ReadClass(entry, base, nullptr);
        if (transform && type.IsA(*transform))
            context.Fail("every object has its transform: give position, rotation and scale on the object");
        Component& component = object.AddComponent(type);
        if (const Json* enabled = JsonAccess::Member(entry, "$enabled")) {
            auto in = context.Enter("$enabled");
            component.SetEnabled(ReadAs<bool>(*enabled, context));
        }
        context.ReadFields(entry, type, dynamic_cast<void*>(&component), "$enabled");
    }
}

}  // namespace engine
