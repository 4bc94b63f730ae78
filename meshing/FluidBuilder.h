#pragma once

#include "meshing/CubeBuilder.h"
#include "meshing/MeshBuilder.h"
#include "world/Block.h"
#include "world/Vector3i.h"

class Map;

// A full cube drawn only towards empty cells, with one rectangle on every face. Any block hides
// a fluid face, so the surface of a lake is one sheet and nothing shows through its bed.
class FluidBuilder {
  public:
    static constexpr CubeBuilder::FaceTable vertices = CubeBuilder::vertices;
    static constexpr CubeBuilder::FaceTable normals = CubeBuilder::normals;
    static constexpr CubeBuilder::CornerTable corners = CubeBuilder::CornersOf(vertices);

    static void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                      MeshBuilder& mesh, bool onlyLight);
    static bool IsFaceVisible(const Map& map, const Vector3i& nearPos);
    static void BuildFace(CubeFace face, const Fluid& fluid, const glm::vec3& localPos,
                          MeshBuilder& mesh);
    static void BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                               MeshBuilder& mesh);
    static glm::vec4 GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                    CubeFace face);
};
