#include "generation/WorldGenerator.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "generation/ViewDistance.h"
#include "options/Options.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Camera.h"
#include "scenes/ProcessState.h"
#include "survival/PlayerCOntr.h"
#include "tests/support/GeneratorWorld.h"

namespace {

// The generator's scene: a player with the main camera as a child, the three screens, and the
// generator on the map's object after the map.
class GeneratorScene {
  public:
    explicit GeneratorScene(uint64_t seed) : world(seed) {
        engine::Scene& scene = world.engine.scene();
        player = scene.Create("Player");
        player->tag = "Player";
        player->transform().localPosition = glm::vec3(3, 90, 4);
        camera = scene.Create("Main Camera", &player->transform());
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        loading = scene.Create("Loading");
        inv = scene.Create("Inv");
        touch = scene.Create("TouchControls");
        generator = world.object->AddComponent<WorldGenerator>();
        generator->loading = loading->handle();
        generator->inv = inv->handle();
        generator->touchControls = touch->handle();
    }

    // Steps one frame and notes the columns that were taken in it.
    void Step() {
        world.engine.Step(1 / 60.f);
        for (int z = -12; z <= 12; ++z)
            for (int x = -12; x <= 12; ++x) {
                const auto* record = generator->columnMap.columns.SafeGet(x, z);
                if (record && record->built && !seen[(x + 12) + (z + 12) * 25]) {
                    seen[(x + 12) + (z + 12) * 25] = true;
                    order.emplace_back(x, z);
                }
            }
    }
    engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(world.engine.ads()); }

    GeneratorWorld world;
    engine::GameObject *player, *camera, *loading, *inv, *touch;
    WorldGenerator* generator;
    std::vector<Vector2i> order;
    std::vector<bool> seen = std::vector<bool>(25 * 25, false);
};

TEST(WorldGenerator, LoadsTheFirst45ColumnsNearestFirstThenEndsTheLoadingScreenOnce) {
    ResetProcessState();  // WorldGenerator::load_end is program-wide: start as a fresh run would
    GeneratorScene s(7);
    ASSERT_EQ(s.generator->player.get(), s.player);
    ASSERT_EQ(s.generator->treeGenerator.size(), 1u);

    long grassFrame = -1;
    for (int i = 0; i < 3000 && s.generator->loadingEndFrame < 0; ++i) {
        const long frame = s.world.engine.frameCount();
        s.Step();
        if (grassFrame < 0 && s.generator->time_loading == 45) grassFrame = frame;
        if (s.generator->loadingEndFrame < 0) {
            EXPECT_TRUE(s.loading->activeSelf());
            EXPECT_FALSE(s.inv->activeSelf());
            EXPECT_FALSE(s.touch->activeSelf());
            ASSERT_FALSE(WorldGenerator::load_end);
            ASSERT_TRUE(s.ads().shownMasks().empty());
        }
    }
    ASSERT_GE(grassFrame, 0);
    EXPECT_EQ(s.generator->loadingEndFrame, grassFrame + 1);
    EXPECT_TRUE(WorldGenerator::load_end);
    EXPECT_FALSE(s.loading->activeSelf());
    EXPECT_TRUE(s.inv->activeSelf());
    EXPECT_TRUE(s.touch->activeSelf());
    EXPECT_EQ(s.ads().shownMasks(), std::vector<int>{131});
    EXPECT_EQ(PlayerCOntr::startovie_koord, glm::vec3(3, 90, 4));

    // Nearest first, ties by smaller z then smaller x; the first 45 fill cx^2 + cz^2 <= 13.
    ASSERT_GE(s.order.size(), 45u);
    const std::vector<Vector2i> first = {{0, 0},   {0, -1}, {-1, 0}, {1, 0}, {0, 1},
                                         {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -2}};
    EXPECT_EQ(std::vector<Vector2i>(s.order.begin(), s.order.begin() + 10), first);
    for (size_t i = 0; i < 45; ++i)
        EXPECT_LE(s.order[i].x * s.order[i].x + s.order[i].y * s.order[i].y, 13) << i;
    for (size_t i = 1; i < s.order.size(); ++i) {
        const auto d = [](const Vector2i& v) { return v.x * v.x + v.y * v.y; };
        EXPECT_LE(d(s.order[i - 1]), d(s.order[i])) << i;
    }

    // A column's chunks all have renderers asked for a rebuild, and its surface has grass.
    int grass = 0;
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z)
            grass += s.world.At(x, s.world.map->GetMaxY(x, z), z) == "Grass";
    EXPECT_GT(grass, 0);

    // Loading ends once per scene, however long it runs on.
    for (int i = 0; i < 60; ++i) s.Step();
    EXPECT_EQ(s.ads().shownMasks(), std::vector<int>{131});
}

