/*
 * Names the renderer's types and their data fields for the content system. Describe functions pair
 * a text name with a member pointer for each field they expose, and RegisterRenderClasses enters
 * the types in a ClassRegistry under names that begin with "Engine.". Registration runs from base
 * to derived, so a type that names a base comes after that base. State that a renderer rebuilds
 * while running, such as material ownership flags or trail points, is left out of the
 * descriptions.
 */
#include "engine/render/RenderClasses.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderAssets.h"

namespace engine {

// The text and the member pointer are written separately, so renaming the C++ member leaves the
// text name as it was. Changing the text changes the name the field is known by.
void Primitive::Describe(Fields<Primitive>& fields) {
    fields.Field("shape", &Primitive::shape);
    fields.Field("position", &Primitive::position);
    fields.Field("rotation", &Primitive::rotation);
    fields.Field("size", &Primitive::size);
    fields.Field("color", &Primitive::color);
    fields.Field("bone", &Primitive::bone);
    fields.Field("segments", &Primitive::segments);
}

void ModelBone::Describe(Fields<ModelBone>& fields) {
    fields.Field("name", &ModelBone::name);
    fields.Field("parent", &ModelBone::parent);
    fields.Field("position", &ModelBone::position);
}

// Describes one entry on its own; ParticleSettings exposes its bursts as a single field, and this
// type is registered ahead of it.
void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Field("time", &ParticleBurst::time);
    fields.Field("count", &ParticleBurst::count);
}

// The parameter has no name because its value is not used: its type alone picks this overload.
// Each pair ties an enumerator to its text, so ParticleEmitShape::Cone goes with "Cone". A new
// enumerator has no text until a pair is added here.
constexpr auto EnumNames(ParticleEmitShape) {
    return std::array{std::pair{ParticleEmitShape::Sphere, "Sphere"},
                      std::pair{ParticleEmitShape::Hemisphere, "Hemisphere"},
                      std::pair{ParticleEmitShape::Cone, "Cone"}};
}

// These settings form a value type with no base class in the registry. ParticleSystem exposes them
// as one field, _settings, instead of repeating them, so a new setting needs a line here and none
// in ParticleSystem::Describe.
void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    fields.Field("duration", &ParticleSettings::duration);
    fields.Field("looping", &ParticleSettings::looping);
    fields.Field("playOnEnable", &ParticleSettings::playOnEnable);
    fields.Field("lifetime", &ParticleSettings::lifetime);
    fields.Field("speed", &ParticleSettings::speed);
    fields.Field("size", &ParticleSettings::size);
    fields.Field("startColor", &ParticleSettings::startColor);
    fields.Field("startColorAlt", &ParticleSettings::startColorAlt);
    fields.Field("endSize", &ParticleSettings::endSize);
    fields.Field("endColor", &ParticleSettings::endColor);
    fields.Field("gravity", &ParticleSettings::gravity);
    fields.Field("drag", &ParticleSettings::drag);
    fields.Field("rate", &ParticleSettings::rate);
    fields.Field("bursts", &ParticleSettings::bursts);
    fields.Field("shape", &ParticleSettings::shape);
    fields.Field("radius", &ParticleSettings::radius);
    fields.Field("angle", &ParticleSettings::angle);
    fields.Field("worldSpace", &ParticleSettings::worldSpace);
    fields.Field("maxParticles", &ParticleSettings::maxParticles);
}

// Registered as a plain value type, apart from the Atmosphere component, which exposes a single
// _settings field of its own.
void Environment::Describe(Fields<Environment>& fields) {
    fields.Field("sunDirection", &Environment::sunDirection);
    fields.Field("sunColor", &Environment::sunColor);
    fields.Field("sunIntensity", &Environment::sunIntensity);
    fields.Field("skyZenith", &Environment::skyZenith);
    fields.Field("skyHorizon", &Environment::skyHorizon);
    fields.Field("groundHorizon", &Environment::groundHorizon);
    fields.Field("skyAmbient", &Environment::skyAmbient);
    fields.Field("groundAmbient", &Environment::groundAmbient);
    fields.Field("ambientIntensity", &Environment::ambientIntensity);
    fields.Field("fog", &Environment::fog);
    fields.Field("fogStart", &Environment::fogStart);
    fields.Field("fogEnd", &Environment::fogEnd);
    fields.Field("shadows", &Environment::shadows);
    fields.Field("shadowDistance", &Environment::shadowDistance);
    fields.Field("shadowMapSize", &Environment::shadowMapSize);
    fields.Field("shadowStrength", &Environment::shadowStrength);
}

