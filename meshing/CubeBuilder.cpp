#include "meshing/CubeBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

constexpr int Index(CubeFace face) {
    return static_cast<int>(face);
}

}  // namespace

void CubeBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                        MeshBuilder& mesh, bool onlyLight) {
    const BlockData cell = map.GetBlock(worldPos);
    if (cell.IsEmpty() || cell.block->GetKind() != BlockKind::Cube) return;
    const auto& cube = static_cast<const Cube&>(*cell.block);
    const glm::vec3 local(localPos);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!IsFaceVisible(map, worldPos + directions[i])) continue;
        if (!onlyLight) BuildFace(faces[i], cube, cell.direction, local, mesh);
        BuildFaceLight(faces[i], map, worldPos, mesh);
    }
}

bool CubeBuilder::IsFaceVisible(const Map& map, const Vector3i& nearPos) {
    const BlockData cell = map.GetBlock(nearPos);
    if (cell.IsEmpty()) return true;
    return cell.block->GetKind() != BlockKind::Cube || cell.block->IsAlpha();
}

void CubeBuilder::BuildFace(CubeFace face, const Cube& cube, BlockDirection direction,
                            const glm::vec3& localPos, MeshBuilder& mesh) {
    AppendQuad(vertices, normals, face, cube.GetAtlasID(), cube.GetFace(face, direction), localPos,
               mesh);
}

void CubeBuilder::AppendQuad(const FaceTable& table, const FaceTable& normalTable, CubeFace face,
                             int atlasId, const Rect& rect, const glm::vec3& localPos,
                             MeshBuilder& mesh) {
    std::vector<int32_t>& list = mesh.GetIndices(atlasId);
    BuildUtils::AddFaceIndices(list, static_cast<int32_t>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, table[Index(face)], localPos);
    const Quad& n = normalTable[Index(face)];
    mesh.normals.insert(mesh.normals.end(), n.begin(), n.end());
    BuildUtils::AddFaceUV(mesh, rect);
}

void CubeBuilder::BuildFaceLight(CubeFace face, const Map& map, const Vector3i& pos,
                                 MeshBuilder& mesh) {
    BuildFaceLight(vertices, face, map, pos, mesh);
}

void CubeBuilder::BuildFaceLight(const FaceTable& table, CubeFace face, const Map& map,
                                 const Vector3i& pos, MeshBuilder& mesh) {
    for (const glm::vec3& vertex : table[Index(face)])
        mesh.colors.push_back(GetVertexColor(map, pos, vertex, face));
}

glm::vec4 CubeBuilder::GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                      CubeFace face) {
    const int32_t sx = vertex.x < 0 ? -1 : 1;
    const int32_t sy = vertex.y < 0 ? -1 : 1;
    const int32_t sz = vertex.z < 0 ? -1 : 1;

    // A is the cell across the face, B and C the cells beside A along the vertex's two edges,
    // D the cell diagonal to A at the vertex's corner.
    Vector3i a, b, c;
    const Vector3i d(sx, sy, sz);
    switch (face) {
        case CubeFace::Top:
        case CubeFace::Bottom:
            a = {0, sy, 0};
            b = {sx, sy, 0};
            c = {0, sy, sz};
            break;
        case CubeFace::Right:
        case CubeFace::Left:
            a = {sx, 0, 0};
            b = {sx, sy, 0};
            c = {sx, 0, sz};
            break;
        default:
            a = {0, 0, sz};
            b = {sx, 0, sz};
            c = {0, sy, sz};
            break;
    }
    const Vector3i cellA = pos + a, cellB = pos + b, cellC = pos + c;
    const glm::vec4 sum = BuildUtils::GetBlockColor(map, cellA) +
                          BuildUtils::GetBlockColor(map, cellB) +
                          BuildUtils::GetBlockColor(map, cellC);
    // When both edge cells are opaque the corner cell is hidden from the vertex and left out.
    if (!map.GetBlock(cellB).IsAlpha() && !map.GetBlock(cellC).IsAlpha()) return sum / 3.0f;
    return (sum + BuildUtils::GetBlockColor(map, pos + d)) / 4.0f;
}
