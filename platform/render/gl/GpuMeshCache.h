#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FaceGroups.h"

namespace engine {

class Mesh;

// GPU copies of mesh resources. A mesh whose geometry changed goes up whole; one whose colours
// alone changed sends only its colour buffer, which is what keeps light updates cheap. A vertex
// goes up in one of two forms, chosen per mesh: the cell form (CellVertex, 8 bytes) when every
// vertex has one, which the meshes of block cells do, and otherwise the float form of 20 bytes
// (position 3 floats, normal packed 10:10:10:2, texture coordinate 2 half floats). Either is one
// interleaved buffer; the colour has a buffer of its own, 4 bytes a vertex, or 2 (r and a) for
// a cell-form mesh that promises grey colours (Mesh::greyColors).
class GpuMeshCache {
  public:
    static constexpr size_t kCellVertexBytes = 8;
    static constexpr size_t kFloatVertexBytes = 20;

    struct SubMesh {
        size_t byteOffset = 0;
        int indexCount = 0;
        // Set when the sub-mesh's triangles went up grouped by the side they face.
        bool grouped = false;
        FaceGroups::Layout groups;
    };
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        unsigned vao = 0, vertexBuffer = 0, colorBuffer = 0, indexBuffer = 0;
        unsigned indexType = 0;
        uint64_t geometryVersion = 0, colorVersion = 0;
        std::vector<SubMesh> subMeshes;
        glm::vec3 boundsMin{0}, boundsMax{0};
        int vertexCount = 0;
        bool cellForm = false;
        bool colorPairs = false;
        bool hasColors = false;
        uint32_t groupedSubMeshes = 0;
        size_t bytes = 0;
        long lastUsedFrame = 0;
    };
    struct Stats {
        long geometryUploads = 0;
        long colorUploads = 0;
        size_t bytes = 0;
        size_t vertices = 0;
        size_t meshes = 0;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // The GPU copy of `mesh`, brought up to date. The sub-meshes in the bit mask `grouped` (the
    // first 32) have their triangles grouped by facing (FaceGroups); a change of the mask sends
    // the geometry again while the mesh still holds its CPU copy.
    Entry& Get(const std::shared_ptr<Mesh>& mesh, long frame, uint32_t grouped = 0);
    // Frees the copies of meshes that no longer exist.
    void Collect();
    const Stats& stats() const { return stats_; }

  private:
    void UploadGeometry(Entry& e, const Mesh& m, uint32_t grouped);
    void UploadColors(Entry& e, const Mesh& m);
    // The interleaved vertices of `m` in the cell form when every vertex has one, else in the
    // float form; sets e.cellForm, e.colorPairs and the vertex attributes of the bound array
    // object.
    static void UploadVertices(Entry& e, const Mesh& m);
    static void Free(Entry& e);

    std::unordered_map<uint64_t, Entry> entries_;
    Stats stats_;
};

}  // namespace engine
