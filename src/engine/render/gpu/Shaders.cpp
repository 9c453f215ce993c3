/*
 * Supplies the GLSL text for lit meshes, shadow casters, the sky, effects and the overlay, one
 * vertex and fragment pair for each. Shared functions are macros that expand to string literals,
 * so the compiler joins them to the raw strings beside them. The sources carry no version line,
 * because BuildProgram puts that and the defines in front; the SKINNED define is how one vertex
 * source serves both bone-driven and plain meshes. Fog blends towards the same gradient function
 * that the sky pass draws, so distant surfaces melt into the sky behind them.
 */
#include "engine/render/gpu/Shaders.h"

namespace engine::shaders {

namespace {
// The sky's gradient by view direction. The sky pass adds the sun's disc; fog uses the gradient and the soft glow
// only, which is cheaper and looks the same at a distance.
#define IRONSTRIDE_SKY_FUNCTION                                             \
    "uniform vec3 uZenith;\n"                                               \
    "uniform vec3 uHorizon;\n"                                              \
    "uniform vec3 uGround;\n"                                               \
    "uniform vec3 uSunDir;\n"                                               \
    "uniform vec3 uSunColor;\n"                                             \
    "vec3 skyGradient(vec3 dir) {\n"                                        \
    "    float y = dir.y;\n"                                                \
    "    vec3 c = y >= 0.0 ? mix(uHorizon, uZenith, sqrt(min(y, 1.0)))\n"   \
    "                      : mix(uHorizon, uGround, min(-y * 6.0, 1.0));\n" \
    "    float s = max(dot(dir, uSunDir), 0.0);\n"                          \
    "    float s4 = s * s; s4 *= s4;\n"                                     \
    "    return c + uSunColor * (0.22 * s4 * s4 * s4);\n"                   \
    "}\n"

// How far into the fog a pixel lies, from 0 (nearer than the fog's start) to 1 (beyond its end).
#define IRONSTRIDE_FOG_FUNCTION                                                    \
    "uniform vec3 uCameraPos;\n"                                                   \
    "uniform vec2 uFog;\n"                                                         \
    "float fogAmount(float dist) {\n"                                              \
    "    return clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
    "}\n"

// The matrix that places a vertex: its bone's in a skinned mesh, else the model's.
#define IRONSTRIDE_MODEL_MATRIX_FUNCTION    \
    "uniform mat4 uModel;\n"                \
    "#ifdef SKINNED\n"                      \
    "uniform mat4 uBones[32];\n"            \
    "mat4 modelMatrix() {\n"                \
    "    return uBones[min(aBone, 31u)];\n" \
    "}\n"                                   \
    "#else\n"                               \
    "mat4 modelMatrix() {\n"                \
    "    return uModel;\n"                  \
    "}\n"                                   \
    "#endif\n"

// The vertex of effects and of the overlay, as the renderer's effect vertex lays it out.
#define IRONSTRIDE_QUAD_VERTEX_INPUTS           \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec4 aColor;\n"    \
    "layout(location = 2) in vec2 aUv;\n"
}  // namespace

// The inputs come before the spliced function because its skinned form reads aBone, which it caps
// at 31, the last entry of uBones. Squaring takes a vertex colour of 0.5 to 0.25 in linear light.
// The normal is normalized before the shadow offset, so the push is 0.04 world units whatever the
// model's scale.
const char* const LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aBone;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
)" IRONSTRIDE_MODEL_MATRIX_FUNCTION R"(
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out vec4 vShadow;
void main() {
    mat4 m = modelMatrix();
    vec4 world = m * vec4(aPosition, 1.0);
    vWorld = world.xyz;
#ifdef SKINNED
    // Bones turn and move; a bone scaled unevenly would tilt normals a little, which flat shading forgives.
    vNormal = normalize(mat3(m) * aNormal);
#else
    vNormal = normalize(uNormalMatrix * aNormal);
#endif
    vColor = aColor.rgb * aColor.rgb;
    // Pushed a little along the normal, so that lit faces do not shadow themselves.
    vShadow = uShadowMatrix * vec4(world.xyz + vNormal * 0.04, 1.0);
    gl_Position = uViewProj * world;
}
)";

