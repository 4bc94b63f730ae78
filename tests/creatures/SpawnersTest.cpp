#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "creatures/SpawnGround.h"
#include "creatures/SpigSpawn.h"
#include "creatures/WeaponSpawn.h"
#include "creatures/ZombieSpawn.h"
#include "generation/WorldGenerator.h"
#include "platform/core/Log.h"

namespace {

// Ten templates whose objects carry `tag`; zombie ones carry the zombie component too.
std::vector<engine::Prefab> Templates(const std::string& tag, bool zombie = false) {
    std::vector<engine::Prefab> list;
    for (int i = 0; i < 10; ++i)
        list.push_back(
            engine::Prefab{tag + std::to_string(i), [tag, zombie](engine::GameObject& o) {
                               o.tag = tag;
                               if (zombie) o.AddComponent<ZombieAI>();
                           }});
    return list;
}

const engine::Prefab kProbe{"Probe", [](engine::GameObject&) {}};

// A world whose ground is a stone floor at y = 3 over the given part of the square around the
// origin, with the player far away.
class SpawnWorld : public CreatureWorld {
  public:
    explicit SpawnWorld(int x0 = -70, int x1 = 70) {
        for (int x = x0; x <= x1; ++x)
            for (int z = -70; z <= 70; ++z) map->SetBlock(&stone, x, 3, z);
        player->transform().localPosition = glm::vec3(500, 4, -500);
        WorldGenerator::load_end = false;
        ZombieSpawn::night = false;
        engine::Log::Clear();
    }
    ~SpawnWorld() {
        WorldGenerator::load_end = false;
        ZombieSpawn::night = false;
    }

    std::vector<engine::GameObject*> Tagged(const std::string& tag) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : engine.scene().FindGameObjectsWithTag(tag))
            if (!o->destroyPending()) out.push_back(o);
        return out;
    }
    // Runs whole seconds of 0.1 s frames.
    void Seconds(float s) {
        for (int i = 0; i < int(s * 10 + 0.5f); ++i) engine.Step(0.1f);
    }
    int LogLinesStarting(const std::string& prefix) {
        int n = 0;
        for (const std::string& l : engine::Log::Lines()) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    // Every spawned object stands on the floor inside the square of half-width `radius`.
    // (Zombies have walked a step by then, so only pigs and pick-ups still stand on the centre.)
    void ExpectOnTheFloorWithin(const std::string& tag, float radius) {
        for (engine::GameObject* o : Tagged(tag)) {
            const glm::vec3 p = o->transform().position();
            EXPECT_LE(std::abs(p.x), radius) << tag;
            EXPECT_LE(std::abs(p.z), radius) << tag;
            EXPECT_EQ(p.y, 3.5f) << tag;
            if (tag != "Enemy") {
                EXPECT_EQ(p.x, std::round(p.x));
                EXPECT_EQ(p.z, std::round(p.z));
            }
        }
    }
};

TEST(SpawnGround, ProbePointsFillTheSquareNotADisc) {
    engine::Random random(5);
    int corners = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec3 p = SpawnGround::ProbePoint(random, 70);
        ASSERT_LE(std::abs(p.x), 70.0f);
        ASSERT_LE(std::abs(p.z), 70.0f);
        ASSERT_EQ(p.y, 100.0f);
        corners += std::abs(p.x) > 60 && std::abs(p.z) > 60;  // outside the disc of radius 70
    }
    EXPECT_GT(corners, 100);
}

TEST(SpigSpawn, TenPigsTwentySecondsInOrWhenLoadingEndsThenTenMoreEvery200Seconds) {
    for (const float loadingEnds : {0.0f, 31.0f}) {
        SpawnWorld w;
        WorldGenerator::load_end = loadingEnds == 0;
        auto* s = w.engine.scene().Create("Pigs")->AddComponent<SpigSpawn>();
        s->weap = Templates("Pig");
        s->emty_gm = kProbe;
        w.Seconds(19.9f);
        EXPECT_TRUE(w.Tagged("Pig").empty());
        if (loadingEnds > 0) {
            w.Seconds(loadingEnds - 19.9f - 0.1f);
            EXPECT_TRUE(w.Tagged("Pig").empty());
            WorldGenerator::load_end = true;
        }
        w.Seconds(0.2f);
        EXPECT_EQ(w.Tagged("Pig").size(), 10u) << loadingEnds;
        EXPECT_EQ(w.engine.scene().Find("Probe"), nullptr);  // probes go with their frame
        w.Seconds(199.6f);
        EXPECT_EQ(w.Tagged("Pig").size(), 10u);
        w.Seconds(0.5f);
        EXPECT_EQ(w.Tagged("Pig").size(), 20u);
        w.ExpectOnTheFloorWithin("Pig", 70);
        EXPECT_EQ(s->radius, 70.0f);
    }
}

