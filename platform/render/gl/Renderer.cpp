#include "platform/render/gl/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "platform/scene/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/render/FarSea.h"
#include "platform/render/Frustum.h"
#include "platform/scene/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/render/Twilight.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

int ModeOf(const Material& m) {
    if (m.shader.rfind("Chunk", 0) == 0) return 1;
    if (m.shader.rfind("Unlit", 0) == 0) return 2;
    return 0;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Queue Renderer::QueueOf(const Material& m) {
    if (m.shader.find("Transparent") != std::string::npos) return Queue::Transparent;
    if (m.shader.find("Cutout") != std::string::npos) return Queue::Cutout;
    return Queue::Opaque;
}

glm::vec3 Renderer::SkyLight(const Scene& scene) {
    glm::vec3 sum(0.0f);
    for (Light* l : scene.FindObjectsOfType<Light>())
        if (l->enabled() && l->type == Light::Type::Directional)
            sum += glm::vec3(l->color) * l->intensity * l->Elevation();
    return sum;
}

bool Renderer::Init(std::string& error) {
    if (!surface_.Build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment, error))
        return false;
    if (!sky_.Init(error)) return false;
    particles_ = std::make_unique<ParticlePass>();
    return particles_->Init(error);
}

void Renderer::SetFrameUniforms(Scene& scene, const glm::mat4& view, const glm::mat4& proj,
                                const glm::vec3& skyLight, const glm::vec3& cameraPos) {
    surface_.Use();
    surface_.Set("uView", view);
    surface_.Set("uProj", proj);
    surface_.Set("uTexture", 0);
    surface_.Set("uSkyLight", skyLight);
    surface_.Set("uTwilight", Twilight::Light(scene));
    surface_.Set("uAmbient", glm::vec3(RenderSettings::ambientLight));
    // Fog takes on the light of the day, so a night fog does not glow.
    const float fogLight = 0.08f + 0.92f * SkyPass::Brightness(skyLight);
    surface_.Set("uFogColor", glm::vec3(RenderSettings::fogColor) * fogLight);
    surface_.Set("uFogDensity", RenderSettings::fog ? RenderSettings::fogDensity : 0.0f);
    surface_.Set("uEye", cameraPos);
    surface_.Set("uWater", 0);
    surface_.Set("uSeaOn", FarSea::enabled ? 1 : 0);
    surface_.Set("uSeaLevel", FarSea::level);
    surface_.Set("uDeepColor", FarSea::deepColor);
    surface_.Set("uClarity", FarSea::clarity);
    surface_.Set("uFogEnd", RenderSettings::fog ? RenderSettings::fogEnd : 0.0f);

    int dirs = 0, points = 0;
    struct Point {
        glm::vec3 pos, color;
        float range, distance;
    };
    std::vector<Point> near;
    for (Light* l : scene.FindObjectsOfType<Light>()) {
        if (!l->enabled()) continue;
        if (l->type == Light::Type::Directional) {
            if (dirs >= 4) continue;
            const std::string k = "[" + std::to_string(dirs++) + "]";
            surface_.Set(("uDirDirection" + k).c_str(), l->direction());
            surface_.Set(("uDirColor" + k).c_str(),
                         glm::vec3(l->color) * l->intensity * l->Elevation());
        } else {
            const glm::vec3 p = l->transform().position();
            near.push_back({p, glm::vec3(l->color) * l->intensity, l->range,
                            glm::distance(p, cameraPos) - l->range});
        }
    }
    // The eight point lights nearest the camera.
    std::sort(near.begin(), near.end(),
              [](const Point& a, const Point& b) { return a.distance < b.distance; });
    for (const Point& p : near) {
        if (points >= 8) break;
        const std::string k = "[" + std::to_string(points++) + "]";
        surface_.Set(("uPointPosition" + k).c_str(), p.pos);
        surface_.Set(("uPointColor" + k).c_str(), p.color);
        surface_.Set(("uPointRange" + k).c_str(), p.range);
    }
    surface_.Set("uDirCount", dirs);
    surface_.Set("uPointCount", points);
}

