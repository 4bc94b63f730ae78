#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A mesh resource on the CPU: per-vertex positions, normals, one texture-coordinate channel and
// colours, and any number of sub-meshes, each a triangle list drawn with its own material.
//
// The drawing backend keeps its own copy on the GPU and compares two counters with the values it
// last uploaded: a new `geometryVersion()` means every array must go up again, a new
// `colorVersion()` alone means only the colours changed (the cheap path of a light update).
//
// Every attribute array is either empty or exactly one entry per vertex, and every triangle index
// refers to an existing vertex; setters that would break this refuse and return false, so the
// backend can upload without checking.
class Mesh {
  public:
    Mesh();

    // Empties every array and removes all sub-meshes.
    void Clear();

    // Replaces the positions. When the vertex count changes, the other attributes and the
    // triangle lists no longer match and are emptied.
    void SetVertices(std::span<const glm::vec3> vertices);
    bool SetNormals(std::span<const glm::vec3> normals);
    bool SetUVs(std::span<const glm::vec2> uv);
    // Only the colour array changes; the geometry version stays.
    bool SetColors(std::span<const glm::vec4> colors);
    // SetColors without a copy: the mesh takes the contents of `colors` and hands back its old
    // colours in it. Refused, leaving both alone, under the same rule as SetColors.
    bool SwapColors(std::vector<glm::vec4>& colors);

    // Frees the attribute arrays and triangle lists, keeping the vertex count and the number of
    // sub-meshes: for a mesh whose data lives on the GPU once uploaded. Colours may be set again
    // (SetColors, SwapColors); new geometry starts with SetVertices.
    void ReleaseCpuCopy();
    // Asks the drawing backend to call ReleaseCpuCopy once it holds the mesh's data. Only for a
    // mesh that one backend draws: another one would find nothing to upload.
    bool releaseAfterUpload = false;
    // Promises that every colour this mesh is given has r = g = b, one level in the colour
    // channels and another in alpha, as the block world's light is: the backend may then keep
    // r and a alone, two bytes a vertex instead of four. A colour that breaks the promise is
    // drawn as (r, r, r, a).
    bool greyColors = false;

    // Grows with empty lists or drops lists from the end.
    void SetSubMeshCount(int count);
    // Three indices per triangle; refused when `subMesh` does not exist, the length is not a
    // multiple of three or an index is outside the vertices.
    bool SetTriangles(std::span<const int32_t> triangles, int subMesh);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    // Kept by ReleaseCpuCopy, so it can be larger than vertices().size().
    int vertexCount() const { return vertexCount_; }
    int subMeshCount() const { return static_cast<int>(triangles_.size()); }
    // The triangle list of a sub-mesh; an empty list for a sub-mesh that does not exist.
    const std::vector<int32_t>& GetTriangles(int subMesh) const;

    // Distinct for every mesh made in this process, so a backend cache keyed by it never mixes a
    // new mesh up with a freed one.
    uint64_t id() const { return id_; }
    uint64_t geometryVersion() const { return geometryVersion_; }
    uint64_t colorVersion() const { return colorVersion_; }

  private:
    void GeometryChanged();

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<std::vector<int32_t>> triangles_;
    int vertexCount_ = 0;
    uint64_t id_;
    uint64_t geometryVersion_ = 1;
    uint64_t colorVersion_ = 1;
};

}  // namespace engine
