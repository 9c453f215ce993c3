#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Object.h"

namespace engine {

class Texture;

enum class BlendMode {
    Opaque,       // lit, writes depth, casts shadows
    Transparent,  // lit, blended by alpha over what is behind, drawn back to front
    Additive,     // unlit glow added to what is behind
};

// How a surface looks: named colour and number properties ("_Color" the base colour that multiplies the vertex
// colour, "_EmissionColor" light the surface gives off itself), a blend mode and an optional texture. Materials are
// shared by the renderers that use them; a renderer's own copy comes from Renderer::GetMaterial.
class Material : public engine::Object {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view EmissionProperty = "_EmissionColor";

    Material();

    // A property that was never set reads as white for "_Color" and black for any other colour.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetFloat(std::string_view property, float value);

    Color BaseColor() const { return GetColor(ColorProperty); }
    void SetBaseColor(const Color& color) { SetColor(ColorProperty, color); }
    Color Emission() const { return GetColor(EmissionProperty); }
    void SetEmission(const Color& color) { SetColor(EmissionProperty, color); }

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);
    bool IsTransparent() const { return _blend != BlendMode::Opaque; }
    // Unlit surfaces show their colour as it is, with no sun, shadow or ambient light (fog still applies).
    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit);

    const std::shared_ptr<Texture>& MainTexture() const { return _texture; }

    // A new material with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // Bumped on every change.
    std::uint64_t Version() const { return _version; }

private:
    struct ColorEntry {
        std::string name;
        Color value;
    };
    struct FloatEntry {
        std::string name;
        float value;
    };
    std::vector<ColorEntry> _colors;
    std::vector<FloatEntry> _floats;
    BlendMode _blend = BlendMode::Opaque;
    bool _unlit = false;
    std::shared_ptr<Texture> _texture;
    std::uint64_t _version = 0;
};

}  // namespace engine
