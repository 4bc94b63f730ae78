#include "meshing/CubeBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

constexpr int Index(CubeFace face) {
    return static_cast<int>(face);
}

// The four cells whose light a vertex averages, as offsets from the cell: A across the face,
// B and C beside A along the vertex's two edges, D diagonal to A at the vertex's corner.
struct CornerCells {
    Vector3i a, b, c, d;
};

CornerCells CornerCellsOf(const glm::vec3& vertex, CubeFace face) {
    const int32_t sx = vertex.x < 0 ? -1 : 1;
    const int32_t sy = vertex.y < 0 ? -1 : 1;
    const int32_t sz = vertex.z < 0 ? -1 : 1;
    switch (face) {
        case CubeFace::Top:
        case CubeFace::Bottom:
            return {{0, sy, 0}, {sx, sy, 0}, {0, sy, sz}, {sx, sy, sz}};
        case CubeFace::Right:
        case CubeFace::Left:
            return {{sx, 0, 0}, {sx, sy, 0}, {sx, 0, sz}, {sx, sy, sz}};
        default:
            return {{0, 0, sz}, {sx, 0, sz}, {0, sy, sz}, {sx, sy, sz}};
    }
}

size_t SlotOf(size_t slot, const Vector3i& offset) {
    return slot + ChunkNeighbourhood::Offset(offset.x, offset.y, offset.z);
}

// The smoothed colour from the chunk walk's snapshot; `slot` is the cube's own cell. The block
// light goes to r, g and b alike, so one sum serves all three: the same single-precision sums,
// in the order A, B, C, D, as the four-channel form below.
glm::vec4 SnapshotVertexColor(const ChunkNeighbourhood& cells, size_t slot, const CornerCells& k) {
    const size_t a = SlotOf(slot, k.a), b = SlotOf(slot, k.b), c = SlotOf(slot, k.c);
    const auto& level = ChunkNeighbourhood::LEVELS;
    float light = level[cells.GetLight(a)] + level[cells.GetLight(b)] + level[cells.GetLight(c)];
    float sun =
        level[cells.GetSunLight(a)] + level[cells.GetSunLight(b)] + level[cells.GetSunLight(c)];
    // When both edge cells are opaque the corner cell is hidden from the vertex.
    if (cells.IsOpaque(b) && cells.IsOpaque(c)) {
        light /= 3.0f;
        sun /= 3.0f;
    } else {
        const size_t d = SlotOf(slot, k.d);
        light = (light + level[cells.GetLight(d)]) / 4.0f;
        sun = (sun + level[cells.GetSunLight(d)]) / 4.0f;
    }
    return {light, light, light, sun};
}

glm::vec4 MapVertexColor(const Map& map, const Vector3i& pos, const CornerCells& k) {
    const Vector3i b = pos + k.b, c = pos + k.c;
    const glm::vec4 sum = BuildUtils::GetBlockColor(map, pos + k.a) +
                          BuildUtils::GetBlockColor(map, b) + BuildUtils::GetBlockColor(map, c);
    if (!BuildUtils::GetBlock(map, b).IsAlpha() && !BuildUtils::GetBlock(map, c).IsAlpha())
        return sum / 3.0f;
    return (sum + BuildUtils::GetBlockColor(map, pos + k.d)) / 4.0f;
}

}  // namespace

void CubeBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                        MeshBuilder& mesh, bool onlyLight) {
    // Inside a chunk walk the cell and its six neighbours are in the snapshot.
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    const bool walk = cells.CoversAround(map, worldPos, slot);
    const BlockData cell = walk ? cells.GetBlock(slot) : BuildUtils::GetBlock(map, worldPos);
    if (cell.IsEmpty() || cell.block->GetKind() != BlockKind::Cube) return;
    const auto& cube = static_cast<const Cube&>(*cell.block);
    const glm::vec3 local(localPos);
    for (size_t i = 0; i < faces.size(); ++i) {
        const Vector3i& d = directions[i];
        const bool visible =
            walk ? !cells.IsOpaqueCube(slot + ChunkNeighbourhood::Offset(d.x, d.y, d.z))
                 : IsFaceVisible(map, worldPos + d);
        if (!visible) continue;
        if (!onlyLight) BuildFace(faces[i], cube, cell.direction, local, mesh);
        BuildFaceLight(faces[i], map, worldPos, mesh);
    }
}

bool CubeBuilder::IsFaceVisible(const Map& map, const Vector3i& nearPos) {
    const BlockData cell = BuildUtils::GetBlock(map, nearPos);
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
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    if (cells.CoversAround(map, pos, slot)) {
        for (const glm::vec3& vertex : table[Index(face)])
            mesh.colors.push_back(SnapshotVertexColor(cells, slot, CornerCellsOf(vertex, face)));
        return;
    }
    for (const glm::vec3& vertex : table[Index(face)])
        mesh.colors.push_back(MapVertexColor(map, pos, CornerCellsOf(vertex, face)));
}

glm::vec4 CubeBuilder::GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                      CubeFace face) {
    const CornerCells k = CornerCellsOf(vertex, face);
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    if (cells.CoversAround(map, pos, slot)) return SnapshotVertexColor(cells, slot, k);
    return MapVertexColor(map, pos, k);
}