void Atmosphere::Describe(Fields<Atmosphere>& fields) { fields.Field("_settings", &Atmosphere::_settings); }

// As a member of the class, this can take pointers to private fields. The _owned flags are not
// described, so a material list filled through these fields can be longer than its flags; Renderer
// resizes the flags before it reads them. The Graphics link and the content version are running
// state and stay out as well.
void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Field("_materials", &Renderer::_materials);
    fields.Field("_castShadows", &Renderer::_castShadows);
}

void MeshHolder::Describe(Fields<MeshHolder>& fields) { fields.Field("_mesh", &MeshHolder::_mesh); }

// Adds just the static flag. Materials and shadow casting are described on Renderer, which is
// named as the base when this type is registered.
void MeshRenderer::Describe(Fields<MeshRenderer>& fields) { fields.Field("_static", &MeshRenderer::_static); }

// Unlike MeshRenderer, this type describes a mesh field of its own, next to its bones.
void SkinnedRenderer::Describe(Fields<SkinnedRenderer>& fields) {
    fields.Field("_mesh", &SkinnedRenderer::_mesh);
    fields.Field("_bones", &SkinnedRenderer::_bones);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) { fields.Field("_settings", &ParticleSystem::_settings); }

// The recorded points, the head position and the clock are absent because Record fills them in as
// the trail runs.
void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Field("time", &TrailRenderer::time);
    fields.Field("startWidth", &TrailRenderer::startWidth);
    fields.Field("endWidth", &TrailRenderer::endWidth);
    fields.Field("startColor", &TrailRenderer::startColor);
    fields.Field("endColor", &TrailRenderer::endColor);
    fields.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    fields.Field("emitting", &TrailRenderer::emitting);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Field("color", &SpriteRenderer::color);
    fields.Field("billboard", &SpriteRenderer::billboard);
}

// Where Register takes a second type, that type is the base. Keep a new class below its base in
// this list, as TrailRenderer stands below EffectRenderer, which stands below Renderer.
void RegisterRenderClasses(ClassRegistry& registry) {
    // The two content bases may already be in the registry, so they are added only when the lookup
    // finds nothing. The registrations after them have no such check and run on every call.
    if (!registry.Find<Component>()) Register<Component>(registry, "Engine.Component");
    if (!registry.Find<DataAsset>()) Register<DataAsset>(registry, "Engine.DataAsset");
    Register<Primitive>(registry, "Engine.Primitive");
    Register<ModelBone>(registry, "Engine.ModelBone");
    Register<ParticleBurst>(registry, "Engine.ParticleBurst");
    Register<ParticleSettings>(registry, "Engine.ParticleSettings");
    // The registered name can differ from the C++ name: ModelAsset becomes "Engine.Model" and
    // MaterialAsset becomes "Engine.Material".
    Register<ModelAsset, DataAsset>(registry, "Engine.Model");
    Register<MaterialAsset, DataAsset>(registry, "Engine.Material");
    Register<Environment>(registry, "Engine.Environment");
    Register<Atmosphere, Component>(registry, "Engine.Atmosphere");
    Register<MeshHolder, Component>(registry, "Engine.MeshHolder");
    Register<Renderer, Component>(registry, "Engine.Renderer");
    Register<MeshRenderer, Renderer>(registry, "Engine.MeshRenderer");
    Register<SkinnedRenderer, Renderer>(registry, "Engine.SkinnedRenderer");
    Register<EffectRenderer, Renderer>(registry, "Engine.EffectRenderer");
    Register<ParticleSystem, EffectRenderer>(registry, "Engine.ParticleSystem");
    Register<TrailRenderer, EffectRenderer>(registry, "Engine.TrailRenderer");
    Register<SpriteRenderer, EffectRenderer>(registry, "Engine.SpriteRenderer");
}

}  // namespace engine
