// Reads an action description into an InputActionAsset.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Reads one document into one asset, top down, and stops at the first fault by throwing
// InputError, which leaves the asset partly filled. Each method takes the place of its JSON value,
// such as "maps[0].bindings[2]", and extends it for nested values, so that a message can say where
// the fault is.
class AssetReader {
public:
    AssetReader(InputSystem& system, InputActionAsset& asset) : _system(system), _asset(asset) {}

    void Read(const Json& root) {
        Expect(root.is_object(), "", "an object");
        // Read before the lists because Fail heads its messages with the name once it is known.
        _asset._name = Text(root, "name", "");
        const Json& maps = List(root, "maps", "");
        for (std::size_t i = 0; i < maps.size(); ++i) ReadMap(maps[i], "maps[" + std::to_string(i) + "]");
        const Json& schemes = List(root, "controlSchemes", "");
        for (std::size_t i = 0; i < schemes.size(); ++i)
            ReadScheme(schemes[i], "controlSchemes[" + std::to_string(i) + "]");
    }

private:
    // For an asset named "Game" a message reads "Game, maps[0].name: an action map needs a name";
    // an empty place, the root, is left out.
    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        const std::string name = _asset._name.empty() ? std::string("input description") : _asset._name;
        throw InputError(name + (place.empty() ? "" : ", " + place) + ": " + problem);
    }
    void Expect(bool ok, const std::string& place, const char* what) const {
        if (!ok) Fail(place, std::string("expected ") + what);
    }
    static std::string At(const std::string& place, const char* key) {
        return place.empty() ? std::string(key) : place + "." + key;
    }
    // A missing key and a null both give an empty text, so callers cannot tell them from an
    // authored empty one; any other kind of value fails.
    std::string Text(const Json& object, const char* key, const std::string& place) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return {};
        Expect(it->is_string(), At(place, key), "a text");
        return it->get<std::string>();
    }
    bool Flag(const Json& object, const char* key, const std::string& place) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return false;
        Expect(it->is_boolean(), At(place, key), "true or false");
        return it->get<bool>();
    }
    // The reference points into the document, or to a static empty array when the key is missing
    // or null, so it stays valid only as long as the document does.
    const Json& List(const Json& object, const char* key, const std::string& place) const {
        static const Json empty = Json::array();
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return empty;
        Expect(it->is_array(), At(place, key), "a list");
        return *it;
    }
    // Ids are optional, and an empty one is not recorded. Maps, actions and bindings share one
    // set, so an action cannot reuse the id of a map either.
    void CheckId(const std::string& id, const std::string& place) {
        if (!id.empty() && !_ids.insert(id).second) Fail(At(place, "id"), "the id \"" + id + "\" is used twice");
    }
    std::optional<Control> ControlAt(const std::string& path, const std::string& place) const {
        std::string problem;
        std::optional<Control> control = ResolveControlPath(path, problem);
        // Only a reported problem fails. A well-formed path of an unknown device comes back empty
        // without one, and that empty control is passed on to the action.
        if (!problem.empty()) Fail(At(place, "path"), problem);
        return control;
    }

    void ReadMap(const Json& json, const std::string& place) {
        Expect(json.is_object(), place, "an action map object");
        const std::string name = Text(json, "name", place);
        if (name.empty()) Fail(At(place, "name"), "an action map needs a name");
        if (_asset.FindActionMap(name)) Fail(At(place, "name"), "a second action map named \"" + name + "\"");
        const std::string id = Text(json, "id", place);
        CheckId(id, place);
        auto map = std::make_unique<InputActionMap>(_asset, name, id);
        // Actions are read before bindings, whatever their order in the document, because bindings
        // find their action by name.
        const Json& actions = List(json, "actions", place);
        for (std::size_t i = 0; i < actions.size(); ++i)
            ReadAction(*map, actions[i], At(place, "actions") + "[" + std::to_string(i) + "]");
        const Json& bindings = List(json, "bindings", place);
        // The composite that following parts join, or null. It is set by a composite binding and
        // cleared by the next binding that is not a part, so parts must directly follow their
        // composite. The class pointer is meaningful only while this one is set.
        InputAction* composite = nullptr;
        const CompositeClass* compositeClass = nullptr;
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const std::string at = At(place, "bindings") + "[" + std::to_string(i) + "]";
            // Stored even when it ends up driving no action, so that `i` is the same index in the
            // document's list and in `_bindings`. The reference taken below lasts only until the
            // next push.
            map->_bindings.push_back(ReadBinding(bindings[i], at));
            const InputBinding& binding = map->_bindings.back();
            if (binding.isPartOfComposite) {
                if (!composite) Fail(at, "a composite part without a composite binding before it");
                // A part may leave its action out; if it names one, that must be the action of its
                // composite.
                if (!binding.action.empty() && map->FindAction(binding.action) != composite)
                    Fail(At(at, "action"), "a part names another action than its composite");
                const int index = compositeClass->PartIndex(binding.name);
                if (index == 0)
                    Fail(At(at, "name"),
                         "the composite \"" + compositeClass->name + "\" has no part \"" + binding.name + "\"");
                composite->AddPart(i, index, ControlAt(binding.path, at));
                continue;
            }
            // Not a part, so the run of parts before it ends here.
            composite = nullptr;
            // A binding without an action is kept but bound to nothing. If it is a composite, a
            // part after it fails, as no composite is open.
            if (binding.action.empty()) continue;
            InputAction* action = map->FindAction(binding.action);
            if (!action) Fail(At(at, "action"), "no action \"" + binding.action + "\" in the map \"" + name + "\"");
            if (binding.isComposite) {
                compositeClass = _system.FindComposite(binding.path);
                if (!compositeClass) Fail(At(at, "path"), "no composite registered as \"" + binding.path + "\"");
                // Each composite binding gets its own instance; the part count tells the action
                // how many parts the class declares.
                action->AddComposite(i, compositeClass->create(), compositeClass->parts.size());
                composite = action;
            } else {
                action->AddBinding(i, ControlAt(binding.path, at));
            }
        }
        // Added only when complete, so the duplicate check above compares a map's name with those
        // of earlier maps.
        _asset._maps.push_back(std::move(map));
    }

    void ReadAction(InputActionMap& map, const Json& json, const std::string& place) {
        Expect(json.is_object(), place, "an action object");
        const std::string name = Text(json, "name", place);
        if (name.empty()) Fail(At(place, "name"), "an action needs a name");
        if (map.FindAction(name)) Fail(At(place, "name"), "a second action named \"" + name + "\"");
        const std::string id = Text(json, "id", place);
        CheckId(id, place);
        const std::string typeName = Text(json, "type", place);
        // A missing or empty type means Value; the names are matched with their exact case.
        InputActionType type = InputActionType::Value;
        if (typeName == "Button")
            type = InputActionType::Button;
        else if (typeName == "PassThrough")
            type = InputActionType::PassThrough;
        else if (!typeName.empty() && typeName != "Value")
            Fail(At(place, "type"), "expected \"Value\", \"Button\" or \"PassThrough\", found \"" + typeName + "\"");
        Unsupported(json, place);
        map._actions.push_back(
            std::make_unique<InputAction>(map, name, id, type, Flag(json, "initialStateCheck", place)));
    }

    InputBinding ReadBinding(const Json& json, const std::string& place) {
        Expect(json.is_object(), place, "a binding object");
        InputBinding binding;
        binding.name = Text(json, "name", place);
        binding.id = Text(json, "id", place);
        CheckId(binding.id, place);
        binding.path = Text(json, "path", place);
        binding.interactions = Text(json, "interactions", place);
        binding.processors = Text(json, "processors", place);
        binding.groups = Text(json, "groups", place);
        binding.action = Text(json, "action", place);
        binding.isComposite = Flag(json, "isComposite", place);
        binding.isPartOfComposite = Flag(json, "isPartOfComposite", place);
        if (binding.isComposite && binding.isPartOfComposite)
            Fail(place, "a binding cannot be a composite and a part of one");
        // Runs after the fields are filled, so a returned binding has empty interactions and
        // processors.
        Unsupported(json, place);
        return binding;
    }

    // Missing, null and empty texts pass; anything authored here is refused rather than silently
    // ignored.
    void Unsupported(const Json& json, const std::string& place) const {
        if (!Text(json, "interactions", place).empty())
            Fail(At(place, "interactions"), "interactions are not supported");
        if (!Text(json, "processors", place).empty()) Fail(At(place, "processors"), "processors are not supported");
    }

    void ReadScheme(const Json& json, const std::string& place) {
        Expect(json.is_object(), place, "a control scheme object");
        InputControlScheme scheme;
        scheme.name = Text(json, "name", place);
        scheme.bindingGroup = Text(json, "bindingGroup", place);
        const Json& devices = List(json, "devices", place);
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const std::string at = At(place, "devices") + "[" + std::to_string(i) + "]";
            // Checked before the reads below, which look up keys and need an object.
            Expect(devices[i].is_object(), at, "a device object");
            scheme.devices.push_back(
                {Text(devices[i], "devicePath", at), Flag(devices[i], "isOptional", at), Flag(devices[i], "isOR", at)});
        }
        _asset._schemes.push_back(std::move(scheme));
    }

    InputSystem& _system;
    InputActionAsset& _asset;
    std::set<std::string> _ids;
};

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(InputSystem& system, std::string_view json) {
    Json root;
    try {
        // The last two arguments make the parser throw on malformed input and skip comments in the
        // text.
        root = Json::parse(json.begin(), json.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        throw InputError(std::string("input description: ") + e.what());
    }
    // Owned before reading starts, so a throw from Read also frees the partly filled asset.
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset(system));
    AssetReader(system, *asset).Read(root);
    return asset;
}

}  // namespace engine
