/*
 * Stores colours and numbers as short lists searched by name, so setting a name again overwrites
 * its entry. Each setter bumps the version, even when the value is unchanged.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material() { SetName("Material"); }

Color Material::GetColor(std::string_view property) const {
    for (const auto& c : _colors)
        if (c.name == property) return c.value;
    // Base colour multiplies, so white leaves the vertex colour as it is; black makes an unset
    // emission add no light.
    return property == ColorProperty ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

void Material::SetColor(std::string_view property, const Color& color) {
    ++_version;
    for (auto& c : _colors)
        if (c.name == property) {
            c.value = color;
            return;
        }
    _colors.push_back({std::string(property), color});
}

float Material::GetFloat(std::string_view property, float fallback) const {
    for (const auto& f : _floats)
        if (f.name == property) return f.value;
    return fallback;
}

void Material::SetFloat(std::string_view property, float value) {
    ++_version;
    for (auto& f : _floats)
        if (f.name == property) {
            f.value = value;
            return;
        }
    _floats.push_back({std::string(property), value});
}

void Material::SetBlend(BlendMode blend) {
    _blend = blend;
    ++_version;
}

void Material::SetUnlit(bool unlit) {
    _unlit = unlit;
    ++_version;
}

std::shared_ptr<Material> Material::Clone() const {
    // Property lists are copied, so later edits stay separate, but the texture is shared. The copy
    // keeps its own version count, starting at 0.
    auto copy = std::make_shared<Material>();
    copy->SetName(Name() + " (Instance)");
    copy->_colors = _colors;
    copy->_floats = _floats;
    copy->_blend = _blend;
    copy->_unlit = _unlit;
    copy->_texture = _texture;
    return copy;
}

}  // namespace engine
