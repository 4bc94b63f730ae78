#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextMeshId{1};

template <class T>
bool FitsVertexCount(std::span<const T> values, size_t vertexCount) {
    return values.empty() || values.size() == vertexCount;
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId.fetch_add(1)) {}

void Mesh::GeometryChanged() {
    ++geometryVersion_;
    ++colorVersion_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    vertexCount_ = 0;
    GeometryChanged();
}

void Mesh::ReleaseCpuCopy() {
    // shrink_to_fit is only a request; swapping with empty vectors frees for certain.
    std::vector<glm::vec3>().swap(vertices_);
    std::vector<glm::vec3>().swap(normals_);
    std::vector<glm::vec2>().swap(uv_);
    std::vector<glm::vec4>().swap(colors_);
    for (auto& list : triangles_) std::vector<int32_t>().swap(list);
}

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
        for (auto& list : triangles_) list.clear();
    }
    vertices_.assign(vertices.begin(), vertices.end());
    vertexCount_ = static_cast<int>(vertices_.size());
    GeometryChanged();
}

bool Mesh::SetNormals(std::span<const glm::vec3> normals) {
    if (!FitsVertexCount(normals, vertices_.size())) return false;
    normals_.assign(normals.begin(), normals.end());
    GeometryChanged();
    return true;
}

bool Mesh::SetUVs(std::span<const glm::vec2> uv) {
    if (!FitsVertexCount(uv, vertices_.size())) return false;
    uv_.assign(uv.begin(), uv.end());
    GeometryChanged();
    return true;
}

bool Mesh::SetColors(std::span<const glm::vec4> colors) {
    if (!FitsVertexCount(colors, size_t(vertexCount_))) return false;
    colors_.assign(colors.begin(), colors.end());
    ++colorVersion_;
    return true;
}

bool Mesh::SwapColors(std::vector<glm::vec4>& colors) {
    if (!FitsVertexCount(std::span<const glm::vec4>(colors), size_t(vertexCount_))) return false;
    colors_.swap(colors);
    ++colorVersion_;
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    triangles_.resize(static_cast<size_t>(std::max(count, 0)));
    GeometryChanged();
}

bool Mesh::SetTriangles(std::span<const int32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount() || triangles.size() % 3 != 0) return false;
    // Against the vertices held: a released mesh takes no triangles before new vertices.
    const auto n = static_cast<int32_t>(vertices_.size());
    if (!std::all_of(triangles.begin(), triangles.end(),
                     [n](int32_t i) { return i >= 0 && i < n; }))
        return false;
    triangles_[static_cast<size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    GeometryChanged();
    return true;
}

const std::vector<int32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return triangles_[static_cast<size_t>(subMesh)];
}

}  // namespace engine
