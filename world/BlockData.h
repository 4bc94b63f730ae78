#pragma once

#include "world/Block.h"

// The content of one cell: a block type (none for an empty cell, air) and the direction it was
// placed in. Small (16 bytes) and copied by value.
struct BlockData {
    const Block* block = nullptr;
    BlockDirection direction = BlockDirection::Z_PLUS;

    constexpr BlockData() = default;
    constexpr BlockData(const Block* block_) : block(block_) {}  // NOLINT: a block converts to its cell
    constexpr BlockData(const Block* block_, BlockDirection direction_) : block(block_), direction(direction_) {}

    const Block* GetBlock() const { return block; }
    void SetDirection(BlockDirection d) { direction = d; }
    BlockDirection GetDirection() const { return direction; }

    bool IsEmpty() const { return block == nullptr; }
    // The light the block emits; 0 for an empty cell.
    uint8_t GetLight() const { return block ? block->GetLight() : 0; }
    // Empty, or a block of a see-through atlas.
    bool IsAlpha() const { return block == nullptr || block->IsAlpha(); }
    bool IsSolid() const { return block != nullptr && block->IsSolid(); }
    bool IsFluid() const { return block != nullptr && block->GetKind() == BlockKind::Fluid; }

    friend constexpr bool operator==(const BlockData&, const BlockData&) = default;
};

static_assert(sizeof(BlockData) <= 16);
