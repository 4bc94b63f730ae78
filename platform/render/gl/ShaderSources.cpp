#include "platform/render/gl/ShaderSources.h"

namespace engine::shaders {

const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal.xyz;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProj * uView * world;
}
)";

// Modes: 0 lit by the scene's lights, 1 block world (vertex colour = light levels), 2 unlit.
const char* const kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uMode;
uniform float uAlphaCutoff;
uniform vec3 uSkyLight;
uniform vec3 uTwilight;
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirDirection[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform float uFogDensity;
uniform float uFogEnd;
uniform vec3 uFogColor;
uniform vec3 uEye;
// 1 the world's water surfaces, 2 the far sea plane, 0 anything else.
uniform int uWater;
uniform int uSeaOn;
uniform float uSeaLevel;
uniform vec3 uDeepColor;
uniform float uClarity;
out vec4 fragColor;

// Light levels 1..15 arrive as 1/15..1. Each level down keeps 80 % of the light above it, so
// light falls off quickly near its source and a dark cave stays dark.
float levelCurve(float c) {
    float level = clamp(c * 15.0, 1.0, 15.0);
    return pow(0.8, 15.0 - level);
}

// What the light of the sun and moon makes of an open surface: their own light plus the glow of
// the sky while the sun is near the horizon, so dusk and dawn stay readable; and the night sky
// never leaves an open surface quite black, but dark blue.
vec3 skyShade(vec3 sky) {
    return sky + uTwilight + vec3(0.02, 0.03, 0.07);
}

vec3 pointLights(vec3 n, bool facing) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosition[i] - vWorld;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
        float lambert = facing ? max(dot(n, d / max(dist, 0.001)), 0.0) : 1.0;
        sum += uPointColor[i] * fade * fade * lambert;
    }
    return sum;
}

// Water seen from above the sea: the deeper a floor lies below the surface the more it takes on
// the colour of deep water; the surface itself is clear looking down and turns opaque, mirroring
// the sky, towards the horizon. The far plane is that surface over water too deep to see through.
// Deep water is lit as the surface it colours, so a dark cave below the sea stays dark.
vec4 seaLook(vec4 color, vec3 n, vec3 light) {
    float depth = uSeaLevel - vWorld.y;
    if (uWater == 2) color.rgb = mix(uDeepColor * light, color.rgb, color.a);
    if (uWater != 2 && depth > 0.01) {
        float murk = 1.0 - pow(uClarity, depth);
        color.rgb = mix(color.rgb, uDeepColor * light, murk);
        if (uWater == 1) color.a = mix(color.a, 1.0, murk);
    }
    if (uWater > 0) {
        float facing = abs(dot(n, normalize(uEye - vWorld)));
        float mirror = pow(1.0 - facing, 3.0);
        color.rgb = mix(color.rgb, uFogColor, mirror * 0.35);
        color.a = uWater == 2 ? 1.0 : mix(color.a, 1.0, mirror);
    }
    return color;
}

void main() {
    vec4 texel = texture(uTexture, vUV);
    if (texel.a < uAlphaCutoff) discard;
    vec3 n = normalize(vNormal);
    vec4 color;
    if (uMode == 1) {
        // Fixed shading per face direction keeps block edges readable whatever the sun does.
        float face = n.y > 0.5 ? 1.0 : (n.y < -0.5 ? 0.5 : (abs(n.x) > 0.5 ? 0.8 : 0.65));
        vec3 block = vec3(levelCurve(vColor.r), levelCurve(vColor.g), levelCurve(vColor.b)) *
                     vec3(1.0, 0.93, 0.82);
        vec3 sun = levelCurve(vColor.a) * skyShade(uSkyLight);
        vec3 light = max(block, sun) + uAmbient + pointLights(n, false);
        color = vec4(texel.rgb * uColor.rgb * light * face, texel.a * uColor.a);
        if (uSeaOn == 1 && uEye.y > uSeaLevel) color = seaLook(color, n, light);
    } else if (uMode == 0) {
        vec3 light = uAmbient + uSkyLight * 0.35 + pointLights(n, true);
        for (int i = 0; i < 4; ++i) {
            if (i >= uDirCount) break;
            light += uDirColor[i] * max(dot(n, -uDirDirection[i]), 0.0);
        }
        color = texel * uColor * vColor * vec4(light, 1.0);
    } else {
        color = texel * uColor * vColor;
    }
    // Per fragment, so that a large triangle (the far sea) is fogged as evenly as a small one.
    // Haze over open water is thinner than over land, so the sea still reads far out.
    bool sea = uSeaOn == 1 && uEye.y > uSeaLevel && vWorld.y < uSeaLevel + 0.01;
    float d = length(vWorld - uEye);
    float keep = exp(-uFogDensity * (sea ? 0.45 : 1.0) * d);
    if (uFogEnd > 0.0) keep = min(keep, clamp(2.0 - 2.0 * d / uFogEnd, 0.0, 1.0));
    fragColor = vec4(mix(uFogColor, color.rgb, keep), color.a);
}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform int uDiscCount;
uniform vec3 uDiscDirection[2];
uniform vec3 uDiscColor[2];
uniform float uDiscCos[2];
out vec4 fragColor;
void main() {
    vec4 p = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w);
    vec3 color = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6))
                              : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    for (int i = 0; i < 2; ++i) {
        if (i >= uDiscCount) break;
        float c = dot(dir, uDiscDirection[i]);
        float edge = smoothstep(uDiscCos[i] - 0.0004, uDiscCos[i] + 0.0004, c);
        float glow = pow(max(c, 0.0), 64.0) * 0.35;
        float aboveGround = smoothstep(-0.03, 0.0, dir.y);
        color += uDiscColor[i] * (edge + glow) * aboveGround;
    }
    fragColor = vec4(color, 1.0);
}
)";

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
