#include "generation/TreeGenerator.h"

#include "platform/core/Random.h"
#include "world/BlockSet.h"
#include "world/Map.h"

TreeGenerator::TreeGenerator(Map& map_) : map(&map_) {
    if (const BlockSet* set = map_.GetBlockSet()) {
        wood = set->GetBlock("Wood");
        leaves = set->GetBlock("Leaves");
    }
}

void TreeGenerator::Generate(int x, int y, int z, engine::Random& random) {
    const BlockData below = map->GetBlock(x, y - 1, z);
    if (below.IsEmpty() || below.GetBlock()->GetName() != "Dirt") return;
    const float r = random.Range(0.0f, 1.0f);
    if (r <= 0.2f) GenerateTree(x, y, z);
}

void TreeGenerator::GenerateTree(int x, int y, int z) {
    GenerateLeaves(Vector3i(x, y + 6, z));
    for (int i = 0; i < 8; ++i) map->SetBlock(BlockData(wood), x, y + i, z);
}

void TreeGenerator::GenerateLeaves(const Vector3i& center) {
    for (int x = center.x - 6; x <= center.x + 6; ++x)
        for (int y = center.y - 6; y <= center.y + 6; ++y)
            for (int z = center.z - 6; z <= center.z + 6; ++z) {
                const float dx = static_cast<float>(center.x - x);
                const float dy = static_cast<float>(center.y - y) * 2;
                const float dz = static_cast<float>(center.z - z);
                if (dx * dx + dy * dy + dz * dz <= 36 && map->GetBlock(x, y, z).IsEmpty())
                    map->SetBlock(leaves, x, y, z);
            }
}
