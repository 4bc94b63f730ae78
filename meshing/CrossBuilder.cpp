#include "meshing/CrossBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

void CrossBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                         MeshBuilder& mesh, bool onlyLight) {
    const BlockData cell = BuildUtils::GetBlock(map, worldPos);
    // Geometry and colours are skipped together, so both build modes stay in step.
    if (cell.IsEmpty() || cell.GetBlock()->GetKind() != BlockKind::Cross) return;
    if (!onlyLight) BuildCross(glm::vec3(localPos), worldPos, map, mesh);
    BuildCrossLight(map, worldPos, mesh);
}

void CrossBuilder::BuildCross(const glm::vec3& localPos, const Vector3i& worldPos, const Map& map,
                              MeshBuilder& mesh) {
    const BlockData cell = BuildUtils::GetBlock(map, worldPos);
    if (cell.IsEmpty() || cell.GetBlock()->GetKind() != BlockKind::Cross) return;
    const auto& cross = static_cast<const Cross&>(*cell.GetBlock());
    std::vector<int32_t>& list = mesh.GetIndices(cross.GetAtlasID());
    BuildUtils::AddIndices(list, indices, static_cast<int32_t>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, vertices, localPos);
    mesh.normals.insert(mesh.normals.end(), normals.begin(), normals.end());
    BuildUtils::AddFaceUV(mesh, cross.GetFace());
    BuildUtils::AddFaceUV(mesh, cross.GetFace());
}

void CrossBuilder::BuildCrossLight(const Map& map, const Vector3i& pos, MeshBuilder& mesh) {
    const glm::vec4 color = BuildUtils::GetBlockColor(map, pos);
    BuildUtils::AddFaceColor(mesh, color);
    BuildUtils::AddFaceColor(mesh, color);
}
