#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {

template <class T>
class Fields;
class Mesh;

enum class PrimitiveShape { Box, Wedge, Cylinder, Cone, Sphere };

// One coloured solid of a model. Its size is the full extent along its own axes before rotation: a cylinder and a
// cone stand along y with size.x and size.z as diameters; a wedge is a box whose top falls from the back edge (-z) to
// the front bottom edge (+z).
struct Primitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position{0};
    Vector3 rotation{0};  // Euler degrees
    Vector3 size{1};
    Color color{1, 1, 1, 1};
    // The bone that carries it, by name; empty for the model itself.
    std::string bone;
    // Sides of round shapes (at least 3); a sphere has half as many rings.
    int segments = 12;

    static void Describe(Fields<Primitive>& fields);
};

// A bone of a model: its rest pivot in the model's space. The scene's bone objects hang under the parent's.
struct ModelBone {
    std::string name;
    std::string parent;
    Vector3 position{0};

    static void Describe(Fields<ModelBone>& fields);
};

// A model: coloured primitives, some on bones, merged into one mesh when it loads.
struct Model {
    std::vector<ModelBone> bones;
    std::vector<Primitive> primitives;
};

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Merges the primitives into one flat-shaded mesh: every face has its own vertices and normal, each vertex the
// primitive's colour and the index of its bone. Throws ModelError for an unknown bone or parent, a repeated bone
// name, or a parent that is not listed before its child.
std::shared_ptr<Mesh> BuildMesh(const Model& model);

}  // namespace engine
