/*
 * Holds the GLSL bodies of three program pairs: surfaces, sky and particles. None carries a
 * version line, and the surface pair tests switches it doesn't define, so both have to be put in
 * front before compiling. Its vertex stage decodes either vertex form and passes on world
 * position, light or colour, and a normal or face shade; its fragment stage applies light, then
 * the sea, then fog. The two stages declare what they share under the same conditions, so build
 * them with equal switches and change both sides together.
 */
#include "platform/render/gl/ShaderSources.h"

namespace engine::shaders {

// The surface program comes in variants (see SurfacePrograms), chosen by these switches, each
// always defined as 0 or 1 (WATER 0, 1 or 2): CHUNK takes the light from the vertex colours
// (block light levels in r, g, b, sunlight in a), UNLIT ignores lights, neither means lit by the
// scene's lights; CUTOUT drops the texels under half opacity; WATER is 1 for the world's water
// surfaces and 2 for the far sea plane; SEA is on while the far sea is drawn, the eye above it;
// POINTS adds the point lights (without, there are none near the camera); DIRS is the most
// directional lights a scene-lit surface takes, 1 or 4.
const char* const kSurfaceVertex = R"(
// A float-form position (w 1) or the four bytes of a cell-form vertex (w from 128, CellVertex).
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUV;
#if CHUNK
// Block light (r, g, b, tinted) and sunlight (a) through the light curve.
out vec4 vLight;
#else
out vec4 vColor;
#endif
#if CHUNK && WATER == 0
// The fixed shade of the face's direction: one value per face, since its corners share a normal.
out float vFace;
#else
out vec3 vNormal;
#endif

// Light levels 1..15 arrive as 1/15..1. Each level down keeps 80 % of the light above it, so
// light falls off quickly near its source and a dark cave stays dark: 0.8^(15 - level), written
// as one exp2 per channel (0.32192809 = -log2(0.8)).
vec4 levelCurve(vec4 c) {
    return exp2((clamp(c * 15.0, 1.0, 15.0) - 15.0) * 0.32192809);
}

void main() {
    vec3 position = aPosition.xyz;
    vec3 normal = aNormal.xyz;
    vec4 color = aColor;
    if (aPosition.w >= 128.0) {
        // Sixteenths from -0.5 with their ninth bits, and the normal's axis and sign: exact.
        uint w = uint(aPosition.w);
        position = (aPosition.xyz + vec3(uvec3(w, w >> 1u, w >> 2u) & 1u) * 256.0) * 0.0625 - 0.5;
        uint direction = (w >> 3u) & 7u;
        float flip = (direction & 1u) == 1u ? -1.0 : 1.0;
        normal = vec3(equal(uvec3(direction >> 1u), uvec3(0u, 1u, 2u))) * flip;
        // Grey colours went up as (r, a).
        if ((w & 64u) != 0u) color = aColor.xxxy;
    }
    vec4 world = uModel * vec4(position, 1.0);
    vWorld = world.xyz;
    vUV = aUV;
#if CHUNK
    vLight = levelCurve(color) * vec4(1.0, 0.93, 0.82, 1.0);
#else
    vColor = color;
#endif
    vec3 n = mat3(uModel) * normal;
#if CHUNK && WATER == 0
    n = normalize(n);
    vFace = n.y > 0.5 ? 1.0 : (n.y < -0.5 ? 0.5 : (abs(n.x) > 0.5 ? 0.8 : 0.65));
#else
    vNormal = n;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vWorld;
in vec2 vUV;
#if CHUNK
in vec4 vLight;
#else
in vec4 vColor;
#endif
#if CHUNK && WATER == 0
in float vFace;
#else
in vec3 vNormal;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
// The light of the sun and moon on an open surface: their own light, the glow of the sky while
// the sun is near the horizon and the faint blue of the night sky.
uniform vec3 uSkyShade;
uniform vec3 uSkyLight;
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirDirection[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform float uFogDensity;
// 2 / the distance where fog covers everything; 0 without that limit.
uniform float uFogEndScale;
uniform vec3 uFogColor;
uniform vec3 uEye;
uniform float uSeaLevel;
uniform vec3 uDeepColor;
// log2 of the fraction of a floor's colour left per unit of depth under water.
uniform float uLogClarity;
out vec4 fragColor;

#if POINTS
vec3 pointLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosition[i] - vWorld;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
#if CHUNK
        float lambert = 1.0;
#else
        float lambert = max(dot(n, d / max(dist, 0.001)), 0.0);
#endif
        sum += uPointColor[i] * fade * fade * lambert;
    }
    return sum;
}
#endif

#if CHUNK && SEA
// Water seen from above the sea: the deeper a floor lies below the surface the more it takes on
// the colour of deep water; the surface itself is clear looking down and turns opaque, mirroring
// the sky, towards the horizon. The far plane is that surface over water too deep to see through.
// Deep water is lit as the surface it colours, so a dark cave below the sea stays dark.
vec4 seaLook(vec4 color, vec3 n, vec3 light) {
#if WATER == 2
    color.rgb = mix(uDeepColor * light, color.rgb, color.a);
#else
    float depth = uSeaLevel - vWorld.y;
    if (depth > 0.01) {
        float murk = 1.0 - exp2(uLogClarity * depth);
        color.rgb = mix(color.rgb, uDeepColor * light, murk);
#if WATER == 1
        color.a = mix(color.a, 1.0, murk);
#endif
    }
#endif
#if WATER > 0
    float facing = 1.0 - abs(dot(n, normalize(uEye - vWorld)));
    float mirror = facing * facing * facing;
    color.rgb = mix(color.rgb, uFogColor, mirror * 0.35);
#if WATER == 2
    color.a = 1.0;
#else
    color.a = mix(color.a, 1.0, mirror);
#endif
#endif
    return color;
}
#endif

void main() {
    vec4 texel = texture(uTexture, vUV);
#if CUTOUT
    if (texel.a < 0.5) discard;
#endif
#if CHUNK && WATER == 0
    float face = vFace;
    vec3 n = vec3(0.0, 1.0, 0.0);
#else
    vec3 n = normalize(vNormal);
#endif
    vec4 color;
#if CHUNK
#if WATER > 0
    // Fixed shading per face direction keeps block edges readable whatever the sun does.
    float face = n.y > 0.5 ? 1.0 : (n.y < -0.5 ? 0.5 : (abs(n.x) > 0.5 ? 0.8 : 0.65));
#endif
    vec3 light = max(vLight.rgb, vLight.a * uSkyShade) + uAmbient;
#if POINTS
    light += pointLights(n);
#endif
    color = vec4(texel.rgb * uColor.rgb * light * face, texel.a * uColor.a);
#if SEA
    color = seaLook(color, n, light);
#endif
#elif UNLIT
    color = texel * uColor * vColor;
#else
    vec3 light = uAmbient + uSkyLight * 0.35;
#if POINTS
    light += pointLights(n);
#endif
    for (int i = 0; i < DIRS; ++i) {
        if (i >= uDirCount) break;
        light += uDirColor[i] * max(dot(n, -uDirDirection[i]), 0.0);
    }
    color = texel * uColor * vColor * vec4(light, 1.0);
#endif
    // Per fragment, so that a large triangle (the far sea) is fogged as evenly as a small one.
    // Haze over open water is thinner than over land, so the sea still reads far out.
    float d = length(vWorld - uEye);
#if SEA
    float haze = vWorld.y < uSeaLevel + 0.01 ? 0.45 : 1.0;
#else
    float haze = 1.0;
#endif
    float keep = min(exp(-uFogDensity * haze * d), clamp(2.0 - d * uFogEndScale, 0.0, 1.0));
    fragColor = vec4(mix(uFogColor, color.rgb, keep), color.a);
}
)";

