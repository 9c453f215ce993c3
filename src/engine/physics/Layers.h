#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of the 32 physics layers, one bit per layer (bit n = layer n).
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t value) : bits(value) {}
    static constexpr LayerMask All() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask None() { return LayerMask(0); }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : None(); }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits & other.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    constexpr bool operator==(const LayerMask&) const = default;

    template <class F>
    static void Describe(F& fields) {
        fields.Field("bits", &LayerMask::bits);
    }
};

// The names of the 32 layers, which pairs of layers collide, and which layers casts see by default. Content
// authors it as lists of names; Resolve turns those into the table. Every pair collides unless it is ignored.
class LayerTable {
public:
    static constexpr int Count = 32;
    // Outside the default set of casts unless content says otherwise.
    static constexpr int NoCastsLayer = 2;

    LayerTable();

    // Builds the table from the authored lists; throws std::invalid_argument naming an unknown layer.
    void Resolve();

    const std::string& Name(int layer) const;
    void SetName(int layer, std::string name);
    // The layer with that name, or -1.
    int Find(std::string_view name) const;
    // The mask of the named layers; throws std::invalid_argument for an unknown name.
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collides);
    // The layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;

    // What a cast sees when it is given no mask.
    LayerMask DefaultCastMask() const { return _defaultCasts; }
    void SetInDefaultCasts(int layer, bool inDefault);

    // Authored form: "names" by layer number (empty for an unnamed layer), "ignore" maps a layer name to the layer
    // names it does not collide with (both ways), "outsideCasts" lists layers that casts skip by default.
    template <class F>
    static void Describe(F& fields) {
        fields.Field("names", &LayerTable::_names);
        fields.Field("ignore", &LayerTable::_ignore);
        fields.Field("outsideCasts", &LayerTable::_outsideCasts);
    }

private:
    int Require(std::string_view name) const;

    std::vector<std::string> _names;
    std::map<std::string, std::vector<std::string>> _ignore;
    std::vector<std::string> _outsideCasts;
    std::array<std::uint32_t, Count> _collides{};
    LayerMask _defaultCasts;
};

}  // namespace engine
