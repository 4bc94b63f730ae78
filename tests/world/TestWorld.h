#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "world/ChunkRendererBase.h"
#include "world/Map.h"

// A renderer that only records the requests it receives, standing in for the meshing layer's.
class RecordingRenderer : public ChunkRendererBase {
public:
    Vector3i position;
};

inline ChunkRendererBase* MakeRecordingRenderer(const Vector3i& pos, Map& map, Chunk&) {
    engine::GameObject* object = map.engine().scene().Create(pos.ToString(), &map.transform());
    auto* renderer = object->AddComponent<RecordingRenderer>();
    renderer->position = pos;
    return renderer;
}

// A headless engine with one world object carrying a small block set and a map:
// "Stone" (opaque cube), "Lamp" (opaque cube of light 15), "Glow2" (opaque cube of light 2),
// "Leaves" (cube of a see-through atlas), "Water" (fluid, see-through), "Grass" (cross, see-through).
// Chunk renderers are recording stand-ins.
class TestWorld {
public:
    TestWorld() : previousFactory(ChunkRendererBase::factory) {
        ChunkRendererBase::factory = &MakeRecordingRenderer;
        auto terrain = std::make_shared<Atlas>("Terrain", 4, 4, false);
        auto foliage = std::make_shared<Atlas>("Foliage", 2, 2, true);
        std::vector<std::shared_ptr<Block>> blocks;
        blocks.push_back(MakeCube("Stone", terrain, 0));
        blocks.push_back(MakeCube("Lamp", terrain, 15));
        blocks.push_back(MakeCube("Glow2", terrain, 2));
        blocks.push_back(MakeCube("Leaves", foliage, 0));
        auto water = std::make_shared<Fluid>("Water");
        water->SetAtlas(foliage);
        blocks.push_back(water);
        auto grass = std::make_shared<Cross>("Grass");
        grass->SetAtlas(foliage);
        blocks.push_back(grass);
        object = engine.scene().Create("World");
        blockSet = object->AddComponent<BlockSet>(std::vector<std::shared_ptr<Atlas>>{terrain, foliage}, blocks);
        map = object->AddComponent<Map>();
    }
    ~TestWorld() { ChunkRendererBase::factory = previousFactory; }

    const Block* Get(const std::string& name) const { return blockSet->GetBlock(name); }

    RecordingRenderer* Renderer(const Vector3i& chunkPos) const {
        Chunk* chunk = map->GetChunk(chunkPos);
        return chunk ? static_cast<RecordingRenderer*>(chunk->GetChunkRenderer()) : nullptr;
    }
    // Gives every existing chunk a renderer with both flags clear.
    void MakeRenderersAndClear() {
        const List3D<Chunk>& chunks = map->GetChunks();
        for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
            for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
                for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z)
                    if (Chunk* chunk = chunks.SafeGet(x, y, z)) {
                        ChunkRendererBase* r = chunk->GetChunkRendererInstance();
                        r->dirty = r->lightDirty = false;
                    }
    }
    // Positions of the chunks whose renderer has the flag set, in x, y, z order of the store.
    std::vector<Vector3i> Flagged(bool lightFlag) const {
        std::vector<Vector3i> out;
        const List3D<Chunk>& chunks = map->GetChunks();
        for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z)
            for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
                for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
                    if (Chunk* chunk = chunks.SafeGet(x, y, z))
                        if (ChunkRendererBase* r = chunk->GetChunkRenderer(); r && (lightFlag ? r->lightDirty : r->dirty))
                            out.push_back(chunk->GetPosition());
        return out;
    }

    ChunkRendererBase::Factory previousFactory;
    engine::Engine engine{engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/blockisle-test-settings"}};
    engine::GameObject* object = nullptr;
    BlockSet* blockSet = nullptr;
    Map* map = nullptr;

private:
    static std::shared_ptr<Block> MakeCube(const std::string& name, const std::shared_ptr<Atlas>& atlas, int light) {
        auto cube = std::make_shared<Cube>(name);
        cube->SetAtlas(atlas);
        cube->SetLight(light);
        return cube;
    }
};

// Gtest prints of the world's value types.
inline void PrintTo(const Vector3i& v, std::ostream* os) { *os << v.ToString(); }
