// A run on a display paces its frames (FramePacer): behind the loading card they run back to back
// in a fraction of their wall time. The loading must still go through the same frames and build
// the same world as a headless run at a steady 60 frames a second.
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FramePacer.h"
#include "scenes/GameScene.h"
#include "scenes/ProcessState.h"
#include "scenes/SceneNames.h"
#include "tests/support/TestEngine.h"
#include "timeofday/ToD_Base.h"
#include "world/Block.h"
#include "world/Map.h"

namespace {

struct Loaded {
    long endFrame = -1;
    int columns = 0;
    uint64_t world = 0;  // the top block of every cell column of the loaded disc, hashed
    double gameTime = 0;
    float hourAfter = -1;  // the clock's hour two frames after the loading
    float startHour = 0;
    float deltaAfter = -1;  // the frame time the game saw in the second frame after it
};

// Loads the game scene, giving frame `i` the frame time `frameTime(i)`, until the loading screen
// is gone, then runs two more frames.
Loaded Load(const std::function<float(long)>& frameTime) {
    ResetProcessState();
    engine::Engine engine(TestEngineOptions(1));
    std::string error;
    EXPECT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene(SceneNames::Game);
    engine::Scene& scene = engine.scene();
    while (!GameScene::LoadingEndFrame(scene) && engine.frameCount() < 5000)
        engine.Step(frameTime(engine.frameCount()));
    Loaded out;
    out.endFrame = GameScene::LoadingEndFrame(scene).value_or(-1);
    out.columns = GameScene::ColumnsBuilt(scene);
    out.gameTime = engine.time().time;
    engine.Step(frameTime(engine.frameCount()));
    engine.Step(frameTime(engine.frameCount()));
    out.deltaAfter = engine.time().deltaTime;
    if (ToD_Base* clock = scene.FindObjectOfType<ToD_Base>()) {
        out.hourAfter = clock->Get_fCurrentTimeOfDay() * 24.0f;
        out.startHour = float(clock->GetSet_iStartHour());
    }
    const Map* map = scene.FindObjectOfType<Map>(true);
    if (!map) return out;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    // The 45 columns of the loading lie within three columns of the origin.
    for (int x = -48; x < 64; ++x)
        for (int z = -48; z < 64; ++z) {
            const int top = map->GetMaxY(x, z);
            const Block* b = map->GetBlock(x, top, z).GetBlock();
            mix(uint64_t(top + 1000));
            for (char c : b ? b->GetName() : std::string("-")) mix(uint64_t(c));
        }
    out.world = h;
    ResetProcessState();
    return out;
}

TEST(LoadingFrameTime, PacedFramesLoadTheSameWorldInTheSameFramesAsSteadyOnes) {
    const Loaded steady = Load([](long) { return 1.0f / 60.0f; });
    // Paced against a wall clock on which a loading frame takes 0.1 to 0.7 ms and a frame of the
    // game 33 ms.
    engine::FramePacer pacer;
    double wall = 0;
    const Loaded paced = Load([&](long i) {
        const bool hidden = engine::Screen::worldHidden;
        wall += hidden ? 0.0001 * double(1 + i % 7) : 0.033;
        return pacer.Next(wall, hidden).deltaTime;
    });
    ASSERT_EQ(steady.columns, 45);
    EXPECT_GT(steady.endFrame, 0);
    EXPECT_EQ(paced.endFrame, steady.endFrame);
    EXPECT_EQ(paced.columns, steady.columns);
    EXPECT_EQ(paced.world, steady.world);
    // Behind the card each frame was a 60th of a second of game time, whatever its wall time;
    // the day started when the card went; then the frames had their wall time.
    EXPECT_NEAR(paced.gameTime, steady.gameTime, 1e-3);
    EXPECT_NEAR(paced.gameTime, double(steady.endFrame + 1) / 60.0, 1e-3);
    EXPECT_NEAR(paced.hourAfter, paced.startHour, 0.05f);
    EXPECT_NEAR(paced.deltaAfter, 0.033f, 1e-4);
}

}  // namespace
