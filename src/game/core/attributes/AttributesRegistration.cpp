/*
 * Binds the field names used in records to C++ members, and enters attributes, tags, containers
 * and handlers in the class registry. Each Describe pairs quoted names with member pointers;
 * RegisterAttributeClasses then gives each class a registered name and, where one is stated, a
 * base. The dictionary codec depends on the result, since it looks tag classes up by name and
 * checks their base. The quoted strings belong to the data format: a C++ member or class can be
 * renamed freely as long as its string here stays the same.
 */
#include "game/Registration.h"

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/render/RenderAssets.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/DictionaryCodec.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/ObjectificationAttribute.h"
#include "game/core/attributes/RenderHandlers.h"
#include "game/core/attributes/SceneAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/attributes/ValueHandlers.h"
#include "game/core/attributes/VectorAttributes.h"

namespace game {

void ObjectificationAttribute::Describe(engine::Fields<ObjectificationAttribute>& fields) {
    // The key differs from the member: records hold the template under "_objectTemplate", while
    // the code reaches it as _value.
    fields.Field<std::shared_ptr<AddressableInstantiateContract>>("_objectTemplate", &ObjectificationAttribute::_value);
}

void Attributable::Describe(engine::Fields<Attributable>& fields) {
    // AttributeDictionary has its own FieldCodec specialisation, which C++ requires to be declared
    // before any use that would instantiate the general template. The include of DictionaryCodec.h
    // must therefore stay, although nothing here names the codec.
    fields.Field<AttributeDictionary>("_attributes", &Attributable::_attributes);
}

void AttributableComponent::Describe(engine::Fields<AttributableComponent>& fields) {
    fields.Field<AttributeDictionary>("_attributes", &AttributableComponent::_attributes);
}

void AttributableAsset::Describe(engine::Fields<AttributableAsset>& fields) {
    fields.Field<AttributeDictionary>("_attributes", &AttributableAsset::_attributes);
}

void IntAttribute::Describe(engine::Fields<IntAttribute>& fields) {
    // These are pointers to data members, so a number written through them does not pass through
    // SetValue and its clamp. With _maxValue 100, a 150 written this way stays 150 until SetValue
    // is called with another number.
    fields.Field<std::int32_t>("_value", &IntAttribute::_value);
    fields.Field("_minValue", &IntAttribute::_minValue);
    fields.Field("_maxValue", &IntAttribute::_maxValue);
}

void FloatAttribute::Describe(engine::Fields<FloatAttribute>& fields) {
    fields.Field<float>("_value", &FloatAttribute::_value);
    fields.Field("_minValue", &FloatAttribute::_minValue);
    fields.Field("_maxValue", &FloatAttribute::_maxValue);
}

void BoolAttribute::Describe(engine::Fields<BoolAttribute>& fields) {
    // BoolAttribute inherits _value, so this expression has the type of a pointer to a member of
    // the base class, not of BoolAttribute. The explicit <bool> states the field type instead of
    // leaving it to deduction from that pointer.
    fields.Field<bool>("_value", &BoolAttribute::_value);
}

void StringAttribute::Describe(engine::Fields<StringAttribute>& fields) {
    fields.Field<OptionalText>("_value", &StringAttribute::_value);
}

void ColorAttribute::Describe(engine::Fields<ColorAttribute>& fields) {
    fields.Field<engine::Color>("_value", &ColorAttribute::_value);
}

void MoveDirectionAttribute::Describe(engine::Fields<MoveDirectionAttribute>& fields) {
    fields.Field<engine::Vector3>("_value", &MoveDirectionAttribute::_value);
    fields.Field("_minValue", &MoveDirectionAttribute::_minValue);
    fields.Field("_maxValue", &MoveDirectionAttribute::_maxValue);
}

void SceneObjectAttribute::Describe(engine::Fields<SceneObjectAttribute>& fields) {
    fields.Field<engine::Ref<engine::SceneObject>>("_value", &SceneObjectAttribute::_value);
}

void TransformAttribute::Describe(engine::Fields<TransformAttribute>& fields) {
    fields.Field<engine::Ref<engine::Transform>>("_value", &TransformAttribute::_value);
}

// Each level of the handler chain lists just the members it adds: _isActive here, _attributable in
// AttributeHandler, then _tag and the like in the concrete handlers. The chain itself is stated by
// the base arguments in RegisterAttributeClasses.
void AbstractHandler::Describe(engine::Fields<AbstractHandler>& fields) {
    fields.Field("_isActive", &AbstractHandler::_isActive);
}

void AttributeHandler::Describe(engine::Fields<AttributeHandler>& fields) {
    fields.Field("_attributable", &AttributeHandler::_attributable);
}

void IntAttributeHandler::Describe(engine::Fields<IntAttributeHandler>& fields) {
    fields.Field("_tag", &IntAttributeHandler::_tag);
}

void StringAttributeHandler::Describe(engine::Fields<StringAttributeHandler>& fields) {
    fields.Field("_text", &StringAttributeHandler::_text);
    fields.Field("_tag", &StringAttributeHandler::_tag);
}

// Materials and meshes are named by their catalogue assets; a sprite by its picture and borders.
void MaterialAttribute::Describe(engine::Fields<MaterialAttribute>& fields) {
    fields.Field<std::shared_ptr<engine::Material>>("_value", &MaterialAttribute::_value);
}

void MeshAttribute::Describe(engine::Fields<MeshAttribute>& fields) {
    fields.Field<std::shared_ptr<engine::Mesh>>("_value", &MeshAttribute::_value);
}

void SpriteAttribute::Describe(engine::Fields<SpriteAttribute>& fields) {
    fields.Field<engine::ui::Sprite>("_value", &SpriteAttribute::_value);
}

void MeshHolderAttribute::Describe(engine::Fields<MeshHolderAttribute>& fields) {
    fields.Field<engine::Ref<engine::MeshHolder>>("_value", &MeshHolderAttribute::_value);
}

void RendererAttribute::Describe(engine::Fields<RendererAttribute>& fields) {
    fields.Field<engine::Ref<engine::Renderer>>("_value", &RendererAttribute::_value);
}

void MaterialAttributeHandler::Describe(engine::Fields<MaterialAttributeHandler>& fields) {
    fields.Field("_tag", &MaterialAttributeHandler::_tag);
    fields.Field("_materialIndex", &MaterialAttributeHandler::_materialIndex);
}

void MeshAttributeHandler::Describe(engine::Fields<MeshAttributeHandler>& fields) {
    fields.Field("_tag", &MeshAttributeHandler::_tag);
}

void SkinnedMeshAttributeHandler::Describe(engine::Fields<SkinnedMeshAttributeHandler>& fields) {
    fields.Field("_tag", &SkinnedMeshAttributeHandler::_tag);
}

namespace {

// Saved records carry the prefixed name in "$type", for example
// "Implementations.Fundamentals.StaticsTag", so changing this text changes the names that existing
// records must match. The final dot is needed because the class name is appended directly.
constexpr const char* Namespace = "Implementations.Fundamentals.";

// The name is passed as text rather than derived from T, so the compiler cannot notice a mismatch
// between the two. Leaving Base as void registers a class without a stated base, as for ITag,
// IAttribute and Attributable.
template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, const char* name) {
    engine::Register<T, Base>(registry, std::string(Namespace) + name);
}

}  // namespace

