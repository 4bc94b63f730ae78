#pragma once

#include <array>

#include <glm/glm.hpp>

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

    static void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                      MeshBuilder& mesh, bool onlyLight);
    // Drawn towards empty cells, see-through cubes and every other kind of block.
    static bool IsFaceVisible(const Map& map, const Vector3i& nearPos);
    static void BuildFace(CubeFace face, const Cube& cube, BlockDirection direction,
                          const glm::vec3& localPos, MeshBuilder& mesh);
    static void BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                               MeshBuilder& mesh);
    static glm::vec4 GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                    CubeFace face);

    // The colour procedure over any vertex table whose corners have the cube's coordinate signs.
    static void BuildFaceLight(const FaceTable& table, CubeFace face, const Map& map,
                               const Vector3i& pos, MeshBuilder& mesh);
    // A face's geometry from vertex and normal tables: the quad's triangles in sub-mesh
    // `atlasId`, the corners moved to `localPos`, the normals and the rectangle's corners.
    static void AppendQuad(const FaceTable& table, const FaceTable& normalTable, CubeFace face,
                           int atlasId, const Rect& rect, const glm::vec3& localPos,
                           MeshBuilder& mesh);
};
