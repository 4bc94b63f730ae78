#pragma once

#include "meshing/CubeBuilder.h"
#include "meshing/MeshBuilder.h"
#include "world/Block.h"
#include "world/Vector3i.h"

class Map;

// A cube whose four side walls are set in by a sixteenth of a cell. Its sides are always drawn;
// its top and bottom are hidden only by opaque cubes and by other cacti, so stacked cacti join.
class CactusBuilder {
  public:
    static constexpr float INSET = 0.4375f;  // 7/16 from the centre
    // The cube's quads with the side walls moved in; the corners keep the cube's signs, so a
    // cactus vertex averages the same cells as the matching cube vertex.
    static constexpr CubeBuilder::FaceTable vertices = {{
        {{{-0.5f, -0.5f, INSET}, {-0.5f, 0.5f, INSET}, {0.5f, 0.5f, INSET}, {0.5f, -0.5f, INSET}}},
        {{{0.5f, -0.5f, -INSET},
          {0.5f, 0.5f, -INSET},
          {-0.5f, 0.5f, -INSET},
          {-0.5f, -0.5f, -INSET}}},
        {{{INSET, -0.5f, 0.5f}, {INSET, 0.5f, 0.5f}, {INSET, 0.5f, -0.5f}, {INSET, -0.5f, -0.5f}}},
        {{{-INSET, -0.5f, -0.5f},
          {-INSET, 0.5f, -0.5f},
          {-INSET, 0.5f, 0.5f},
          {-INSET, -0.5f, 0.5f}}},
        {{{0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}}},
        {{{-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f}}},
    }};
    static constexpr CubeBuilder::FaceTable normals = CubeBuilder::normals;
    static constexpr CubeBuilder::CornerTable corners = CubeBuilder::CornersOf(vertices);

    static void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                      MeshBuilder& mesh, bool onlyLight);
    static bool IsFaceVisible(const Map& map, CubeFace face, const Vector3i& nearPos);
    static void BuildFace(CubeFace face, const Cactus& cactus, const glm::vec3& localPos,
                          MeshBuilder& mesh);
    static void BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                               MeshBuilder& mesh);
    static glm::vec4 GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                    CubeFace face);
};
