#pragma once

#include "engine/base/Maths.h"

namespace engine {

template <class T>
class Fields;

// The light and air of a world: one sun with a shadow map that follows the view, ambient light blended from the sky
// above and the ground below, and distance fog that fades into the sky's own gradient. Colours are sRGB.
struct Environment {
    static void Describe(Fields<Environment>& fields);

    Vector3 sunDirection{-0.45f, -0.8f, 0.4f};  // the way the light travels; need not be unit length
    Color sunColor{1.0f, 0.95f, 0.85f, 1};
    float sunIntensity = 1.0f;

    Color skyZenith{0.22f, 0.48f, 0.90f, 1};
    Color skyHorizon{0.78f, 0.88f, 0.97f, 1};
    Color groundHorizon{0.62f, 0.66f, 0.62f, 1};  // below the horizon, as seen past the ground's edge

    Color skyAmbient{0.55f, 0.68f, 0.90f, 1};
    Color groundAmbient{0.42f, 0.36f, 0.30f, 1};
    float ambientIntensity = 0.55f;

    bool fog = true;
    float fogStart = 25;  // metres from the camera where fog begins
    float fogEnd = 160;   // where only sky is left

    bool shadows = true;
    float shadowDistance = 45;  // metres of view covered by the shadow map
    int shadowMapSize = 2048;
    float shadowStrength = 0.75f;  // 1: shadowed places get ambient light only
};

}  // namespace engine
