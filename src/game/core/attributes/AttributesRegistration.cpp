#include "engine/base/Type.h"
#include "game/Registration.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/ObjectificationAttribute.h"
#include "game/core/attributes/SceneAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/core/attributes/VectorAttributes.h"

namespace game {

namespace {

constexpr const char* Namespace = "Implementations.Fundamentals.";

template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, const char* name) {
    registry.Add<T, Base>(std::string(Namespace) + name);
}

}  // namespace

void RegisterAttributeClasses(engine::ClassRegistry& registry) {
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
    Add<RaycastAttribute, BoolAttribute>(registry, "RaycastAttribute");
    Add<StringAttribute, IAttribute>(registry, "StringAttribute");
    Add<IdAttribute, StringAttribute>(registry, "IdAttribute");
    Add<NameAttribute, StringAttribute>(registry, "NameAttribute");
    Add<ColorAttribute, IAttribute>(registry, "ColorAttribute");
    Add<MoveDirectionAttribute, IAttribute>(registry, "MoveDirectionAttribute");

    Add<SceneObjectAttribute, IAttribute>(registry, "SceneObjectAttribute");
    Add<TransformAttribute, IAttribute>(registry, "TransformAttribute");
    Add<ObjectificationAttribute, IAttribute>(registry, "ObjectificationAttribute");

    Add<StartAimEffectAttribute, IAttribute>(registry, "StartAimEffectAttribute");
    Add<AimingEffectAttribute, IAttribute>(registry, "AimingEffectAttribute");
    Add<MoveEffectAttribute, IAttribute>(registry, "MoveEffectAttribute");
    Add<DeathEffectAttribute, IAttribute>(registry, "DeathEffectAttribute");

    Add<Attributable>(registry, "Attributable");
    Add<AttributableContainer, Attributable>(registry, "AttributableContainer");
    Add<AttributableData, Attributable>(registry, "AttributableData");
    Add<AttributableComponent>(registry, "AttributableComponent");
    Add<AttributableAsset>(registry, "AttributableAsset");
    Add<AttributableAssetData, AttributableAsset>(registry, "AttributableAssetData");
}

}  // namespace game
