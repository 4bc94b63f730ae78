#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "app/SoakMonitor.h"
#include "survival/HPUSTGOLOD.h"
#include "tests/support/BlockWorld.h"

namespace {

// One planted bad state per check of the soak monitor: a world with a player standing in it, a
// first inspection that passes, then the fault and the check that must name it.
TEST(SoakMonitor, EachCheckFailsOnAPlantedBadState) {
    struct Case {
        const char* what;
        std::function<void(BlockWorld&)> plant;
        int inspections;  // how many frames the fault must last before it counts
        const char* named;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"health over 100", [](BlockWorld&) { HPUSTGOLOD::HP_PLAYER = 100.5f; }, 1, "vitals"},
        {"fatigue over 100", [](BlockWorld&) { HPUSTGOLOD::USTALOST_PLAYER = 101.0f; }, 1,
         "vitals"},
        {"hunger not finite", [nan](BlockWorld&) { HPUSTGOLOD::GOLOD_PLAYER = nan; }, 1, "vitals"},
        {"hunger below 0 for two frames", [](BlockWorld&) { HPUSTGOLOD::GOLOD_PLAYER = -1.0f; }, 2,
         "vitals"},
        {"block light 16 beside the player",
         [](BlockWorld& w) { w.map->GetLightmap().SetLight(16, Vector3i(1, 3, -2)); }, 1, "light"},
        {"sun light 16 beside the player",
         [](BlockWorld& w) { w.map->GetSunLightmap().SetLight(16, Vector3i(-2, 4, 2)); }, 1,
         "light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HPUSTGOLOD::HP_PLAYER = HPUSTGOLOD::USTALOST_PLAYER = HPUSTGOLOD::GOLOD_PLAYER = 100.0f;
        BlockWorld w({.seed = 1, .settingsPath = "/nonexistent/blockisle-test-settings"});
        BlockSetBuilder blocks;
        blocks.AddCube("Stone", blocks.AddAtlas("Terrain", 4, 4, false));
        w.Create(blocks, "World");
        engine::GameObject* player = w.engine.scene().Create("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.5f, 3.5f, 0.5f});
        w.engine.Step(1 / 60.f);

        SoakMonitor monitor;
        ASSERT_TRUE(monitor.Inspect(w.engine)) << monitor.failure();
        c.plant(w);
        for (int i = 1; i < c.inspections; ++i)
            EXPECT_TRUE(monitor.Inspect(w.engine)) << "failed a frame early: " << monitor.failure();
        EXPECT_FALSE(monitor.Inspect(w.engine));
        EXPECT_NE(monitor.failure().find(std::string(": ") + c.named + ": "), std::string::npos)
            << monitor.failure();
    }
}

}  // namespace
