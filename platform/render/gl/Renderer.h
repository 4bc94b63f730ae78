#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/SurfacePrograms.h"
#include "platform/render/gl/TextureCache.h"

namespace engine {

class Camera;
struct Frustum;

class Material;
class Scene;
class ParticlePass;

// Draws a scene with OpenGL from its drawing camera: the sky, every active mesh drawer (one
// material per sub-mesh) and the particle systems. Opaque surfaces go first, nearest first, then
// alpha-tested ones (leaves, plants), then the far sea and the sky where those left the view
// open, then blended ones (water, glass) from back to front; most of a software rasteriser's time
// goes into shading pixels, and this order lets the depth test refuse hidden ones before they are
// shaded. Meshes outside the camera's view are skipped, and so are the groups of an opaque mesh's
// faces that all turn away from the camera.
//
// Materials choose how they are drawn by shader name: a name starting with "Chunk" takes its
// light from the vertex colours (block light in r, g, b, sunlight in a); "Unlit" ignores lights;
// anything else is lit by the scene's lights. "Cutout" in the name means alpha-tested,
// "Transparent" blended.
class Renderer {
  public:
    enum class Queue { Opaque, Cutout, Transparent };
    struct Stats {
        int renderersLoaded = 0;
        int renderersDrawn = 0;
        long trianglesLoaded = 0;
        long trianglesDrawn = 0;
        int drawCalls = 0;
        double submitMilliseconds = 0;  // CPU time of one Render call
        // The part of it spent inside the draw calls: on a software driver (llvmpipe) vertex
        // work runs there, on a GPU it is small.
        double drawCallMilliseconds = 0;
        size_t gpuMeshBytes = 0;
        size_t gpuMeshVertices = 0;
        long geometryUploads = 0;
        long colorUploads = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context.
    bool Init(std::string& error);
    // Draws into the bound framebuffer of `width` x `height` pixels.
    void Render(Scene& scene, int width, int height);

    const Stats& stats() const { return stats_; }
    TextureCache& textures() { return textures_; }

    static Queue QueueOf(const Material& m);
    // The summed light of the directional lights that stand above the horizon.
    static glm::vec3 SkyLight(const Scene& scene);

  private:
    struct Item {
        const GpuMeshCache::Entry* mesh;
        int subMesh;
        const Material* material;
        glm::mat4 model;
        float distance;
        // The index ranges of the sub-mesh to draw.
        std::array<FaceGroups::Range, 3> ranges{};
        int rangeCount = 0;
    };
    // What every surface program takes once a frame: camera, lights, fog and the sea.
    struct FrameUniforms {
        glm::mat4 view{1.0f}, viewProj{1.0f};
        glm::vec3 skyLight{0.0f}, skyShade{0.0f}, ambient{0.0f}, fogColor{0.0f}, eye{0.0f};
        glm::vec3 deepColor{0.0f};
        float fogDensity = 0, fogEndScale = 0, seaLevel = 0, logClarity = 0;
        bool sea = false;
        int dirCount = 0, pointCount = 0;
        std::array<glm::vec3, 4> dirDirection{}, dirColor{};
        std::array<glm::vec3, 8> pointPosition{}, pointColor{};
        std::array<float, 8> pointRange{};
    };
    // The world's depths take [0, kWorldDepth]; the far sea lies at kFarSeaDepth behind all of it
    // and the sky at 1, the depth buffer's clear value. So the sea and the sky, drawn after the
    // opaque world, shade only the pixels it left uncovered, and the sky none of the sea's.
    static constexpr double kWorldDepth = 0.999;
    static constexpr double kFarSeaDepth = 0.9995;
    static SurfacePrograms::Variant VariantOf(const Material& m, Queue queue, bool sea);
    // The program of `v` in use (with point lights if the frame has any, for one directional
    // light if it has no more), with this frame's uniforms set on it.
    Shader& UseSurface(SurfacePrograms::Variant v);
    void DepthRange(double nearest, double farthest) const;
    void SetFrameUniforms(Scene& scene, const glm::mat4& view, const glm::mat4& proj,
                          const glm::vec3& skyLight, const glm::vec3& cameraPos);
    void DrawItems(std::vector<Item>& items, Queue queue);
    void DrawFarSea(const Camera& camera, float aspect, const glm::vec3& eye);
    // How far below the horizon (the y of a unit direction, -1 for all the way down) the sky can
    // show: with the far sea drawn it covers everything lower.
    float LowestOpenSky(const glm::mat4& proj, const glm::vec3& eye) const;
    // The three steps of a frame: sort the visible sub-meshes into the queues, draw the queues
    // and the particles, then free what the caches no longer use and note their counts.
    void Gather(Scene& scene, const Frustum& frustum, const glm::vec3& eye);
    void DrawQueues(Scene& scene, const Camera& camera, const glm::mat4& view,
                    const glm::mat4& proj, const glm::vec3& skyLight, int width, int height);
    void Collect();

    SurfacePrograms surfaces_;
    FrameUniforms frameUniforms_;
    std::array<long, SurfacePrograms::kCount> frameUniformsSet_{};
    SkyPass sky_;
    std::unique_ptr<ParticlePass> particles_;
    GpuMeshCache meshes_;
    TextureCache textures_;
    Stats stats_;
    long frame_ = 0;
    bool depthRangeFloat_ = false;
    std::vector<Item> opaque_, cutout_, transparent_;
};

}  // namespace engine
