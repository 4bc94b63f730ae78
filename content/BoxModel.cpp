#include "content/BoxModel.h"

#include <utility>

#include "platform/render/Mesh.h"

BoxModel& BoxModel::Box(const glm::vec3& lo, const glm::vec3& hi, const glm::vec4& color) {
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            glm::vec3 normal(0.0f);
            normal[axis] = side ? 1.0f : -1.0f;
            auto corner = [&](bool hu, bool hv) {
                glm::vec3 p = lo;
                p[axis] = side ? hi[axis] : lo[axis];
                p[u] = hu ? hi[u] : lo[u];
                p[v] = hv ? hi[v] : lo[v];
                return p;
            };
            Quad(corner(false, false), corner(true, false), corner(true, true), corner(false, true),
                 normal, color);
        }
    }
    return *this;
}

void BoxModel::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& normal,
                    const glm::vec4& color) {
    // Clockwise seen from the side the normal points to (then cross(b - a, c - a) points along it).
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
    const int32_t base = static_cast<int32_t>(vertices_.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        vertices_.push_back(p);
        normals_.push_back(normal);
        colors_.push_back(color);
    }
    for (int32_t i : {0, 1, 2, 0, 2, 3}) triangles_.push_back(base + i);
}

std::shared_ptr<engine::Mesh> BoxModel::Build() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetColors(colors_);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles_, 0);
    return mesh;
}
