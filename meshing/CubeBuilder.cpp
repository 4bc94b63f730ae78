#include "meshing/CubeBuilder.h"

#include "meshing/BuildUtils.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

constexpr int Index(CubeFace face) {
    return static_cast<int>(face);
}

// Slot distances of the six face neighbours, in face order.
constexpr std::array<ptrdiff_t, 6> NEIGHBOUR_SLOTS = [] {
    std::array<ptrdiff_t, 6> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const Vector3i& d = CubeBuilder::directions[i];
        out[i] = ChunkNeighbourhood::Offset(d.x, d.y, d.z);
    }
    return out;
}();

// The smoothed colour from the chunk walk's snapshot; `slot` is the cube's own cell. The block
// light goes to r, g and b alike, so one sum serves all three: the same single-precision sums,
// in the order A, B, C, D, as the four-channel form below.
glm::vec4 SnapshotVertexColor(const ChunkNeighbourhood& cells, size_t slot,
                              const CubeBuilder::Corner& k) {
    const size_t a = slot + k.slots[0], b = slot + k.slots[1], c = slot + k.slots[2];
    float light = cells.GetLight(a) + cells.GetLight(b) + cells.GetLight(c);
    float sun = cells.GetSunLight(a) + cells.GetSunLight(b) + cells.GetSunLight(c);
    // When both edge cells are opaque the corner cell is hidden from the vertex.
    if (cells.IsOpaque(b) && cells.IsOpaque(c)) {
        light /= 3.0f;
        sun /= 3.0f;
    } else {
        const size_t d = slot + k.slots[3];
        light = (light + cells.GetLight(d)) / 4.0f;
        sun = (sun + cells.GetSunLight(d)) / 4.0f;
    }
    return {light, light, light, sun};
}

glm::vec4 MapVertexColor(const Map& map, const Vector3i& pos, const CubeBuilder::Corner& k) {
    const Vector3i b = pos + k.cells[1], c = pos + k.cells[2];
    const glm::vec4 sum = BuildUtils::GetBlockColor(map, pos + k.cells[0]) +
                          BuildUtils::GetBlockColor(map, b) + BuildUtils::GetBlockColor(map, c);
    if (!BuildUtils::GetBlock(map, b).IsAlpha() && !BuildUtils::GetBlock(map, c).IsAlpha())
        return sum / 3.0f;
    return (sum + BuildUtils::GetBlockColor(map, pos + k.cells[3])) / 4.0f;
}

}  // namespace

void CubeBuilder::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                        MeshBuilder& mesh, bool onlyLight) {
    // Inside a chunk walk the cell and its six neighbours are in the snapshot.
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    const bool walk = cells.CoversAround(map, worldPos, slot);
    const BlockData cell = walk ? cells.GetBlock(worldPos) : BuildUtils::GetBlock(map, worldPos);
    if (cell.IsEmpty() || cell.GetBlock()->GetKind() != BlockKind::Cube) return;
    const auto& cube = static_cast<const Cube&>(*cell.GetBlock());
    const glm::vec3 local(localPos);
    if (walk) {
        for (size_t i = 0; i < faces.size(); ++i) {
            if (cells.IsOpaqueCube(slot + NEIGHBOUR_SLOTS[i])) continue;
            if (fastLeaves && IsInnerLeafFace(cell, cells.GetBlock(worldPos + directions[i])))
                continue;
            if (!onlyLight) BuildFace(faces[i], cube, cell.GetDirection(), local, mesh);
            for (const Corner& corner : corners[Index(faces[i])])
                mesh.colors.push_back(SnapshotVertexColor(cells, slot, corner));
        }
        return;
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!IsFaceVisible(map, worldPos + directions[i])) continue;
        if (fastLeaves &&
            IsInnerLeafFace(cell, BuildUtils::GetBlock(map, worldPos + directions[i])))
            continue;
        if (!onlyLight) BuildFace(faces[i], cube, cell.GetDirection(), local, mesh);
        BuildFaceLight(faces[i], map, worldPos, mesh);
    }
}

bool CubeBuilder::IsInnerLeafFace(const BlockData& cell, const BlockData& neighbour) {
    const Block* b = cell.GetBlock();
    return b && neighbour.GetBlock() == b && b->GetName() == "Leaves";
}

bool CubeBuilder::IsFaceVisible(const Map& map, const Vector3i& nearPos) {
    const BlockData cell = BuildUtils::GetBlock(map, nearPos);
    if (cell.IsEmpty()) return true;
    return cell.GetBlock()->GetKind() != BlockKind::Cube || cell.GetBlock()->IsAlpha();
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
    BuildFaceLight(corners, face, map, pos, mesh);
}

void CubeBuilder::BuildFaceLight(const CornerTable& table, CubeFace face, const Map& map,
                                 const Vector3i& pos, MeshBuilder& mesh) {
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    if (cells.CoversAround(map, pos, slot)) {
        for (const Corner& corner : table[Index(face)])
            mesh.colors.push_back(SnapshotVertexColor(cells, slot, corner));
        return;
    }
    for (const Corner& corner : table[Index(face)])
        mesh.colors.push_back(MapVertexColor(map, pos, corner));
}

glm::vec4 CubeBuilder::GetVertexColor(const Map& map, const Vector3i& pos, const glm::vec3& vertex,
                                      CubeFace face) {
    // The corner of a lone vertex: the one table entry of its face whose signs it shares.
    FaceTable table{};
    table[Index(face)].fill(vertex);
    const Corner corner = CornersOf(table)[Index(face)][0];
    const ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    size_t slot = 0;
    if (cells.CoversAround(map, pos, slot)) return SnapshotVertexColor(cells, slot, corner);
    return MapVertexColor(map, pos, corner);
}
