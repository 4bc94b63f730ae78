#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "world/Atlas.h"
#include "world/Block.h"

// The scene's single list of block types and atlases, in a fixed order: a block's position is its
// id, an atlas's position the sub-mesh (and material) its faces are drawn with. Filled from code
// (the block-set data file, or a test): pass the contents to the constructor, or add them with
// AddAtlas / Add and call InitBlocks() once done when the component is already enabled.
class BlockSet : public engine::Component {
  public:
    BlockSet() = default;
    BlockSet(std::vector<std::shared_ptr<Atlas>> atlases_,
             std::vector<std::shared_ptr<Block>> blocks_)
        : atlases(std::move(atlases_)), blockSet(std::move(blocks_)) {}

    // Initialises every block in list order.
    void OnEnable() override { InitBlocks(); }
    // Init(this, i) on every block, i = its position in the list.
    void InitBlocks();

    // The block at index, or none outside 0..count-1.
    Block* GetBlock(int index) const;
    // The first block in list order with this exact name, or none.
    Block* GetBlock(std::string_view name) const;
    // All blocks with this name, in list order.
    std::vector<Block*> GetBlocks(std::string_view name) const;
    const std::vector<std::shared_ptr<Block>>& GetBlocks() const { return blockSet; }
    int GetCount() const { return static_cast<int>(blockSet.size()); }
    // Appends a block; returns its index.
    int Add(std::shared_ptr<Block> block);
    // Removes the block at index; nothing outside 0..count-1.
    void Remove(int index);

    const std::vector<std::shared_ptr<Atlas>>& GetAtlases() const { return atlases; }
    void SetAtlases(std::vector<std::shared_ptr<Atlas>> a) { atlases = std::move(a); }
    // Appends an atlas; returns its index.
    int AddAtlas(std::shared_ptr<Atlas> atlas);
    // Position of the atlas in the atlas list (first match), -1 when absent.
    int IndexOfAtlas(const Atlas* atlas) const;
    // count materials, element i the material of atlas i (none past the end of the atlas list).
    std::vector<std::shared_ptr<engine::Material>> GetMaterials(int count) const;

    std::vector<std::shared_ptr<Atlas>> atlases;
    std::vector<std::shared_ptr<Block>> blockSet;
};