// The sky is a fan over the corners of the part of the screen it may show in (uCorner, in
// normalised device coordinates), and each corner carries its view ray. A perspective
// projection's inverse gives the far plane one w, so the ray is linear across the screen and a
// pixel gets its own by interpolation, without a matrix product of its own.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
uniform vec2 uCorner[5];
out vec3 vRay;
void main() {
    // Triangle t of the fan is corners 0, t + 1 and t + 2.
    int k = gl_VertexID % 3;
    vec2 p = uCorner[k == 0 ? 0 : gl_VertexID / 3 + k];
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Interpolated rays vary in length, hence the normalize. Both branches give uHorizon at dir.y 0,
// so no seam shows, and the test keeps a negative base out of pow, where the result is undefined.
// Below the horizon the ground colour takes over quickly: 0.6 of it at y -0.1, all of it from -1/6
// down. Discs fade out between y 0 and -0.03. uDiscCos is the cosine of a disc's angular radius,
// and the 0.0004 either side softens its rim. The first product gives c^2 and five squarings lead
// through 4, 8, 16 and 32 to 64.
const char* const kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform int uDiscCount;
uniform vec3 uDiscDirection[2];
uniform vec3 uDiscColor[2];
uniform float uDiscCos[2];
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    vec3 color = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6))
                              : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    float aboveGround = smoothstep(-0.03, 0.0, dir.y);
    for (int i = 0; i < 2; ++i) {
        if (i >= uDiscCount) break;
        float c = dot(dir, uDiscDirection[i]);
        // Facing away from a disc, or below the horizon, neither its edge nor its glow shows:
        // the moon by day (or the sun by night) costs the sky almost nothing.
        if (c <= 0.0 || aboveGround <= 0.0) continue;
        float edge = smoothstep(uDiscCos[i] - 0.0004, uDiscCos[i] + 0.0004, c);
        // c to the 64th by squaring, cheaper than pow's exp2(64 log2 c).
        float g = c * c;
        g *= g;
        g *= g;
        g *= g;
        g *= g;
        g *= g;
        color += uDiscColor[i] * (edge + g * 0.35) * aboveGround;
    }
    fragColor = vec4(color, 1.0);
}
)";

