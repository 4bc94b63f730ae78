#include "scenes/CloudLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ValueNoise.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "weather/CameraFollower.h"
#include "weather/CloudCover.h"

namespace {

constexpr int kSize = 128;
constexpr int kTiles = 5;  // a 5 x 5 sheet reaches past the camera's far plane

}  // namespace

std::shared_ptr<engine::Texture> CloudLayer::PaintTexture(bool overcast) {
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    texture->pointFilter = false;
    const unsigned seed = overcast ? 81 : 71;
    const engine::ValueNoise big(4, seed), mid(8, seed + 1), small(16, seed + 2),
        fine(32, seed + 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (float(x) + 0.5f) / kSize, v = (float(y) + 0.5f) / kSize;
            const float n = big.At(u, v) * 0.5f + mid.At(u, v) * 0.25f + small.At(u, v) * 0.15f +
                            fine.At(u, v) * 0.1f;
            const float t = std::clamp((n - 0.42f) / 0.22f, 0.0f, 1.0f);
            float cover = t * t * (3.0f - 2.0f * t);
            // The deck: closed but for thinner streaks, so it still has some texture.
            if (overcast) cover = 0.72f + 0.28f * std::clamp((n - 0.3f) / 0.4f, 0.0f, 1.0f);
            // Thick parts a little darker underneath, as a lit cloud seen from below.
            const float shade = 1.0f - 0.18f * cover * cover;
            const auto c = uint8_t(std::lround(255.0f * shade));
            texture->SetPixel(x, y, c, c, uint8_t(std::min(255.0f, 255.0f * shade + 6.0f)),
                              uint8_t(std::lround(255.0f * cover)));
        }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> CloudLayer::MakeMaterial() {
    auto m = std::make_shared<engine::Material>("Clouds/Transparent");
    m->name = "Clouds";
    m->mainTexture = PaintTexture();
    return m;
}

float CloudLayer::EdgeFade(float x, float z) {
    // Full over the middle tiles, nothing at the rim: a sheet cut off in a straight line would
    // draw that line across the sky (and the moon), and a band along the horizon.
    const float half = TILE * kTiles * 0.5f;
    const float r = std::sqrt(x * x + z * z);
    return std::clamp((half - r) / (half - TILE), 0.0f, 1.0f);
}

namespace {

engine::GameObject* Sheet(engine::Scene& scene, const char* name, float height,
                          const std::shared_ptr<engine::Material>& material, glm::vec2 drift) {
    const float TILE = CloudLayer::TILE;
    engine::GameObject* o = scene.Create(name);
    // One quad per tile, each showing the whole seamless picture.
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<int32_t> triangles;
    const float half = TILE * kTiles * 0.5f;
    for (int tz = 0; tz < kTiles; ++tz)
        for (int tx = 0; tx < kTiles; ++tx) {
            const int first = int(vertices.size());
            const float x0 = -half + TILE * float(tx), z0 = -half + TILE * float(tz);
            vertices.insert(
                vertices.end(),
                {{x0, 0, z0}, {x0, 0, z0 + TILE}, {x0 + TILE, 0, z0 + TILE}, {x0 + TILE, 0, z0}});
            uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            for (int i = 0; i < 4; ++i) {
                normals.push_back({0, 1, 0});
                const glm::vec3& v = vertices[size_t(first + i)];
                colors.push_back(glm::vec4(1.0f, 1.0f, 1.0f, CloudLayer::EdgeFade(v.x, v.z)));
            }
            triangles.insert(triangles.end(),
                             {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetColors(colors);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles, 0);
    o->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    o->AddComponent<engine::MeshRenderer>()->materials = {material};
    auto* follow = o->AddComponent<CameraFollower>();
    follow->offset = {0.0f, height, 0.0f};
    follow->followHeight = false;
    follow->snap = TILE;
    follow->drift = drift;
    return o;
}

}  // namespace

engine::GameObject* CloudLayer::Create(engine::Scene& scene,
                                       const std::shared_ptr<engine::Material>& material) {
    auto overcast = std::make_shared<engine::Material>("Clouds/Transparent");
    overcast->name = "Overcast";
    overcast->mainTexture = PaintTexture(true);
    overcast->color = glm::vec4(glm::vec3(material->color), 0.0f);
    // The deck hangs under the clouds, so from the ground it covers them.
    engine::GameObject* deck = Sheet(scene, "Overcast", HEIGHT - 12.0f, overcast, {0.8f, 0.3f});
    engine::GameObject* clouds = Sheet(scene, "Clouds", HEIGHT, material, {1.2f, 0.5f});
    auto* cover = scene.Create("Cloud Cover")->AddComponent<CloudCover>();
    cover->clouds = material;
    cover->overcast = overcast;
    cover->overcastSheet = deck->handle();
    cover->cloudsSheet = clouds->handle();
    return clouds;
}
