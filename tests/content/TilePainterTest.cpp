#include "content/TilePainter.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/render/Texture.h"

namespace {

TEST(TilePainter, PaintsEveryTileExactlyAsPinned) {
    // What the painters draw is pinned: a changed noise, constant or recipe moves every block's
    // picture, and that must be a decision (update the value), never a side effect.
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the tiles' bytes in name order
    for (const std::string& name : TilePainter::Names()) {
        engine::Texture texture(TileCanvas::SIZE, TileCanvas::SIZE);
        TileCanvas canvas(texture, 0, 0);
        ASSERT_TRUE(TilePainter::Paint(name, canvas)) << name;
        for (uint8_t byte : texture.pixels()) hash = (hash ^ byte) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 0x45b866f8cef1ac4cull) << std::hex << hash;
}

}  // namespace
