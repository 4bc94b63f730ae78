#include "world/BlockSet.h"

void BlockSet::InitBlocks() {
    for (size_t i = 0; i < blockSet.size(); ++i)
        if (blockSet[i]) blockSet[i]->Init(*this, static_cast<int>(i));
}

Block* BlockSet::GetBlock(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return blockSet[static_cast<size_t>(index)].get();
}

Block* BlockSet::GetBlock(std::string_view name) const {
    for (const auto& b : blockSet)
        if (b && b->name == name) return b.get();
    return nullptr;
}

std::vector<Block*> BlockSet::GetBlocks(std::string_view name) const {
    std::vector<Block*> found;
    for (const auto& b : blockSet)
        if (b && b->name == name) found.push_back(b.get());
    return found;
}

int BlockSet::Add(std::shared_ptr<Block> block) {
    blockSet.push_back(std::move(block));
    return GetCount() - 1;
}

void BlockSet::Remove(int index) {
    if (index < 0 || index >= GetCount()) return;
    blockSet.erase(blockSet.begin() + index);
}

int BlockSet::AddAtlas(std::shared_ptr<Atlas> atlas) {
    atlases.push_back(std::move(atlas));
    return static_cast<int>(atlases.size()) - 1;
}

int BlockSet::IndexOfAtlas(const Atlas* atlas) const {
    if (!atlas) return -1;
    for (size_t i = 0; i < atlases.size(); ++i)
        if (atlases[i].get() == atlas) return static_cast<int>(i);
    return -1;
}

std::vector<std::shared_ptr<engine::Material>> BlockSet::GetMaterials(int count) const {
    std::vector<std::shared_ptr<engine::Material>> materials(
        static_cast<size_t>(count < 0 ? 0 : count));
    for (size_t i = 0; i < materials.size() && i < atlases.size(); ++i)
        if (atlases[i]) materials[i] = atlases[i]->material;
    return materials;
}
