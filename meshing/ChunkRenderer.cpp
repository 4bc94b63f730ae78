#include "meshing/ChunkRenderer.h"

#include <string>

#include "meshing/ChunkBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/Map.h"

namespace {

ChunkRendererBase* MakeRenderer(const Vector3i& pos, Map& map, Chunk& chunk) {
    return ChunkRenderer::CreateChunkRenderer(pos, map, chunk);
}

// Installed as soon as this unit is part of the program.
[[maybe_unused]] const bool installed = (ChunkRenderer::Install(), true);

std::string ChunkObjectName(const Vector3i& pos) {
    return "(" + std::to_string(pos.x) + " " + std::to_string(pos.y) + " " + std::to_string(pos.z) +
           ")";
}

}  // namespace

void ChunkRenderer::Install() {
    ChunkRendererBase::factory = &MakeRenderer;
}

void ChunkRenderer::Awake() {
    filter = gameObject().GetComponent<engine::MeshFilter>();
}

void ChunkRenderer::Update() {
    if (dirty) {
        Build();
        dirty = false;
        lightDirty = false;
    } else if (lightDirty) {
        BuildLighting();
        lightDirty = false;
    }
}

void ChunkRenderer::Build() {
    if (!filter || !chunk) return;
    filter->sharedMesh = ChunkBuilder::BuildChunk(std::move(filter->sharedMesh), *chunk);
    if (!filter->sharedMesh) {
        // The object lives until the end of the frame; letting go of the chunk now means a request
        // later in this frame makes a new renderer instead of landing on this one and being lost.
        if (chunk->chunkRenderer == this) chunk->chunkRenderer.reset();
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    // A chunk's next build makes all of its data anew and a colours-only rebuild needs only the
    // vertex count, so once on the GPU the CPU copy is dead weight.
    filter->sharedMesh->releaseAfterUpload = true;
    // The colours are the cells' light: block light in r, g and b alike, sunlight in a.
    filter->sharedMesh->greyColors = true;
    if (auto* drawer = gameObject().GetComponent<engine::MeshRenderer>())
        drawer->materials = blockSet ? blockSet->GetMaterials(filter->sharedMesh->subMeshCount())
                                     : std::vector<std::shared_ptr<engine::Material>>{};
}

void ChunkRenderer::BuildLighting() {
    if (filter && filter->sharedMesh && chunk)
        ChunkBuilder::BuildChunkLighting(filter->sharedMesh.get(), *chunk);
}

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(const Vector3i& pos, Map& map, Chunk& chunk) {
    engine::GameObject& mapObject = map.gameObject();
    engine::GameObject* object =
        mapObject.scene().Create(ChunkObjectName(pos), &mapObject.transform());
    engine::Transform& t = object->transform();
    t.localPosition = glm::vec3(Chunk::ToWorldPosition(pos, Vector3i::zero));
    t.localRotation = glm::quat(1, 0, 0, 0);
    t.localScale = glm::vec3(1.0f);

    object->AddComponent<engine::MeshFilter>();
    auto* drawer = object->AddComponent<engine::MeshRenderer>();
    drawer->castShadows = false;
    drawer->receiveShadows = false;
    auto* renderer = object->AddComponent<ChunkRenderer>();
    renderer->blockSet = map.GetBlockSet();
    renderer->chunk = &chunk;
    return renderer;
}