TEST(WeaponSpawn, PlacesThePickUpsOnceThenRemovesItself) {
    SpawnWorld w;
    WorldGenerator::load_end = true;
    engine::GameObject* o = w.engine.scene().Create("Weapons");
    auto* s = o->AddComponent<WeaponSpawn>();
    s->weap = Templates("Axe");
    s->emty_gm = kProbe;
    engine::Handle<engine::GameObject> spawner = o->handle();
    w.Seconds(20.5f);
    EXPECT_EQ(w.Tagged("Axe").size(), 10u);
    EXPECT_FALSE(spawner);
    w.ExpectOnTheFloorWithin("Axe", 60);
    w.Seconds(300);
    EXPECT_EQ(w.Tagged("Axe").size(), 10u);
}

TEST(SpigSpawn, AnEntryWithoutGroundIsSkippedAfterItsAttempts) {
    SpawnWorld w(1000, 999);  // no floor at all
    WorldGenerator::load_end = true;
    auto* s = w.engine.scene().Create("Pigs")->AddComponent<SpigSpawn>();
    s->weap = Templates("Pig");
    w.Seconds(20.5f);
    EXPECT_TRUE(w.Tagged("Pig").empty());
    EXPECT_EQ(w.LogLinesStarting("SpigSpawn: no ground under 100 points for pig "), 10);
    EXPECT_EQ(w.engine.scene().Find("Probe"), nullptr);
}

TEST(ZombieSpawn, AStaleNightFlagStartsAWaveInTheFirstFrameAndEachFlagOneMore) {
    SpawnWorld w;
    ZombieSpawn::night = true;  // left over from an earlier scene
    auto* s = w.engine.scene().Create("Zombies")->AddComponent<ZombieSpawn>();
    s->zomb = Templates("Enemy", true);
    s->emty_gm = kProbe;
    w.engine.Step(0.02f);
    std::vector<engine::GameObject*> wave = w.Tagged("Enemy");
    ASSERT_EQ(wave.size(), 10u);
    for (size_t i = 0; i < wave.size(); ++i)
        EXPECT_EQ(wave[i]->GetComponent<ZombieAI>()->rand_mesto, int(i));
    EXPECT_EQ(s->zai.get(), wave.back()->GetComponent<ZombieAI>());
    EXPECT_FALSE(ZombieSpawn::night);
    w.ExpectOnTheFloorWithin("Enemy", 60);

    w.Seconds(5);
    EXPECT_EQ(w.Tagged("Enemy").size(), 10u);
    ZombieSpawn::night = true;
    w.engine.Step(0.02f);
    EXPECT_EQ(w.Tagged("Enemy").size(), 20u);
    EXPECT_FALSE(ZombieSpawn::night);
}

TEST(ZombieSpawn, AZombieWhoseProbeFindsNoGroundIsSkippedWithALogLine) {
    SpawnWorld w(0, 70);  // ground only where x >= 0
    auto* s = w.engine.scene().Create("Zombies")->AddComponent<ZombieSpawn>();
    s->zomb = Templates("Enemy", true);
    w.engine.Step(0.02f);
    EXPECT_TRUE(w.Tagged("Enemy").empty());  // no night yet
    ZombieSpawn::night = true;
    w.engine.Step(0.02f);
    const int skipped = w.LogLinesStarting("ZombieSpawn: no ground under (-");
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(w.Tagged("Enemy").size() + size_t(skipped), 10u);
    for (engine::GameObject* z : w.Tagged("Enemy")) EXPECT_GE(z->transform().position().x, 0.0f);
}

}  // namespace
