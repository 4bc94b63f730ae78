#include "platform/render/gl/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/FarSea.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Twilight.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"

namespace engine {
namespace {

using Lighting = SurfacePrograms::Lighting;

Lighting LightingOf(const Material& m) {
    if (m.shader.rfind("Chunk", 0) == 0) return Lighting::Chunk;
    if (m.shader.rfind("Unlit", 0) == 0) return Lighting::Unlit;
    return Lighting::Lit;
}

// The names of the light array elements ("uPointColor[3]"), made once.
struct LightUniformNames {
    std::string dirDirection[4], dirColor[4], pointPosition[8], pointColor[8], pointRange[8];
};
const LightUniformNames& LightNames() {
    static const LightUniformNames names = [] {
        LightUniformNames n;
        for (int i = 0; i < 8; ++i) {
            const std::string k = "[" + std::to_string(i) + "]";
            if (i < 4) n.dirDirection[i] = "uDirDirection" + k, n.dirColor[i] = "uDirColor" + k;
            n.pointPosition[i] = "uPointPosition" + k;
            n.pointColor[i] = "uPointColor" + k;
            n.pointRange[i] = "uPointRange" + k;
        }
        return n;
    }();
    return names;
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

void Renderer::DepthRange(double nearest, double farthest) const {
    if (depthRangeFloat_)
        glDepthRangef(float(nearest), float(farthest));
    else
        glDepthRange(nearest, farthest);
}

bool Renderer::Init(std::string& error) {
    // OpenGL ES knows only the float form, desktop OpenGL before 4.1 only the double one.
    depthRangeFloat_ = !epoxy_is_desktop_gl() || epoxy_gl_version() >= 41;
    if (!surfaces_.Init(error)) return false;
    if (!sky_.Init(error)) return false;
    particles_ = std::make_unique<ParticlePass>();
    return particles_->Init(error);
}

SurfacePrograms::Variant Renderer::VariantOf(const Material& m, Queue queue, bool sea) {
    SurfacePrograms::Variant v;
    v.lighting = LightingOf(m);
    v.cutout = queue == Queue::Cutout;
    // Blended block-world surfaces are the world's water.
    if (queue == Queue::Transparent && v.lighting == Lighting::Chunk)
        v.water = SurfacePrograms::Water::Surface;
    v.sea = sea;
    return v;
}

void Renderer::SetFrameUniforms(Scene& scene, const glm::mat4& view, const glm::mat4& proj,
                                const glm::vec3& skyLight, const glm::vec3& cameraPos) {
    FrameUniforms& f = frameUniforms_;
    f.view = view;
    f.viewProj = proj * view;
    f.skyLight = skyLight;
    // The sun and moon's light, the sky's glow near the horizon, and the night sky that never
    // leaves an open surface quite black, but dark blue.
    f.skyShade = skyLight + Twilight::Light(scene) + glm::vec3(0.02f, 0.03f, 0.07f);
    f.ambient = glm::vec3(RenderSettings::ambientLight);
    // Fog takes on the light of the day, so a night fog does not glow.
    const float fogLight = 0.08f + 0.92f * SkyPass::Brightness(skyLight);
    f.fogColor = glm::vec3(RenderSettings::fogColor) * fogLight;
    f.fogDensity = RenderSettings::fog ? RenderSettings::fogDensity : 0.0f;
    f.fogEndScale =
        RenderSettings::fog && RenderSettings::fogEnd > 0.0f ? 2.0f / RenderSettings::fogEnd : 0.0f;
    f.eye = cameraPos;
    f.sea = FarSea::enabled && cameraPos.y > FarSea::level;
    f.seaLevel = FarSea::level;
    f.deepColor = FarSea::deepColor;
    // A clarity of 0 (or less) leaves nothing of the floor below any depth.
    f.logClarity = FarSea::clarity > 0.0f ? std::max(std::log2(FarSea::clarity), -1.0e4f) : -1.0e4f;

    f.dirCount = 0;
    f.pointCount = 0;
    struct Point {
        glm::vec3 pos, color;
        float range, distance;
    };
    std::vector<Point> near;
    for (Light* l : scene.FindObjectsOfType<Light>()) {
        if (!l->enabled()) continue;
        if (l->type == Light::Type::Directional) {
            // One below the horizon adds nothing (the moon by day, the sun by night).
            const glm::vec3 color = glm::vec3(l->color) * l->intensity * l->Elevation();
            if (f.dirCount >= 4 || color == glm::vec3(0.0f)) continue;
            f.dirDirection[size_t(f.dirCount)] = l->direction();
            f.dirColor[size_t(f.dirCount)] = color;
            ++f.dirCount;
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
        if (f.pointCount >= 8) break;
        const size_t i = size_t(f.pointCount++);
        f.pointPosition[i] = p.pos;
        f.pointColor[i] = p.color;
        f.pointRange[i] = p.range;
    }
}

Shader& Renderer::UseSurface(SurfacePrograms::Variant v) {
    v.pointLights = frameUniforms_.pointCount > 0;
    v.oneDirectional = frameUniforms_.dirCount <= 1;
    Shader& s = surfaces_.Get(v);
    s.Use();
    long& stamp = frameUniformsSet_[size_t(SurfacePrograms::Index(v))];
    if (stamp == frame_) return s;
    stamp = frame_;
    const FrameUniforms& f = frameUniforms_;
    s.Set("uViewProj", f.viewProj);
    s.Set("uTexture", 0);
    s.Set("uSkyLight", f.skyLight);
    s.Set("uSkyShade", f.skyShade);
    s.Set("uAmbient", f.ambient);
    s.Set("uFogColor", f.fogColor);
    s.Set("uFogDensity", f.fogDensity);
    s.Set("uFogEndScale", f.fogEndScale);
    s.Set("uEye", f.eye);
    s.Set("uSeaLevel", f.seaLevel);
    s.Set("uDeepColor", f.deepColor);
    s.Set("uLogClarity", f.logClarity);
    const LightUniformNames& names = LightNames();
    for (int i = 0; i < f.dirCount; ++i) {
        s.Set(names.dirDirection[i].c_str(), f.dirDirection[size_t(i)]);
        s.Set(names.dirColor[i].c_str(), f.dirColor[size_t(i)]);
    }
    for (int i = 0; i < f.pointCount; ++i) {
        s.Set(names.pointPosition[i].c_str(), f.pointPosition[size_t(i)]);
        s.Set(names.pointColor[i].c_str(), f.pointColor[size_t(i)]);
        s.Set(names.pointRange[i].c_str(), f.pointRange[size_t(i)]);
    }
    s.Set("uDirCount", f.dirCount);
    s.Set("uPointCount", f.pointCount);
    return s;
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
        // Opaque sub-meshes are drawn with back faces culled: their triangles go up grouped by
        // facing, so that the groups turned away from the eye can be left out whole.
        uint32_t grouped = 0;
        for (size_t s = 0; s < r->materials.size() && s < 32; ++s)
            if (r->materials[s] && QueueOf(*r->materials[s]) == Queue::Opaque) grouped |= 1u << s;
        const GpuMeshCache::Entry& gpu = meshes_.Get(filter->sharedMesh, frame_, grouped);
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
        // Facing is judged in the mesh's own space, which only a shift keeps axis-aligned.
        const bool shiftOnly = glm::mat3(model) == glm::mat3(1.0f);
        const glm::vec3 localEye = eye - glm::vec3(model[3]);
        for (int s = 0; s < int(gpu.subMeshes.size()); ++s) {
            const GpuMeshCache::SubMesh& sub = gpu.subMeshes[size_t(s)];
            if (s >= int(r->materials.size()) || !r->materials[s] || sub.indexCount == 0) continue;
            const Material* m = r->materials[s].get();
            const Queue queue = QueueOf(*m);
            Item item{&gpu, s, m, model, distance};
            if (queue == Queue::Opaque && sub.grouped && shiftOnly) {
                item.rangeCount = FaceGroups::Visible(sub.groups, localEye, item.ranges);
                if (item.rangeCount == 0) continue;  // every face turned away
            } else {
                item.ranges[0] = FaceGroups::Range{0, sub.indexCount};
                item.rangeCount = 1;
            }
            for (int k = 0; k < item.rangeCount; ++k)
                stats_.trianglesDrawn += item.ranges[size_t(k)].count / 3;
            switch (queue) {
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
        }
    }
}

void Renderer::DrawQueues(Scene& scene, const Camera& camera, const glm::mat4& view,
                          const glm::mat4& proj, const glm::vec3& skyLight, int width, int height) {
    const glm::vec3 eye = camera.transform().position();
    const float aspect = float(width) / float(std::max(height, 1));
    SetFrameUniforms(scene, view, proj, skyLight, eye);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // World triangles are clockwise seen from their front and stay so on screen (see Camera).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // The world first, nearest first, so that hidden surfaces fail the depth test before they are
    // shaded; then the far sea and the sky fill only the pixels it left (see kWorldDepth).
    DepthRange(0.0, kWorldDepth);
    DrawItems(opaque_, Queue::Opaque);
    DrawItems(cutout_, Queue::Cutout);
    DrawFarSea(camera, aspect, eye);
    DepthRange(0.0, 1.0);
    sky_.Draw(scene, view, proj, skyLight, LowestOpenSky(proj, eye));
    DepthRange(0.0, kWorldDepth);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    DrawItems(transparent_, Queue::Transparent);
    particles_->Draw(scene, view, proj, height, camera.VerticalFieldOfView(aspect));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DepthRange(0.0, 1.0);
    glBindVertexArray(0);
}

void Renderer::Collect() {
    if (frame_ % 60 == 0) {
        meshes_.Collect();
        textures_.Collect();
    }
    stats_.gpuMeshBytes = meshes_.stats().bytes;
    stats_.gpuMeshVertices = meshes_.stats().vertices;
    stats_.geometryUploads = meshes_.stats().geometryUploads;
    stats_.colorUploads = meshes_.stats().colorUploads;
}

float Renderer::LowestOpenSky(const glm::mat4& proj, const glm::vec3& eye) const {
    if (!frameUniforms_.sea) return -1.0f;
    // The far sea covers every direction that meets its plane within half its extent, but only
    // where the plane is beyond its near plane (0.5): its nearest point on the screen is at
    // least the eye's height times the cosine of the view's widest angle away.
    const float height = eye.y - FarSea::level;
    const float tanX = 1.0f / proj[0][0], tanY = 1.0f / proj[1][1];
    if (height / std::sqrt(1.0f + tanX * tanX + tanY * tanY) < 1.0f) return -1.0f;
    return -std::min(2.0f * height / FarSea::kExtent + 0.0005f, 1.0f);
}

void Renderer::DrawFarSea(const Camera& camera, float aspect, const glm::vec3& eye) {
    if (!frameUniforms_.sea) return;
    // With a far plane of its own so it reaches the horizon, and at one depth behind the whole
    // world: it shows only where the world drew nothing, and marks those pixels for the sky.
    const GpuMeshCache::Entry& gpu = meshes_.Get(FarSea::PlaneMesh(), frame_);
    Shader& s = UseSurface({Lighting::Chunk, false, SurfacePrograms::Water::FarSea, true});
    s.Set("uViewProj", glm::perspective(glm::radians(camera.VerticalFieldOfView(aspect)), aspect,
                                        0.5f, 4.0f * FarSea::kExtent) *
                           frameUniforms_.view);
    s.Set("uModel",
          glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(eye.x, FarSea::level, eye.z)),
                     glm::vec3(FarSea::kExtent, 1.0f, FarSea::kExtent)));
    s.Set("uColor", glm::vec4(FarSea::surfaceColor));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.White());
    DepthRange(kFarSeaDepth, kFarSeaDepth);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.subMeshes[0].indexCount, gpu.indexType,
                   reinterpret_cast<void*>(gpu.subMeshes[0].byteOffset));
    ++stats_.drawCalls;
    glEnable(GL_CULL_FACE);
    DepthRange(0.0, kWorldDepth);
}

