#include "platform/render/gl/SkyPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/FarSea.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"

namespace engine {

bool SkyPass::Init(std::string& error) {
    if (!shader_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

float SkyPass::Brightness(const glm::vec3& skyLight) {
    // Moonlight lights the ground a little but leaves the sky dark; the sky brightens only as
    // the light approaches daylight.
    const float m = std::max({skyLight.r, skyLight.g, skyLight.b});
    const float t = std::clamp((m - 0.15f) / 0.75f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

SkyPass::Colors SkyPass::ComputeColors(const glm::vec3& skyLight) {
    Colors c{{0.30f, 0.55f, 0.95f}, {0.72f, 0.84f, 0.98f}, {0.36f, 0.35f, 0.34f}};
    if (const Material* m = RenderSettings::skybox.get()) {
        // Grey 0.5 is the neutral tint, as sky materials are usually authored.
        if (m->shader == "Skybox/Procedural") {
            const glm::vec3 tint = glm::vec3(m->GetColor("_SkyTint", glm::vec4(0.5f))) * 2.0f;
            c.top *= tint;
            c.horizon *= glm::mix(glm::vec3(1.0f), tint, 0.5f);
            c.ground = glm::vec3(m->GetColor("_GroundColor", glm::vec4(c.ground, 1.0f)));
        } else {
            const glm::vec3 tint = glm::vec3(m->GetColor("_Tint", glm::vec4(0.5f))) * 2.0f;
            c.top *= tint;
            c.horizon *= glm::mix(glm::vec3(1.0f), tint, 0.5f);
            c.ground *= tint;
        }
    }
    // Night keeps a faint blue so the horizon still reads.
    const float b = Brightness(skyLight);
    const float night = 1.0f - b;
    c.top = glm::clamp(c.top, 0.0f, 1.0f) * (0.04f + 0.96f * b) +
            glm::vec3(0.005f, 0.01f, 0.03f) * night;
    c.horizon = glm::clamp(c.horizon, 0.0f, 1.0f) * (0.06f + 0.94f * b) +
                glm::vec3(0.01f, 0.02f, 0.05f) * night;
    c.ground = glm::clamp(c.ground, 0.0f, 1.0f) * (0.05f + 0.95f * b);
    return c;
}

std::vector<glm::vec2> SkyPass::OpenCorners(const glm::mat4& inverseViewProj, float lowest) {
    const glm::vec2 screen[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glm::vec3 ray[4];
    float longest = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 far = inverseViewProj * glm::vec4(screen[i], 1.0f, 1.0f);
        ray[i] = glm::vec3(far) / far.w;
        longest = std::max(longest, glm::length(ray[i]));
    }
    // A ray r (unnormalised, linear across the screen) points no lower than `lowest` when
    // r.y >= lowest |r|; as no ray on the screen is longer than `longest`, every such ray has
    // r.y - lowest * longest >= 0, a bound linear across the screen (it keeps a little more).
    float side[4];
    for (int i = 0; i < 4; ++i) side[i] = ray[i].y - lowest * longest;
    std::vector<glm::vec2> out;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (side[i] >= 0.0f) out.push_back(screen[i]);
        if ((side[i] >= 0.0f) != (side[j] >= 0.0f))
            out.push_back(glm::mix(screen[i], screen[j], side[i] / (side[i] - side[j])));
    }
    if (out.size() < 3) out.clear();
    return out;
}

void SkyPass::Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& proj,
                   const glm::vec3& skyLight, float lowest) {
    Colors colors = ComputeColors(skyLight);
    std::vector<glm::vec3> discDirs, discColors;
    std::vector<float> discCos;
    float sunHeight = -1.0f, sunPower = 0.0f;
    for (Light* l : scene.FindObjectsOfType<Light>()) {
        if (!l->enabled() || l->type != Light::Type::Directional) continue;
        const glm::vec3 toward = -l->direction();
        const float power = l->intensity * std::max({l->color.r, l->color.g, l->color.b});
        if (power > sunPower) sunPower = power, sunHeight = toward.y;
        if (l->skyDiscSize <= 0 || discDirs.size() >= 2) continue;
        discDirs.push_back(toward);
        discColors.push_back(
            glm::clamp(glm::vec3(l->color) * std::max(l->intensity, 0.6f), 0.0f, 1.2f));
        discCos.push_back(std::cos(glm::radians(l->skyDiscSize)));
    }
    // A low sun warms the horizon at dawn and dusk.
    if (sunHeight > -0.15f && sunHeight < 0.35f) {
        const float warm = 1.0f - std::abs(sunHeight - 0.05f) / 0.3f;
        colors.horizon = glm::mix(colors.horizon, glm::vec3(1.0f, 0.55f, 0.3f),
                                  std::clamp(warm, 0.0f, 1.0f) * 0.6f);
    }

    // Over an endless sea the sky below the horizon is the colour the sea fades into.
    if (FarSea::enabled)
        colors.ground =
            RenderSettings::fog
                ? glm::vec3(RenderSettings::fogColor) * (0.08f + 0.92f * Brightness(skyLight))
                : FarSea::TopColor() * (skyLight + glm::vec3(RenderSettings::ambientLight));

    glm::mat4 rotationOnly = view;
    rotationOnly[3] = glm::vec4(0, 0, 0, 1);
    const glm::mat4 inverseViewProj = glm::inverse(proj * rotationOnly);
    const std::vector<glm::vec2> corners =
        lowest > -1.0f ? OpenCorners(inverseViewProj, lowest)
                       : std::vector<glm::vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    if (corners.empty()) return;
    shader_.Use();
    shader_.Set("uInverseViewProj", inverseViewProj);
    for (size_t i = 0; i < corners.size(); ++i)
        shader_.Set(("uCorner[" + std::to_string(i) + "]").c_str(), corners[i]);
    shader_.Set("uTop", colors.top);
    shader_.Set("uHorizon", colors.horizon);
    shader_.Set("uGround", colors.ground);
    shader_.Set("uDiscCount", int(discDirs.size()));
    for (size_t i = 0; i < discDirs.size(); ++i) {
        const std::string k = "[" + std::to_string(i) + "]";
        shader_.Set(("uDiscDirection" + k).c_str(), discDirs[i]);
        shader_.Set(("uDiscColor" + k).c_str(), discColors[i]);
        shader_.Set(("uDiscCos" + k).c_str(), discCos[i]);
    }
    // At the far plane, with the depth test on: drawn after the opaque world, it shades only the
    // pixels still at the cleared depth, where nothing stands in front of the sky.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(3 * (corners.size() - 2)));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