// Sizes a point by its depth in view space, where the camera looks along -z, so -view.z is the
// distance ahead. With aSize 0.1 and uPixelsPerUnit 800, a particle is 8 pixels wide at depth 10
// and 4 at depth 20; at depth 1 the 80 it would get is cut to 64. The floor of 0.05 avoids
// dividing by zero or by the negative depth of a particle behind the eye, and the lower limit of 1
// keeps distant ones from shrinking below a pixel. Desktop GL heeds gl_PointSize only while
// GL_PROGRAM_POINT_SIZE is enabled, and lines ignore it.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uView;
uniform mat4 uProj;
uniform float uPixelsPerUnit;
out vec4 vColor;
void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    gl_Position = uProj * view;
    gl_PointSize = clamp(aSize * uPixelsPerUnit / max(-view.z, 0.05), 1.0, 64.0);
    vColor = aColor;
}
)";

// gl_PointCoord runs from 0 to 1 across a point, so `d` is the offset from its centre, and
// comparing the squared length with 0.25 cuts a circle of radius 0.5 without a square root. The
// middle of an edge gives exactly 0.25 and stays; a corner gives 0.5 and goes. The coordinate is
// undefined for lines, so uStreaks must be non-zero when they are drawn. The colour leaves as it
// came from the vertex, with neither scene light nor fog applied here, so any such tint has to be
// in aColor already.
const char* const kParticleFragment = R"(
in vec4 vColor;
uniform int uStreaks;
out vec4 fragColor;
void main() {
    // Points are round; streaks are drawn as lines and keep every fragment.
    if (uStreaks == 0) {
        vec2 d = gl_PointCoord - vec2(0.5);
        if (dot(d, d) > 0.25) discard;
    }
    fragColor = vColor;
}
)";

}  // namespace engine::shaders
