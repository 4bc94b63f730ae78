#include "platform/render/FarSea.h"

#include <vector>

#include "platform/render/Mesh.h"

namespace engine {

void FarSea::Reset() {
    enabled = false;
    level = 0.0f;
    surfaceColor = {0.14f, 0.42f, 0.62f, 0.6f};
    deepColor = {0.03f, 0.17f, 0.27f};
    clarity = 0.82f;
}

std::shared_ptr<Mesh> FarSea::PlaneMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = std::make_shared<Mesh>();
        const std::vector<glm::vec3> v = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        m->SetVertices(v);
        m->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 1, 0)));
        m->SetUVs(std::vector<glm::vec2>(4, glm::vec2(0.5f)));
        // Block light level 1, sunlight 15: the open sea under the sky.
        m->SetColors(std::vector<glm::vec4>(4, glm::vec4(1.0f / 15, 1.0f / 15, 1.0f / 15, 1.0f)));
        m->SetSubMeshCount(1);
        m->SetTriangles(std::vector<int32_t>{0, 1, 2, 0, 2, 3}, 0);
        return m;
    }();
    return mesh;
}

glm::vec3 FarSea::TopColor() {
    return glm::mix(deepColor, glm::vec3(surfaceColor), surfaceColor.a);
}

}  // namespace engine
