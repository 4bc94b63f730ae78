#include "tests/support/RecordingRenderer.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Map.h"

ChunkRendererBase* RecordingRenderer::Make(const Vector3i& pos, Map& map, Chunk&) {
    engine::GameObject* object = map.engine().scene().Create(pos.ToString(), &map.transform());
    auto* renderer = object->AddComponent<RecordingRenderer>();
    renderer->position = pos;
    return renderer;
}