TEST(WorldGenerator, AfterTheOriginDiscFollowsTheCameraWithRadiusOne) {
    GeneratorScene s(8);
    for (int i = 0; i < 4000 && s.generator->ch <= WorldGenerator::ORIGIN_RUNS; ++i) s.Step();
    ASSERT_GT(s.generator->ch, WorldGenerator::ORIGIN_RUNS);
    ASSERT_EQ(s.order.size(), 113u);
    for (const Vector2i& c : s.order) EXPECT_LE(c.x * c.x + c.y * c.y, 36);

    // Camera over column (7, 0): it and its edge neighbours not yet built, in nearest-first order;
    // (6, 0) belongs to the disc already.
    s.camera->transform().SetPosition(glm::vec3(7 * 16 + 8, 80, 3));
    s.order.clear();
    for (int i = 0; i < 200; ++i) s.Step();
    EXPECT_EQ(s.order, (std::vector<Vector2i>{{7, 0}, {7, -1}, {8, 0}, {7, 1}}));
    EXPECT_FALSE(s.generator->columnMap.IsBuilt(8, 1));
    EXPECT_EQ(s.generator->time_loading, 113 + 4);

    // Truncation toward zero before the shift: x = -0.5 is column 0, not -1.
    s.camera->transform().SetPosition(glm::vec3(-0.5f, 80, 16 * 10 + 0.5f));
    s.order.clear();
    for (int i = 0; i < 3; ++i) s.Step();
    ASSERT_FALSE(s.order.empty());
    EXPECT_EQ(s.order.front(), Vector2i(0, 10));
}

TEST(WorldGenerator, AViewDistanceKeepsEveryColumnWithinItsRadiusBuiltNearestFirst) {
    Options::Current().Set(Options::kViewDistance, 3);
    GeneratorScene s(8);
    for (int i = 0; i < 4000 && s.generator->ch <= WorldGenerator::ORIGIN_RUNS; ++i) s.Step();
    ASSERT_EQ(s.order.size(), 113u);  // the origin disc is the same whatever the option

    // Clear of the disc: the 29 columns within radius 3 of (8, 8), in the generator's order.
    s.camera->transform().SetPosition(glm::vec3(8 * 16 + 8, 80, 8 * 16 + 8));
    s.order.clear();
    for (int i = 0; i < 29 * 60; ++i) s.Step();
    std::vector<Vector2i> expected;
    for (int r2 = 0; r2 <= 9; ++r2)
        for (int z = -3; z <= 3; ++z)
            for (int x = -3; x <= 3; ++x)
                if (x * x + z * z == r2) expected.emplace_back(8 + x, 8 + z);
    EXPECT_EQ(s.order, expected);
    EXPECT_FALSE(s.generator->columnMap.IsBuilt(12, 8));
    EXPECT_FALSE(s.generator->columnMap.IsBuilt(11, 10));
    EXPECT_EQ(engine::RenderSettings::fogEnd, ViewDistance::FogEnd(3));
    Options::Current().ResetToDefaults();
}

// After the loading, a window's frame steps the column routine until the budget is spent; a
// headless frame takes the one step it always did. Either way the same columns come in the same
// order with the same cells.
TEST(WorldGenerator, AWindowBuildsWithinItsFrameBudgetTheSameWorldInTheSameOrder) {
    struct Run {
        std::vector<Vector2i> columns;
        uint64_t fingerprint = 0;
        long framesAfterLoading = 0;
        int mostStepsInAFrame = 0;
    };
    // `tick`: milliseconds the fake wall clock moves at each reading (0 for a headless run).
    auto build = [](double tick) {
        ResetProcessState();
        GeneratorScene s(9);
        double now = 0;
        int readings = 0;
        s.generator->wallMs = [&] {
            ++readings;
            return now += tick;
        };
        s.world.engine.time().wallClock = tick > 0;
        Run run;
        for (int i = 0; i < 4000 && s.generator->time_loading < 113; ++i) {
            readings = 0;
            s.Step();
            if (s.generator->loadingEndFrame < 0) {
                EXPECT_EQ(readings, 0) << "the loading itself keeps its pace";
                continue;
            }
            ++run.framesAfterLoading;
            run.mostStepsInAFrame = std::max(run.mostStepsInAFrame, readings - 1);
        }
        run.columns = s.generator->builtColumns;
        run.fingerprint = s.generator->Fingerprint();
        return run;
    };
    const Run headless = build(0), fast = build(0.5), slow = build(40);
    ASSERT_EQ(headless.columns.size(), 113u);
    EXPECT_EQ(fast.columns, headless.columns);
    EXPECT_EQ(slow.columns, headless.columns);
    EXPECT_EQ(fast.fingerprint, headless.fingerprint);
    EXPECT_EQ(slow.fingerprint, headless.fingerprint);
    // A slow frame makes only the step of its own; a fast one many, finishing far sooner.
    EXPECT_EQ(slow.mostStepsInAFrame, 1);
    EXPECT_GE(fast.mostStepsInAFrame, 10);
    EXPECT_LT(fast.framesAfterLoading * 5, headless.framesAfterLoading);
    EXPECT_EQ(slow.framesAfterLoading, headless.framesAfterLoading);
    ResetProcessState();
}