void Renderer::DrawItems(std::vector<Item>& items, Queue queue) {
    if (items.empty()) return;
    if (queue != Queue::Transparent)
        // By material to save state changes, then near to far so hidden surfaces fail the depth
        // test before they are shaded.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.material != b.material ? a.material < b.material : a.distance < b.distance;
        });
    glActiveTexture(GL_TEXTURE0);
    const Material* current = nullptr;
    Shader* program = nullptr;
    for (const Item& it : items) {
        if (it.material != current) {
            current = it.material;
            program = &UseSurface(VariantOf(*current, queue, frameUniforms_.sea));
            glBindTexture(GL_TEXTURE_2D, textures_.Get(current->mainTexture));
            program->Set("uColor", current->color);
            // Plants and water are seen from both sides.
            if (queue == Queue::Opaque)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        program->Set("uModel", it.model);
        glBindVertexArray(it.mesh->vao);
        const auto& sub = it.mesh->subMeshes[size_t(it.subMesh)];
        const size_t indexSize = it.mesh->indexType == GL_UNSIGNED_SHORT ? 2 : 4;
        const auto before = std::chrono::steady_clock::now();
        for (int k = 0; k < it.rangeCount; ++k) {
            const FaceGroups::Range& range = it.ranges[size_t(k)];
            glDrawElements(
                GL_TRIANGLES, range.count, it.mesh->indexType,
                reinterpret_cast<void*>(sub.byteOffset + size_t(range.first) * indexSize));
            ++stats_.drawCalls;
        }
        stats_.drawCallMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                .count();
    }
}

}  // namespace engine
