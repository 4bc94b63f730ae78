#include "meshing/CactusBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

void CactusBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                          MeshBuilder& mesh, bool onlyLight) {
    const BlockData cell = BuildUtils::GetBlock(map, worldPos);
    if (cell.IsEmpty() || cell.GetBlock()->GetKind() != BlockKind::Cactus) return;
    const auto& cactus = static_cast<const Cactus&>(*cell.GetBlock());
    const glm::vec3 local(localPos);
    for (size_t i = 0; i < CubeBuilder::faces.size(); ++i) {
        const CubeFace face = CubeBuilder::faces[i];
        if (!IsFaceVisible(map, face, worldPos + CubeBuilder::directions[i])) continue;
        if (!onlyLight) BuildFace(face, cactus, local, mesh);
        BuildFaceLight(face, map, worldPos, mesh);
    }
}

bool CactusBuilder::IsFaceVisible(const Map& map, CubeFace face, const Vector3i& nearPos) {
    if (face != CubeFace::Top && face != CubeFace::Bottom) return true;
    const BlockData cell = BuildUtils::GetBlock(map, nearPos);
    if (cell.IsEmpty()) return true;
    switch (cell.GetBlock()->GetKind()) {
        case BlockKind::Cube:
            return cell.GetBlock()->IsAlpha();
        case BlockKind::Cactus:
            return false;
        default:
            return true;
    }
}

void CactusBuilder::BuildFace(CubeFace face, const Cactus& cactus, const glm::vec3& localPos,
                              MeshBuilder& mesh) {
    CubeBuilder::AppendQuad(vertices, normals, face, cactus.GetAtlasID(), cactus.GetFace(face),
                            localPos, mesh);
}

void CactusBuilder::BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                                   MeshBuilder& mesh) {
    CubeBuilder::BuildFaceLight(corners, face, map, pos, mesh);
}

glm::vec4 CactusBuilder::GetVertexColor(const Map& map, const Vector3i& pos,
                                        const glm::vec3& vertex, CubeFace face) {
    return CubeBuilder::GetVertexColor(map, pos, vertex, face);
}
