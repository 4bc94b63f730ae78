#include "meshing/FluidBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

void FluidBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                         MeshBuilder& mesh, bool onlyLight) {
    const BlockData cell = BuildUtils::GetBlock(map, worldPos);
    if (cell.IsEmpty() || cell.GetBlock()->GetKind() != BlockKind::Fluid) return;
    const auto& fluid = static_cast<const Fluid&>(*cell.GetBlock());
    const glm::vec3 local(localPos);
    for (size_t i = 0; i < CubeBuilder::faces.size(); ++i) {
        const CubeFace face = CubeBuilder::faces[i];
        if (!IsFaceVisible(map, worldPos + CubeBuilder::directions[i])) continue;
        if (!onlyLight) BuildFace(face, fluid, local, mesh);
        BuildFaceLight(face, map, worldPos, mesh);
    }
}

bool FluidBuilder::IsFaceVisible(const Map& map, const Vector3i& nearPos) {
    return BuildUtils::GetBlock(map, nearPos).IsEmpty();
}

void FluidBuilder::BuildFace(CubeFace face, const Fluid& fluid, const glm::vec3& localPos,
                             MeshBuilder& mesh) {
    CubeBuilder::AppendQuad(vertices, normals, face, fluid.GetAtlasID(), fluid.face, localPos,
                            mesh);
}

void FluidBuilder::BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                                  MeshBuilder& mesh) {
    CubeBuilder::BuildFaceLight(corners, face, map, pos, mesh);
}

glm::vec4 FluidBuilder::GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                       CubeFace face) {
    return CubeBuilder::GetVertexColor(map, pos, vertex, face);
}
