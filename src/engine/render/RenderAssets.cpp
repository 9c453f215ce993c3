/*
 * Turns authored assets into the meshes and materials that renderers share, and reads and writes
 * the fields that refer to them. Reading a field loads the asset through its own codec and asks it
 * for its mesh or material, which is made on the first request and kept. The result carries the
 * asset's catalogue name, and writing a field saves just that name.
 */
#include "engine/render/RenderAssets.h"

#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"

namespace engine {

// The strings are the keys used in authored files, so renaming one breaks existing assets.
void ModelAsset::Describe(Fields<ModelAsset>& fields) {
    fields.Field("bones", &ModelAsset::bones);
    fields.Field("primitives", &ModelAsset::primitives);
}

const std::shared_ptr<Mesh>& ModelAsset::GetMesh() {
    if (!_mesh) {
        Model model{bones, primitives};
        // If this throws, _mesh stays null and the next call tries again. Once the mesh is built,
        // later edits to bones or primitives do not reach it.
        _mesh = BuildMesh(model);
        _mesh->SetName(CatalogueName());
    }
    return _mesh;
}

void MaterialAsset::Describe(Fields<MaterialAsset>& fields) {
    fields.Field("color", &MaterialAsset::color);
    fields.Field("emission", &MaterialAsset::emission);
    fields.Field("blend", &MaterialAsset::blend);
    fields.Field("unlit", &MaterialAsset::unlit);
}

const std::shared_ptr<Material>& MaterialAsset::GetMaterial() {
    if (!_material) {
        _material = std::make_shared<Material>();
        _material->SetName(CatalogueName());
        // The values are copied once. Afterwards a change to the Material shows wherever it is
        // shared, while a change to these fields does not.
        _material->SetBaseColor(color);
        _material->SetEmission(emission);
        _material->SetBlend(blend);
        _material->SetUnlit(unlit);
    }
    return _material;
}

void FieldCodec<std::shared_ptr<Mesh>>::ReadValue(const Json& json, std::shared_ptr<Mesh>& value,
                                                  ReadContext& context) const {
    std::shared_ptr<ModelAsset> model;
    CodecFor<std::shared_ptr<ModelAsset>>().Read(json, &model, context);
    // A field without a model gives a null mesh and is not reported as a failure here.
    if (!model) {
        value.reset();
        return;
    }
    try {
        value = model->GetMesh();
    } catch (const ModelError& e) {
        context.Fail(std::string("the model cannot be built: ") + e.what());
    }
}

void FieldCodec<std::shared_ptr<Mesh>>::WriteValue(Json& json, const std::shared_ptr<Mesh>& value,
                                                   WriteContext& context) const {
    if (!value || value->Name().empty())
        json = nullptr;  // made in code: nothing names it
    else
        json = value->Name();
}

void FieldCodec<std::shared_ptr<Material>>::ReadValue(const Json& json, std::shared_ptr<Material>& value,
                                                      ReadContext& context) const {
    std::shared_ptr<MaterialAsset> material;
    CodecFor<std::shared_ptr<MaterialAsset>>().Read(json, &material, context);
    value = material ? material->GetMaterial() : nullptr;
}

void FieldCodec<std::shared_ptr<Material>>::WriteValue(Json& json, const std::shared_ptr<Material>& value,
                                                       WriteContext& context) const {
    // A material without a name offers nothing to look it up by, so it is written like a missing
    // one.
    if (!value || value->Name().empty())
        json = nullptr;
    else
        json = value->Name();
}

}  // namespace engine
