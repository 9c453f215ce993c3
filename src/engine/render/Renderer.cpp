/*
 * Keeps a renderer's material list, clones shared materials on demand, and ties the renderer to
 * its world's Graphics. _owned runs parallel to _materials and marks the entries that are already
 * private clones. Changes to the list end in MarkContentChanged, which raises the version and
 * tells Graphics.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
    MarkContentChanged();
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Flags may be missing for a list read from content; without this, _owned[0] below could index
    // an empty vector.
    _owned.resize(_materials.size(), false);
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
    } else {
        _materials[0] = std::move(material);
        _owned[0] = false;
    }
    MarkContentChanged();
}

void Renderer::EnsureOwnMaterials() {
    // A list read from content arrives without its flags: all shared.
    _owned.resize(_materials.size(), false);
    bool changed = false;
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // Null slots stay null and unowned, and a clone is never cloned again, so repeated calls
        // return the same materials.
        if (_owned[i] || !_materials[i]) continue;
        _materials[i] = _materials[i]->Clone();
        _owned[i] = true;
        changed = true;
    }
    if (changed) MarkContentChanged();
}

Material* Renderer::GetMaterial() {
    EnsureOwnMaterials();
    return _materials.empty() ? nullptr : _materials[0].get();
}

std::vector<std::shared_ptr<Material>> Renderer::Materials() {
    EnsureOwnMaterials();
    return _materials;
}

void Renderer::MarkContentChanged() {
    // The version rises even with no Graphics attached, so a later comparison still shows the
    // change.
    ++_contentVersion;
    if (_graphics) _graphics->OnRendererChanged(*this);
}

void Renderer::OnEnable() {
    if (Graphics* g = GetWorld().FindService<Graphics>()) g->Add(*this);
}

void Renderer::OnDisable() {
    if (_graphics) _graphics->Remove(*this);
}

void Renderer::OnDestroy() {
    if (_graphics) _graphics->Remove(*this);
}

}  // namespace engine
