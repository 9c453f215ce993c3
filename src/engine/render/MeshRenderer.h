#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class Fields;

class Transform;

// Supplies the mesh that a MeshRenderer on the same object draws.
class MeshHolder : public Component {
public:
    static void Describe(Fields<MeshHolder>& fields);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> _mesh;
};

// Draws the mesh of the MeshHolder on its object with its transform. A static renderer promises not to move: the
// renderer merges static scenery that shares a material into a few large batches and draws those instead.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    // The holder's mesh, or null.
    const std::shared_ptr<Mesh>& DrawnMesh() const;
    Aabb WorldBounds() const override;

    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic);

protected:
    void OnEnable() override;

private:
    friend class MeshHolder;
    mutable Ref<MeshHolder> _holder;
    bool _static = false;
};

// Draws a mesh whose vertices follow bones: vertex bone 0 follows the renderer's own transform, bone i follows
// Bones()[i - 1] placed relative to the mesh's bind pose. A missing or destroyed bone transform leaves its vertices
// with the renderer.
class SkinnedRenderer : public Renderer {
public:
    static void Describe(Fields<SkinnedRenderer>& fields);

    static constexpr std::size_t MaxBones = 31;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    // Takes each of the mesh's bones from the descendant of `root` with that name.
    void FindBones(Transform& root);

    // World matrices for vertex bones 0 to the mesh's bone count.
    void BoneMatrices(std::vector<Matrix4>& out) const;
    Aabb WorldBounds() const override;

protected:
    // Without bones set, it takes the mesh's bones from the descendants of its own object.
    void OnEnable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
};

}  // namespace engine