TEST(WorldGenerator, TheFingerprintFollowsTheCellsOfTheBuiltColumns) {
    GeneratorScene s(11);
    for (int i = 0; i < 150; ++i) s.Step();
    const uint64_t built = s.generator->Fingerprint();
    EXPECT_EQ(s.generator->Fingerprint(), built);
    GeneratorScene other(12);
    for (int i = 0; i < 150; ++i) other.Step();
    EXPECT_NE(other.generator->Fingerprint(), built);
    // One cell of a built column changes it; the same cell outside every built column does not.
    const Vector2i c = s.generator->builtColumns.front();
    s.world.map->SetBlock(BlockData(), c.x * 16 + 3, 10, c.y * 16 + 3);
    const uint64_t edited = s.generator->Fingerprint();
    EXPECT_NE(edited, built);
    s.world.map->SetBlock(s.world.Get("Stone"), 40 * 16, 10, 40 * 16);
    EXPECT_EQ(s.generator->Fingerprint(), edited);
}

TEST(WorldGenerator, TheFogEndsBeforeTheBuiltEdgeOnlyWhenAViewDistanceIsSet) {
    EXPECT_EQ(ViewDistance::FollowRadius(0), WorldGenerator::FOLLOW_RADIUS);
    EXPECT_EQ(ViewDistance::FogEnd(0), 0.0f);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(ViewDistance::FollowRadius(r), r);
        EXPECT_GE(ViewDistance::FogEnd(r), 16.0f);
        EXPECT_LE(ViewDistance::FogEnd(r), 16.0f * r) << r;  // fully fogged before a missing column
    }
}

TEST(WorldGenerator, ASeedReproducesTheWorldExactly) {
    auto surface = [](uint64_t seed) {
        GeneratorScene s(seed);
        for (int i = 0; i < 150; ++i) s.Step();
        std::vector<std::string> cells;
        for (int x = -20; x < 20; ++x)
            for (int z = -20; z < 20; ++z) {
                const int top = s.world.map->GetMaxY(x, z);
                cells.push_back(std::to_string(top) + s.world.At(x, top, z) +
                                s.world.At(x, top - 3, z));
            }
        int trees = 0;  // columns with a trunk
        for (int x = -20; x < 20; ++x)
            for (int z = -20; z < 20; ++z)
                for (int y = s.world.map->GetMaxY(x, z); y > 0; --y)
                    if (s.world.At(x, y, z) == "Wood") {
                        ++trees;
                        break;
                    }
        cells.push_back("trees " + std::to_string(trees));
        return cells;
    };
    const auto first = surface(11);
    EXPECT_EQ(surface(11), first);
    EXPECT_NE(surface(12), first);

    // What seed 11 gives is pinned: a changed draw order, constant or step of generation moves
    // this. When a change to generation is meant to move it, the commit says so and updates it.
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the surface cells
    int grassTops = 0;
    for (const std::string& cell : first) {
        for (unsigned char ch : cell) hash = (hash ^ ch) * 1099511628211ull;
        hash = (hash ^ '|') * 1099511628211ull;
        grassTops += cell.find("Grass") != std::string::npos;
    }
    EXPECT_EQ(hash, 0x3a449e0a70300d2bull) << std::hex << hash;
    EXPECT_EQ(grassTops, 1063);
    EXPECT_EQ(first.back(), "trees 2");
}

}  // namespace
