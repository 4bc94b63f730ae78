#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "meshing/ChunkNeighbourhood.h"
#include "meshing/MeshBuilder.h"
#include "world/Block.h"
#include "world/Map.h"
#include "world/Vector3i.h"

// The append operations the shape builders write their quads with, and the light colour of a
// cell. A quad is four consecutive vertices 0..3 whose triangles are (2, 1, 0) and (3, 2, 0).
class BuildUtils {
  public:
    // Appends indices[i] + offset for every i.
    static void AddIndices(std::vector<int32_t>& list, std::span<const int32_t> indices,
                           int32_t offset) {
        for (int32_t i : indices) list.push_back(i + offset);
    }
    // Appends vertices[i] + offset for every i.
    static void AddVertices(MeshBuilder& mesh, std::span<const glm::vec3> vertices,
                            const glm::vec3& offset) {
        for (const glm::vec3& v : vertices) mesh.vertices.push_back(v + offset);
    }
    static void AddFaceNormal(MeshBuilder& mesh, const glm::vec3& normal) {
        mesh.normals.insert(mesh.normals.end(), 4, normal);
    }
    static void AddFaceColor(MeshBuilder& mesh, const glm::vec4& color) {
        mesh.colors.insert(mesh.colors.end(), 4, color);
    }
    // The rectangle's corners (x + w, y), (x + w, y + h), (x, y + h), (x, y), for vertices 0..3.
    static void AddFaceUV(MeshBuilder& mesh, const Rect& texCoord) {
        const float x0 = texCoord.x, y0 = texCoord.y;
        const float x1 = texCoord.x + texCoord.width, y1 = texCoord.y + texCoord.height;
        mesh.uv.push_back({x1, y0});
        mesh.uv.push_back({x1, y1});
        mesh.uv.push_back({x0, y1});
        mesh.uv.push_back({x0, y0});
    }
    // The two triangles of the quad starting at vertex `start`.
    static void AddFaceIndices(std::vector<int32_t>& indices, int32_t start) {
        const int32_t quad[6] = {start + 2, start + 1, start, start + 3, start + 2, start};
        indices.insert(indices.end(), quad, quad + 6);
    }

    // (L, L, L, S) with L the block light and S the sunlight of the cell, each divided by 15.
    static glm::vec4 GetBlockColor(const Map& map, int32_t x, int32_t y, int32_t z) {
        return GetBlockColor(map, Vector3i(x, y, z));
    }
    static glm::vec4 GetBlockColor(const Map& map, const Vector3i& pos) {
        size_t slot = 0;
        if (ChunkNeighbourhood::current.Covers(map, pos, slot))
            return ChunkNeighbourhood::current.GetColor(slot);
        return GetMapColor(map, pos);
    }
    // The cell as the map holds it; read from the chunk walk's snapshot when it covers the cell.
    static BlockData GetBlock(const Map& map, const Vector3i& pos) {
        size_t slot = 0;
        if (ChunkNeighbourhood::current.Covers(map, pos, slot))
            return ChunkNeighbourhood::current.GetBlock(pos);
        return GetMapBlock(map, pos);
    }

  private:
    // The reads outside a chunk walk, kept out of line so the snapshot path above inlines.
    static glm::vec4 GetMapColor(const Map& map, const Vector3i& pos);
    static BlockData GetMapBlock(const Map& map, const Vector3i& pos);
};
