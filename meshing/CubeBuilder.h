#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "meshing/ChunkNeighbourhood.h"
#include "meshing/MeshBuilder.h"
#include "world/Block.h"
#include "world/Vector3i.h"

class Map;

// Turns a Cube cell into at most six quads: faces hidden by an opaque neighbouring cube are left
// out, side faces take the rectangle of the cube turned by its direction, and every vertex gets
// the light averaged over the cells touching it outside the face. The face order, neighbour
// offsets and colour procedure are shared with the cactus and fluid builders.
class CubeBuilder {
  public:
    using Quad = std::array<glm::vec3, 4>;
    using FaceTable = std::array<Quad, 6>;

    // Front, Back, Right, Left, Top, Bottom; directions[i] leads to the neighbour across faces[i].
    static constexpr std::array<CubeFace, 6> faces = {CubeFace::Front, CubeFace::Back,
                                                      CubeFace::Right, CubeFace::Left,
                                                      CubeFace::Top,   CubeFace::Bottom};
    static constexpr std::array<Vector3i, 6> directions = {Vector3i::forward, Vector3i::back,
                                                           Vector3i::right,   Vector3i::left,
                                                           Vector3i::up,      Vector3i::down};
    // Four corners per face, indexed by CubeFace, around the cell centre. Seen from outside,
    // the triangles (2, 1, 0) and (3, 2, 0) of each quad run clockwise.
    static constexpr FaceTable vertices = {{
        {{{-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}}},
        {{{0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}}},
        {{{0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}}},
        {{{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}},
        {{{0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}}},
        {{{-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f}}},
    }};
    static constexpr FaceTable normals = {{
        {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        {{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}}},
        {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {{{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
        {{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
        {{{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
    }};

    // The four cells whose light one vertex averages (A, B, C, D of GetVertexColor), as offsets
    // from the cell and as slot distances in the chunk walk's snapshot.
    struct Corner {
        std::array<Vector3i, 4> cells;
        std::array<ptrdiff_t, 4> slots;
    };
    using CornerTable = std::array<std::array<Corner, 4>, 6>;
    // Worked out once from a vertex table, per face and vertex.
    static constexpr CornerTable CornersOf(const FaceTable& table);
    static const CornerTable corners;

    static void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                      MeshBuilder& mesh, bool onlyLight);
    // The player's "fast" leaves: no faces between two "Leaves" cells, so a canopy is drawn as
    // its outer shell instead of every layer of leaves inside it. Set by LeavesStyle.
    static inline bool fastLeaves = false;
    // True when the face of `cell` towards `neighbour` is left out by the fast leaves.
    static bool IsInnerLeafFace(const BlockData& cell, const BlockData& neighbour);
    // Drawn towards empty cells, see-through cubes and every other kind of block.
    static bool IsFaceVisible(const Map& map, const Vector3i& nearPos);
    static void BuildFace(CubeFace face, const Cube& cube, BlockDirection direction,
                          const glm::vec3& localPos, MeshBuilder& mesh);
    static void BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                               MeshBuilder& mesh);
    static glm::vec4 GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                    CubeFace face);

    // The colour procedure over the corners of any vertex table (see CornersOf).
    static void BuildFaceLight(const CornerTable& table, CubeFace face, const Map& map,
                               const Vector3i& pos, MeshBuilder& mesh);
    // A face's geometry from vertex and normal tables: the quad's triangles in sub-mesh
    // `atlasId`, the corners moved to `localPos`, the normals and the rectangle's corners.
    static void AppendQuad(const FaceTable& table, const FaceTable& normalTable, CubeFace face,
                           int atlasId, const Rect& rect, const glm::vec3& localPos,
                           MeshBuilder& mesh);
};

constexpr CubeBuilder::CornerTable CubeBuilder::CornersOf(const FaceTable& table) {
    CornerTable out{};
    for (int f = 0; f < 6; ++f)
        for (int v = 0; v < 4; ++v) {
            const glm::vec3& vertex = table[f][v];
            // Each sign is -1 below 0 and +1 otherwise (0 included).
            const int32_t sx = vertex.x < 0 ? -1 : 1;
            const int32_t sy = vertex.y < 0 ? -1 : 1;
            const int32_t sz = vertex.z < 0 ? -1 : 1;
            std::array<Vector3i, 4>& c = out[f][v].cells;
            switch (static_cast<CubeFace>(f)) {
                case CubeFace::Top:
                case CubeFace::Bottom:
                    c = {Vector3i(0, sy, 0), Vector3i(sx, sy, 0), Vector3i(0, sy, sz),
                         Vector3i(sx, sy, sz)};
                    break;
                case CubeFace::Right:
                case CubeFace::Left:
                    c = {Vector3i(sx, 0, 0), Vector3i(sx, sy, 0), Vector3i(sx, 0, sz),
                         Vector3i(sx, sy, sz)};
                    break;
                default:
                    c = {Vector3i(0, 0, sz), Vector3i(sx, 0, sz), Vector3i(0, sy, sz),
                         Vector3i(sx, sy, sz)};
                    break;
            }
            for (int k = 0; k < 4; ++k)
                out[f][v].slots[k] = ChunkNeighbourhood::Offset(c[k].x, c[k].y, c[k].z);
        }
    return out;
}

inline constexpr CubeBuilder::CornerTable CubeBuilder::corners = CornersOf(CubeBuilder::vertices);
