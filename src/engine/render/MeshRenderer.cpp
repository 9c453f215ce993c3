/*
 * Settles which mesh two kinds of renderer draw, where its parts stand and how far they reach.
 * MeshRenderer borrows its mesh from a MeshHolder that it looks up on first use, while
 * SkinnedRenderer holds its own and pairs the mesh's bone names with scene transforms by position
 * in the list. A change of mesh or static flag is reported through MarkContentChanged.
 */
#include "engine/render/MeshRenderer.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshHolder::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    for (MeshRenderer* r : Object().GetComponents<MeshRenderer>()) r->MarkContentChanged();
}

const std::shared_ptr<Mesh>& MeshRenderer::DrawnMesh() const {
    // Returned by reference, so the null pointer has to outlive the call.
    static const std::shared_ptr<Mesh> none;
    if (!_holder) _holder = GetComponent<MeshHolder>();
    return _holder ? _holder->SharedMesh() : none;
}

Aabb MeshRenderer::WorldBounds() const {
    const auto& mesh = DrawnMesh();
    if (!mesh) return {};
    return mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::SetStatic(bool isStatic) {
    if (_static == isStatic) return;
    _static = isStatic;
    MarkContentChanged();
}

void MeshRenderer::OnEnable() {
    // Makes DrawnMesh look for the holder again, as the object's components may have changed.
    _holder.Reset();
    Renderer::OnEnable();
}

void SkinnedRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    MarkContentChanged();
}

void SkinnedRenderer::OnEnable() {
    // Bones set beforehand are kept. FindBones adds an entry even for a name it cannot find, which
    // keeps the list in step with the mesh's names.
    if (_bones.empty() && _mesh && !_mesh->BoneNames().empty()) FindBones(GetTransform());
    Renderer::OnEnable();
}

void SkinnedRenderer::FindBones(Transform& root) {
    _bones.clear();
    if (!_mesh) return;
    std::function<Transform*(Transform&, const std::string&)> find = [&](Transform& t,
                                                                         const std::string& name) -> Transform* {
        // The search goes depth first from the root itself, so the first of several equal names
        // wins.
        if (t.Object().Name() == name) return &t;
        for (Transform* child : t.Children())
            if (Transform* found = find(*child, name)) return found;
        return nullptr;
    };
    for (const std::string& name : _mesh->BoneNames()) _bones.emplace_back(find(root, name));
}

void SkinnedRenderer::BoneMatrices(std::vector<Matrix4>& out) const {
    const Matrix4& own = GetTransform().LocalToWorld();
    const std::size_t count = _mesh ? std::min(_mesh->BoneNames().size(), MaxBones) : 0;
    // The renderer takes entry 0, so a mesh with 40 bones fills 32 matrices: the renderer's and 31
    // bones'.
    out.assign(count + 1, own);
    for (std::size_t i = 0; i < count; ++i) {
        // SetBones may have given fewer bones than the mesh has.
        Transform* bone = i < _bones.size() ? _bones[i].Get() : nullptr;
        // Without its bone a part stays where the mesh put it, relative to the renderer.
        out[i + 1] = bone ? bone->LocalToWorld() * _mesh->BindPoses()[i] : own;
    }
}

Aabb SkinnedRenderer::WorldBounds() const {
    if (!_mesh) return {};
    // The rest bounds around each bone's placement: generous, and cheap enough to take every frame.
    std::vector<Matrix4> bones;
    BoneMatrices(bones);
    Aabb result;
    // Places the whole mesh's box as if all of it followed each matrix in turn, so a vertex that
    // follows one of them lies inside.
    for (const Matrix4& m : bones) result.Encapsulate(_mesh->LocalBounds().Transformed(m));
    return result;
}

}  // namespace engine
