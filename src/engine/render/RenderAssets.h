#pragma once

// Authored models and materials: data assets under content/ ("<name>.asset.json") whose meshes and materials the
// renderers share, and the codecs that let a field of type std::shared_ptr<Mesh> or std::shared_ptr<Material> name
// one by its catalogue name. Include this header wherever a class describes such a field, so that every use sees
// the same codec.
//
//     { "$type": "Model",
//       "bones": [ { "name": "Body", "position": [0, 1, 0] }, { "name": "Head", "parent": "Body", "position": [0, 2, 0]
//       } ], "primitives": [ { "shape": "Box", "position": [0, 1.5, 0], "size": [1, 1, 0.6], "color": "#ee6c4d",
//       "bone": "Body" },
//                       { "shape": "Sphere", "position": [0, 2.4, 0], "size": [0.7, 0.7, 0.7], "bone": "Head" } ] }
//
//     { "$type": "Material", "color": "#ffffff", "emission": "#000000", "blend": "Opaque", "unlit": false }

#include <memory>
#include <vector>

#include "engine/content/Codecs.h"
#include "engine/content/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine {

template <class T>
class Fields;

// A model: its primitives are merged into one mesh the first time the mesh is asked for (a scene or template that
// names the model asks while it loads).
class ModelAsset : public DataAsset {
public:
    static void Describe(Fields<ModelAsset>& fields);

    // The merged mesh, named after the asset; throws ModelError for a model that cannot be built.
    const std::shared_ptr<Mesh>& GetMesh();

    std::vector<ModelBone> bones;
    std::vector<Primitive> primitives;

private:
    std::shared_ptr<Mesh> _mesh;
};

// A material as authored; every renderer that names it shares the one Material it makes.
class MaterialAsset : public DataAsset {
public:
    static void Describe(Fields<MaterialAsset>& fields);

    const std::shared_ptr<Material>& GetMaterial();

    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};
    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;

private:
    std::shared_ptr<Material> _material;
};

constexpr auto EnumNames(PrimitiveShape) {
    return std::array{std::pair{PrimitiveShape::Box, "Box"}, std::pair{PrimitiveShape::Wedge, "Wedge"},
                      std::pair{PrimitiveShape::Cylinder, "Cylinder"}, std::pair{PrimitiveShape::Cone, "Cone"},
                      std::pair{PrimitiveShape::Sphere, "Sphere"}};
}
constexpr auto EnumNames(BlendMode) {
    return std::array{std::pair{BlendMode::Opaque, "Opaque"}, std::pair{BlendMode::Transparent, "Transparent"},
                      std::pair{BlendMode::Additive, "Additive"}};
}

// A mesh field names a model asset (or holds one inline); it is written back by the model's name.
template <>
class FieldCodec<std::shared_ptr<Mesh>> final : public ValueCodec<std::shared_ptr<Mesh>> {
public:
    static std::string TypeName(const ClassRegistry&) { return "Model"; }
    void ReadValue(const Json& json, std::shared_ptr<Mesh>& value, ReadContext& context) const override;
    void WriteValue(Json& json, const std::shared_ptr<Mesh>& value, WriteContext& context) const override;
};

// A material field names a material asset (or holds one inline); it is written back by the material's name.
template <>
class FieldCodec<std::shared_ptr<Material>> final : public ValueCodec<std::shared_ptr<Material>> {
public:
    static std::string TypeName(const ClassRegistry&) { return "Material"; }
    void ReadValue(const Json& json, std::shared_ptr<Material>& value, ReadContext& context) const override;
    void WriteValue(Json& json, const std::shared_ptr<Material>& value, WriteContext& context) const override;
};

}  // namespace engine