void Renderer::Render(Scene& scene, int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    ++frame_;
    stats_ = Stats{};
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera* camera = Camera::current(scene);
    if (!camera) return;

    const glm::mat4 view = camera->ViewMatrix();
    const glm::mat4 proj = camera->ProjectionMatrix(float(width) / float(std::max(height, 1)));
    const Frustum frustum(proj * view);
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 skyLight = SkyLight(scene);

    sky_.Draw(scene, view, proj, skyLight);

    Gather(scene, frustum, eye);
    DrawQueues(scene, *camera, view, proj, skyLight, width, height);
    Collect();
    stats_.submitMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::Gather(Scene& scene, const Frustum& frustum, const glm::vec3& eye) {
    opaque_.clear();
    cutout_.clear();
    transparent_.clear();
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) continue;
        const GpuMeshCache::Entry& gpu = meshes_.Get(filter->sharedMesh, frame_);
        long triangles = 0;
        for (const auto& s : gpu.subMeshes) triangles += s.indexCount / 3;
        ++stats_.renderersLoaded;
        stats_.trianglesLoaded += triangles;

        const glm::mat4 model = r->transform().localToWorldMatrix();
        // World bounds of the local box: the eight corners, transformed.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 local((c & 1) ? gpu.boundsMax.x : gpu.boundsMin.x,
                                  (c & 2) ? gpu.boundsMax.y : gpu.boundsMin.y,
                                  (c & 4) ? gpu.boundsMax.z : gpu.boundsMin.z);
            const glm::vec3 w = glm::vec3(model * glm::vec4(local, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
        if (!frustum.Intersects(lo, hi)) continue;
        ++stats_.renderersDrawn;
        const float distance = glm::distance(eye, (lo + hi) * 0.5f);
        for (int s = 0; s < int(gpu.subMeshes.size()); ++s) {
            if (s >= int(r->materials.size()) || !r->materials[s] ||
                gpu.subMeshes[s].indexCount == 0)
                continue;
            const Material* m = r->materials[s].get();
            Item item{&gpu, s, m, model, distance};
            switch (QueueOf(*m)) {
                case Queue::Opaque:
                    opaque_.push_back(item);
                    break;
                case Queue::Cutout:
                    cutout_.push_back(item);
                    break;
                case Queue::Transparent:
                    transparent_.push_back(item);
                    break;
            }
            stats_.trianglesDrawn += gpu.subMeshes[s].indexCount / 3;
        }
    }
}

void Renderer::DrawQueues(Scene& scene, const Camera& camera, const glm::mat4& view,
                          const glm::mat4& proj, const glm::vec3& skyLight, int width,
                          int height) {
    const glm::vec3 eye = camera.transform().position();
    SetFrameUniforms(scene, view, proj, skyLight, eye);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // World triangles are clockwise seen from their front and stay so on screen (see Camera).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawFarSea(camera, float(width) / float(std::max(height, 1)), eye);
    DrawItems(opaque_, Queue::Opaque);
    DrawItems(cutout_, Queue::Cutout);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    DrawItems(transparent_, Queue::Transparent);
    particles_->Draw(scene, view, proj, height,
                     camera.VerticalFieldOfView(float(width) / float(std::max(height, 1))));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::Collect() {
    if (frame_ % 60 == 0) {
        meshes_.Collect();
        textures_.Collect();
    }
    stats_.gpuMeshBytes = meshes_.stats().bytes;
    stats_.geometryUploads = meshes_.stats().geometryUploads;
    stats_.colorUploads = meshes_.stats().colorUploads;
}

void Renderer::DrawFarSea(const Camera& camera, float aspect, const glm::vec3& eye) {
    if (!FarSea::enabled || eye.y <= FarSea::level) return;
    // Behind everything drawn later, and with a far plane of its own so it reaches the horizon.
    const GpuMeshCache::Entry& gpu = meshes_.Get(FarSea::PlaneMesh(), frame_);
    surface_.Use();
    surface_.Set("uProj", glm::perspective(glm::radians(camera.VerticalFieldOfView(aspect)), aspect,
                                           0.5f, 4.0f * FarSea::kExtent));
    surface_.Set("uModel",
                 glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(eye.x, FarSea::level, eye.z)),
                            glm::vec3(FarSea::kExtent, 1.0f, FarSea::kExtent)));
    surface_.Set("uMode", 1);
    surface_.Set("uWater", 2);
    surface_.Set("uAlphaCutoff", -1.0f);
    surface_.Set("uColor", glm::vec4(FarSea::surfaceColor));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.White());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.subMeshes[0].indexCount, gpu.indexType,
                   reinterpret_cast<void*>(gpu.subMeshes[0].byteOffset));
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    surface_.Set("uProj", camera.ProjectionMatrix(aspect));
    surface_.Set("uWater", 0);
}

void Renderer::DrawItems(std::vector<Item>& items, Queue queue) {
    if (items.empty()) return;
    surface_.Use();
    surface_.Set("uAlphaCutoff", queue == Queue::Cutout ? 0.5f : -1.0f);
    if (queue != Queue::Transparent)
        // By material to save state changes, then near to far so hidden surfaces fail the depth
        // test before they are shaded.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.material != b.material ? a.material < b.material : a.distance < b.distance;
        });
    glActiveTexture(GL_TEXTURE0);
    const Material* current = nullptr;
    for (const Item& it : items) {
        if (it.material != current) {
            current = it.material;
            glBindTexture(GL_TEXTURE_2D, textures_.Get(current->mainTexture));
            surface_.Set("uColor", current->color);
            surface_.Set("uMode", ModeOf(*current));
            // Blended block-world surfaces are the world's water.
            surface_.Set("uWater", queue == Queue::Transparent && ModeOf(*current) == 1 ? 1 : 0);
            // Plants and water are seen from both sides.
            if (queue == Queue::Opaque)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        surface_.Set("uModel", it.model);
        glBindVertexArray(it.mesh->vao);
        const auto& sub = it.mesh->subMeshes[it.subMesh];
        const auto before = std::chrono::steady_clock::now();
        glDrawElements(GL_TRIANGLES, sub.indexCount, it.mesh->indexType,
                       reinterpret_cast<void*>(sub.byteOffset));
        stats_.drawCallMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                .count();
        ++stats_.drawCalls;
    }
}

}  // namespace engine
