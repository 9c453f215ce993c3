#pragma once

namespace engine::shaders {

// GLSL ES 3.00 sources. Lighting is done in linear light (colours squared on the way in, square-rooted on the way
// out), with flat faces, a sun with a compared shadow map, sky/ground ambient and fog into the sky's gradient.
extern const char* const LitVertex;
extern const char* const LitFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const EffectVertex;
extern const char* const EffectFragment;
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;

}  // namespace engine::shaders
