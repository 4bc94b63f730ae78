#include "building/BlockCursor.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {

struct Geometry {
    std::vector<glm::vec3> vertices, normals;
    std::vector<int32_t> triangles;

    // One face of a box: corners a, b, c, d in order around it, wound so that it is clockwise
    // when seen from the side `normal` points to (then cross(b - a, c - a) points along it).
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& normal) {
        if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
        const int32_t base = static_cast<int32_t>(vertices.size());
        for (const glm::vec3& v : {a, b, c, d}) {
            vertices.push_back(v);
            normals.push_back(normal);
        }
        for (int32_t i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }

    void Box(const glm::vec3& lo, const glm::vec3& hi) {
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
                Quad(corner(false, false), corner(true, false), corner(true, true),
                     corner(false, true), normal);
            }
        }
    }
};

}  // namespace

std::shared_ptr<engine::Mesh> BlockCursor::BuildMesh() {
    Geometry g;
    const float s = kHalfSize, t = kThickness * 0.5f;
    // Each edge runs along one axis at one of the four corners of the other two.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float cu : {-s, s})
            for (float cv : {-s, s}) {
                glm::vec3 lo, hi;
                lo[axis] = -s - t;
                hi[axis] = s + t;
                lo[u] = cu - t;
                hi[u] = cu + t;
                lo[v] = cv - t;
                hi[v] = cv + t;
                g.Box(lo, hi);
            }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(g.vertices);
    mesh->SetNormals(g.normals);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(g.triangles, 0);
    return mesh;
}

engine::Prefab BlockCursor::Template() {
    auto mesh = BuildMesh();
    auto material = std::make_shared<engine::Material>("Unlit");
    material->name = "Cursor";
    material->color = glm::vec4(0.05f, 0.05f, 0.05f, 1.0f);
    return engine::Prefab{"Cursor", [mesh, material](engine::GameObject& o) {
                              o.AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
                              auto* r = o.AddComponent<engine::MeshRenderer>();
                              r->materials = {material};
                              r->castShadows = false;
                              r->receiveShadows = false;
                          }};
}
