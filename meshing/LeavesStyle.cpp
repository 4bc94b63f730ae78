#include "meshing/LeavesStyle.h"

#include "meshing/ChunkRenderer.h"
#include "meshing/CubeBuilder.h"
#include "options/Options.h"
#include "platform/runtime/Engine.h"

void LeavesStyle::Awake() {
    // Before the first chunk is built, so none is built twice.
    CubeBuilder::fastLeaves = Options::Current().fastLeaves();
}

void LeavesStyle::Update() {
    Follow();
}

void LeavesStyle::Follow() {
    const bool fast = Options::Current().fastLeaves();
    if (fast == CubeBuilder::fastLeaves) return;
    CubeBuilder::fastLeaves = fast;
    // A full rebuild absorbs a pending colours-only one, whose vertex count would no longer fit.
    for (ChunkRenderer* r : engine().scene().FindObjectsOfType<ChunkRenderer>()) r->SetDirty();
}