// Every base that is added here comes before the classes that name it; keep that order when
// inserting a class. engine::Component and engine::DataAsset are named as bases but not added
// here.
void RegisterAttributeClasses(engine::ClassRegistry& registry) {
    // Authored dictionaries accept a key only if its class is registered, derives from ITag and is
    // not abstract. A new tag therefore needs the ITag argument: without it, reading fails with
    // "is not a tag class".
    Add<ITag>(registry, "ITag");
    Add<DynamicsTag, ITag>(registry, "DynamicsTag");
    Add<StaticsTag, ITag>(registry, "StaticsTag");
    Add<ParametersTag, ITag>(registry, "ParametersTag");
    Add<EffectsTag, ITag>(registry, "EffectsTag");
    Add<CharacteristicsTag, ITag>(registry, "CharacteristicsTag");

    Add<IAttribute>(registry, "IAttribute");
    Add<IntAttribute, IAttribute>(registry, "IntAttribute");
    Add<LevelAttribute, IntAttribute>(registry, "LevelAttribute");
    Add<FloatAttribute, IAttribute>(registry, "FloatAttribute");
    Add<HealthAttribute, FloatAttribute>(registry, "HealthAttribute");
    Add<SpeedMotionAttribute, FloatAttribute>(registry, "SpeedMotionAttribute");
    Add<SpeedRotationAttribute, FloatAttribute>(registry, "SpeedRotationAttribute");
    Add<BoolAttribute, IAttribute>(registry, "BoolAttribute");
    // RaycastAttribute declares no Describe and no data of its own; its one field is the _value
    // described for BoolAttribute.
    Add<RaycastAttribute, BoolAttribute>(registry, "RaycastAttribute");
    Add<StringAttribute, IAttribute>(registry, "StringAttribute");
    Add<IdAttribute, StringAttribute>(registry, "IdAttribute");
    Add<NameAttribute, StringAttribute>(registry, "NameAttribute");
    Add<ColorAttribute, IAttribute>(registry, "ColorAttribute");
    Add<MoveDirectionAttribute, IAttribute>(registry, "MoveDirectionAttribute");

    Add<SceneObjectAttribute, IAttribute>(registry, "SceneObjectAttribute");
    Add<TransformAttribute, IAttribute>(registry, "TransformAttribute");
    Add<ObjectificationAttribute, IAttribute>(registry, "ObjectificationAttribute");

    Add<MaterialAttribute, IAttribute>(registry, "MaterialAttribute");
    Add<MeshAttribute, IAttribute>(registry, "MeshAttribute");
    Add<SpriteAttribute, IAttribute>(registry, "SpriteAttribute");
    Add<MeshHolderAttribute, IAttribute>(registry, "MeshHolderAttribute");
    Add<RendererAttribute, IAttribute>(registry, "RendererAttribute");
    Add<SkinnedRendererAttribute, RendererAttribute>(registry, "SkinnedRendererAttribute");

    // In C++ these markers derive from EffectAttribute, but that class is not registered, so the
    // registry links them straight to IAttribute. They have no value and hence no Describe.
    Add<StartAimEffectAttribute, IAttribute>(registry, "StartAimEffectAttribute");
    Add<AimingEffectAttribute, IAttribute>(registry, "AimingEffectAttribute");
    Add<MoveEffectAttribute, IAttribute>(registry, "MoveEffectAttribute");
    Add<DeathEffectAttribute, IAttribute>(registry, "DeathEffectAttribute");

    Add<Attributable>(registry, "Attributable");
    Add<AttributableContainer, Attributable>(registry, "AttributableContainer");
    Add<AttributableData, Attributable>(registry, "AttributableData");
    Add<AttributableComponent, engine::Component>(registry, "AttributableComponent");
    Add<AttributableAsset, engine::DataAsset>(registry, "AttributableAsset");
    Add<AttributableAssetData, AttributableAsset>(registry, "AttributableAssetData");

    Add<AbstractHandler, engine::Component>(registry, "AbstractHandler");
    Add<AttributeHandler, AbstractHandler>(registry, "AttributeHandler");
    Add<IntAttributeHandler, AttributeHandler>(registry, "IntAttributeHandler");
    Add<StringAttributeHandler, AttributeHandler>(registry, "StringAttributeHandler");
    Add<MaterialAttributeHandler, AttributeHandler>(registry, "MaterialAttributeHandler");
    Add<MeshAttributeHandler, AttributeHandler>(registry, "MeshAttributeHandler");
    // A sibling of MeshAttributeHandler, not a subclass: both name AttributeHandler as their base
    // and describe their own _tag.
    Add<SkinnedMeshAttributeHandler, AttributeHandler>(registry, "SkinnedMeshAttributeHandler");
}

}  // namespace game