// uColor is multiplied in without squaring, so it must arrive linear, unlike in EffectFragment.
// Points outside the shadow map count as sunlit, and faces turned from the sun skip the lookup.
// With a shadow strength of 0.6, a fully hidden point keeps 0.4 of its sun. Ambient goes by the
// normal's height: all sky facing up, all ground facing down, half of each on a wall. Fog is eased
// at both ends, so an amount of 0.25 blends in about 0.16. The clamp before the square root
// matters because a negative input is undefined there.
const char* const LitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uShadows;
uniform int uUnlit;
uniform sampler2DShadow uShadowMap;
)" IRONSTRIDE_SKY_FUNCTION IRONSTRIDE_FOG_FUNCTION R"(
out vec4 fragColor;
float sunVisibility() {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Two filtered taps half a texel apart: soft edges for a phone's budget.
    float d = uShadowTexel * 0.5;
    return 0.5 * (texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z)));
}
void main() {
    vec3 albedo = vColor * uColor.rgb;
    vec3 color;
    if (uUnlit != 0) {
        color = albedo;
    } else {
        vec3 n = normalize(vNormal);
        float sun = max(dot(n, uSunDir), 0.0);
        if (sun > 0.0) sun *= mix(1.0, sunVisibility(), uShadowStrength);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color = albedo * (ambient + uSunColor * sun);
    }
    color += uEmission;
    vec3 toPixel = vWorld - uCameraPos;
    float dist = length(toPixel);
    float fog = fogAmount(dist);
    if (fog > 0.0) color = mix(color, skyGradient(toPixel / max(dist, 0.0001)), fog * fog * (3.0 - 2.0 * fog));
    fragColor = vec4(sqrt(max(color, vec3(0.0))), uColor.a);
}
)";

// Reads positions and bones from the same locations as LitVertex and places them with the same
// function, so one vertex layout serves both and the shadow keeps the drawn shape. The brackets
// make this two matrix-by-vector products instead of a costlier matrix-by-matrix one.
const char* const ShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in uint aBone;
uniform mat4 uViewProj;
)" IRONSTRIDE_MODEL_MATRIX_FUNCTION R"(
void main() {
    gl_Position = uViewProj * (modelMatrix() * vec4(aPosition, 1.0));
}
)";

// Writes no colour: the depth that rasterizing stores is the whole result. The empty main is still
// needed, as an OpenGL ES program does not link without a fragment shader.
const char* const ShadowFragment = R"(
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3),
// which cover the viewport. Subtracting the near point from the far one gives the view ray without
// the camera's position. It is left unnormalized because the plain difference interpolates
// correctly across the triangle. Depth comes out as exactly 1.0, so against a buffer cleared to
// 1.0 the depth test must accept equal values.
const char* const SkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
    // One triangle over the whole viewport, on the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The high power makes the sun's disc: one degree off centre it is still about 0.87, at five
// degrees about 0.03. The gradient's own glow uses only the 12th power and so spreads far wider.
// Below the horizon the ground colour is reached in full at a height of -1/6.
const char* const SkyFragment = R"(
precision highp float;
in vec3 vDirection;
)" IRONSTRIDE_SKY_FUNCTION R"(
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    float s = max(dot(dir, uSunDir), 0.0);
    fragColor = vec4(sqrt(skyGradient(dir) + uSunColor * 0.9 * pow(s, 900.0)), 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. Alpha is not squared with the
// colour, since it is coverage and not light.
const char* const EffectVertex = IRONSTRIDE_QUAD_VERTEX_INPUTS R"(
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);
    vUv = aUv;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const EffectFragment = R"(
precision highp float;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform int uShape;
uniform int uTextured;
uniform int uAdditive;
uniform sampler2D uTexture;
)" IRONSTRIDE_SKY_FUNCTION IRONSTRIDE_FOG_FUNCTION R"(
out vec4 fragColor;
void main() {
    vec4 c = vColor * vec4(uColor.rgb * uColor.rgb, uColor.a);
    if (uTextured != 0) {
        vec4 t = texture(uTexture, vUv);
        c *= vec4(t.rgb * t.rgb, t.a);
    } else if (uShape == 0) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0) * 1.6;
    } else if (uShape == 1) {
        float r = abs(vUv.y * 2.0 - 1.0);
        c.a *= clamp(1.0 - r * r, 0.0, 1.0);
    }
    vec3 toPixel = vWorld - uCameraPos;
    float dist = length(toPixel);
    float fog = fogAmount(dist);
    if (uAdditive != 0) {
        // Glow fades out with distance rather than turning into sky.
        fragColor = vec4(sqrt(max(c.rgb, vec3(0.0))), c.a * (1.0 - fog));
    } else {
        vec3 rgb = mix(c.rgb, skyGradient(toPixel / max(dist, 0.0001)), fog);
        fragColor = vec4(sqrt(max(rgb, vec3(0.0))), c.a);
    }
}
)";

// Maps overlay units to clip space with the origin at the bottom left and y upwards: on a 1920 by
// 1080 screen, (960, 540) lands at the centre. The position's z is ignored.
const char* const OverlayVertex = IRONSTRIDE_QUAD_VERTEX_INPUTS R"(
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colours pass through as stored, with no squaring or square root, so the overlay blends in
// display values and not in linear light.
const char* const OverlayFragment = R"(
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uTextured != 0) c *= texture(uTexture, vUv);
    fragColor = c;
}
)";

}  // namespace engine::shaders
