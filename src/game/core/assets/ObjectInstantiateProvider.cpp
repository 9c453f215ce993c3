/*
 * Makes, inspects and destroys copies of the template object a contract refers to. Make clones the
 * template's whole scene object and, when the template is a component, answers with the matching
 * component of the clone. Inspect splits such an answer into its scene object and the instance
 * itself. Destruction works on the scene object, so a component in a release list is first traced
 * back to the object that carries it.
 */
#include "game/core/assets/ObjectInstantiateProvider.h"

#include <stdexcept>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace game {

namespace {

// The scene object of a copy: the copy itself, or the object of a copied component.
engine::SceneObject* SceneObjectOf(engine::Object& object) {
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(&object)) return sceneObject;
    if (auto* component = dynamic_cast<engine::Component*>(&object)) return &component->Object();
    // Anything else has no scene object: Make turns this null into an exception, ReleaseObjects
    // skips the destroy.
    return nullptr;
}

// The component of `copy` that stands where `original` stands on its own object.
engine::Component* Counterpart(const engine::Component& original, const engine::SceneObject& copy) {
    // Positions count live components only, on both sides, so a destroyed one still listed shifts
    // nothing. With live A, destroyed B and live C, C gets index 1 and matches the copy's second
    // live component. This relies on the copy keeping the component order.
    std::size_t index = 0;
    for (const auto& component : original.Object().Components()) {
        if (component.get() == &original) break;
        if (component->IsAlive()) ++index;
    }
    std::size_t at = 0;
    for (const auto& component : copy.Components()) {
        if (!component->IsAlive()) continue;
        if (at++ == index) return component.get();
    }
    return nullptr;
}

}  // namespace

void ObjectInstantiateProvider::Describe(engine::Fields<ObjectInstantiateProvider>& fields) {
    fields.Inject(&ObjectInstantiateProvider::Construct);
}

std::string ObjectInstantiateProvider::KeyOf(const ObjectInstantiateContract& contract) const {
    const engine::Object* original = contract.AssetObject();
    // Contracts that refer to the same template get the same key; one without a template gets "0"
    // rather than an error here.
    return original ? std::to_string(original->InstanceId()) : std::string("0");
}

engine::Task<engine::Ref<engine::Object>> ObjectInstantiateProvider::Make(
    std::shared_ptr<ObjectInstantiateContract> contract, engine::Ref<engine::Transform> parent, AssetProgress) {
    // This is a plain function, not a coroutine: its exceptions leave the call itself, not the
    // task, and the task is built from a result already at hand.
    engine::Object* original = contract->AssetObject();
    engine::SceneObject* source = original ? SceneObjectOf(*original) : nullptr;
    if (!source)
        throw std::runtime_error("the template of an object contract is missing, destroyed or not a scene object");
    if (!ObjectResolver()) throw std::logic_error("the object instantiate provider has not been injected");
    engine::AssetCatalogue& catalogue = ObjectResolver()->Resolve<engine::AssetCatalogue>();
    engine::SceneObject& copy = catalogue.InstantiateCopy(*source, parent.Get());
    if (auto* component = dynamic_cast<engine::Component*>(original))
        return engine::Task<engine::Ref<engine::Object>>::FromResult(
            engine::Ref<engine::Object>(Counterpart(*component, copy)));
    return engine::Task<engine::Ref<engine::Object>>::FromResult(engine::Ref<engine::Object>(&copy));
}

ObjectInstantiateProvider::Made ObjectInstantiateProvider::Inspect(engine::Object& made, const AssetType& type) const {
    Made shape;
    shape.object = engine::Ref<engine::SceneObject>(SceneObjectOf(made));
    shape.instance = engine::Ref<engine::Object>(&made);
    shape.tracked = engine::Ref<engine::Object>(&made);
    // For an object of another type only the result stays at its default; the other references are
    // set regardless.
    if (type.isA(made)) shape.result = engine::Ref<engine::Object>(&made);
    return shape;
}

void ObjectInstantiateProvider::DestroyInstance(ObjectInstantiateContract&, engine::SceneObject& object) {
    object.Destroy();
}

bool ObjectInstantiateProvider::ReleaseObjects(ObjectInstantiateContract& contract,
                                               std::vector<engine::Ref<engine::Object>>& objects) {
    for (const engine::Ref<engine::Object>& object : objects) {
        // Counted down per reference, even when its object is already gone: three entries with one
        // destroyed lower the count by 3 but destroy two objects.
        contract.SetObjectsCount(contract.ObjectsCount() - 1);
        if (object)
            if (engine::SceneObject* sceneObject = SceneObjectOf(*object)) sceneObject->Destroy();
    }
    objects.clear();
    return true;
}

}  // namespace game
