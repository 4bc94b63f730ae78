#include "meshing/ChunkBuilder.h"

#include "meshing/ChunkNeighbourhood.h"
#include "world/Block.h"
#include "world/Chunk.h"
#include "world/Map.h"

std::shared_ptr<engine::Mesh> ChunkBuilder::BuildChunk(std::shared_ptr<engine::Mesh> mesh,
                                                       const Chunk& chunk) {
    Build(chunk, false);
    return meshData.ToMesh(std::move(mesh));
}

void ChunkBuilder::BuildChunkLighting(engine::Mesh* mesh, const Chunk& chunk) {
    Build(chunk, true);
    if (!mesh || static_cast<int>(meshData.colors.size()) != mesh->vertexCount()) return;
    // The builder's list is refilled by the next build anyway, so the mesh takes it over instead
    // of copying; the list gets the mesh's old colours, its capacity kept.
    mesh->SwapColors(meshData.colors);
}

void ChunkBuilder::Build(const Chunk& chunk, bool onlyLight) {
    const Map& map = chunk.GetMap();
    meshData.Clear();
    ChunkNeighbourhood& cells = ChunkNeighbourhood::current;
    cells.Fill(map, chunk.GetPosition());
    const Vector3i origin = Chunk::ToWorldPosition(chunk.GetPosition(), Vector3i::zero);
    for (int z = 0; z < Chunk::SIZE_Z; ++z) {
        for (int y = 0; y < Chunk::SIZE_Y; ++y) {
            if (origin.y + y < 1) continue;
            for (int x = 0; x < Chunk::SIZE_X; ++x) {
                const Block* block = chunk.GetBlock(x, y, z).GetBlock();
                // A block whose atlas is missing from the block set has no sub-mesh to go into.
                if (!block || block->GetAtlasID() < 0) continue;
                // Most cells of a chunk are cubes buried among opaque cubes, which show no face
                // in either mode; passing them by here saves the call into their builder.
                if (block->GetKind() == BlockKind::Cube && cells.IsBuried(x, y, z)) continue;
                const Vector3i local(x, y, z);
                block->Build(local, origin + local, map, meshData, onlyLight);
            }
        }
    }
    cells.Release();
}
