/*
 * Holds the layer names, a symmetric collision table with one 32-bit row a layer, and the default
 * mask of casts. The constructor's defaults serve until Resolve rebuilds the table and the mask
 * from the authored lists, so it has to run after those are filled in, and it discards earlier
 * SetCollides and SetInDefaultCasts changes. Setters ignore layer numbers outside 0 to 31.
 */
#include "engine/physics/Layers.h"

#include <stdexcept>

namespace engine {

namespace {
bool Valid(int layer) { return layer >= 0 && layer < LayerTable::Count; }
const std::string noName;
}  // namespace

LayerTable::LayerTable() : _names(Count) {
    _names[0] = "Default";
    // Listed by number because the layer has no name yet; Require accepts that form when Resolve
    // reads the list.
    _outsideCasts.push_back(std::to_string(NoCastsLayer));
    _collides.fill(0xffffffffu);
    _defaultCasts = ~LayerMask::Of(NoCastsLayer);
}

void LayerTable::Resolve() {
    // Authored names may be fewer or more than Count, and later lookups index all 32 entries.
    _names.resize(Count);
    _collides.fill(0xffffffffu);
    for (const auto& [name, others] : _ignore) {
        const int a = Require(name);
        for (const auto& other : others) SetCollides(a, Require(other), false);
    }
    _defaultCasts = LayerMask::All();
    for (const auto& name : _outsideCasts) SetInDefaultCasts(Require(name), false);
}

int LayerTable::Require(std::string_view name) const {
    // Names come first, so a layer named "5" is found by that name and not as number 5.
    int layer = Find(name);
    // A layer may also be given by its number, so that unnamed layers can be listed.
    if (layer < 0 && !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos &&
        name.size() <= 2) {
        // At most two digits get here, so stoi cannot fail: "31" passes and "32" is turned away
        // below.
        layer = std::stoi(std::string(name));
        if (!Valid(layer)) layer = -1;
    }
    if (layer < 0) throw std::invalid_argument("unknown physics layer '" + std::string(name) + "'");
    return layer;
}

const std::string& LayerTable::Name(int layer) const { return Valid(layer) ? _names[layer] : noName; }

void LayerTable::SetName(int layer, std::string name) {
    if (Valid(layer)) _names[layer] = std::move(name);
}

int LayerTable::Find(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (_names[i] == name) return i;
    return -1;
}

LayerMask LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | LayerMask::Of(Require(name));
    return mask;
}

bool LayerTable::Collides(int a, int b) const { return Valid(a) && Valid(b) && ((_collides[a] >> b) & 1u) != 0; }

void LayerTable::SetCollides(int a, int b, bool collides) {
    if (!Valid(a) || !Valid(b)) return;
    if (collides) {
        // Both rows change together, so Collides answers the same for (a, b) and (b, a).
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    } else {
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    }
}

LayerMask LayerTable::CollisionMask(int layer) const {
    return Valid(layer) ? LayerMask(_collides[layer]) : LayerMask();
}

void LayerTable::SetInDefaultCasts(int layer, bool inDefault) {
    if (!Valid(layer)) return;
    _defaultCasts = inDefault ? (_defaultCasts | LayerMask::Of(layer)) : (_defaultCasts & ~LayerMask::Of(layer));
}

}  // namespace engine
