#include "scenes/CreaturesSetup.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "creatures/SpigSpawn.h"
#include "creatures/ZombieAI.h"
#include "creatures/ZombieSpawn.h"
#include "generation/WorldGenerator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TriggerVolume.h"
#include "scenes/GameScene.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/PlayerCOntr.h"
#include "timeofday/ToD_Base.h"

namespace {

// Stands in for the player's attack-range zone: tells a zombie entering it that it is in range.
class Zone : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override { Set(other, true); }
    void OnTriggerExit(engine::GameObject& other) override { Set(other, false); }

  private:
    static void Set(engine::GameObject& other, bool in) {
        if (other.tag != "Enemy") return;
        if (auto* z = other.GetComponent<ZombieAI>()) z->player_dist = in;
    }
};

float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST(CreaturesScene, TheFirstNightfallSendsTenZombiesAndASwordSwingHurtsTheOneInTheZone) {
    ZombieSpawn::night = false;
    WorldGenerator::load_end = false;
    HPUSTGOLOD::HP_PLAYER = 100;
    engine::Engine engine({.seed = 3, .settingsPath = "/dev/null"});
    std::string error;
    ASSERT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene("Game");
    engine::Scene& scene = engine.scene();
    const float dt = 1 / 60.f;

    // The island around the origin is built, and the first pigs are out.
    for (int i = 0; i < 6000 && (GameScene::ColumnsBuilt(scene) < 113 ||
                                 engine.time().time < SpigSpawn::kFirstWait + 1);
         ++i)
        engine.Step(dt);
    ASSERT_GE(GameScene::ColumnsBuilt(scene), 113);
    EXPECT_EQ(CreaturesSetup::Pigs(scene), 10);
    EXPECT_EQ(CreaturesSetup::Zombies(scene), 0);

    // Speed the clock up to the first nightfall that follows a sunrise.
    ToD_Base* clock = scene.FindObjectOfType<ToD_Base>();
    ASSERT_NE(clock, nullptr);
    clock->_fTimeMultiplier = 10;
    int frames = 0;
    while (CreaturesSetup::Zombies(scene) == 0 && frames++ < 2000) engine.Step(dt);
    ASSERT_EQ(clock->Get_enCurrTimeset(), Timeset::NIGHT);
    clock->_fTimeMultiplier = 1;
    EXPECT_EQ(CreaturesSetup::Zombies(scene), 10);
    EXPECT_FALSE(ZombieSpawn::night);
    EXPECT_EQ(engine.CollectReportFields()["creatures"]["zombies"], 10);

    engine::GameObject* player = scene.FindWithTag("Player");
    std::vector<ZombieAI*> zombies = scene.FindObjectsOfType<ZombieAI>();
    std::vector<float> before;
    for (ZombieAI* z : zombies) {
        EXPECT_LE(std::abs(z->transform().position().x), 60.5f);
        EXPECT_LE(std::abs(z->transform().position().z), 60.5f);
        before.push_back(Flat(z->transform().position(), player->transform().position()));
    }
    for (int i = 0; i < 180; ++i) engine.Step(dt);
    // Every zombie comes closer; most at full speed, a few held up by the terrain (walls they
    // jump at, a player on a hill) by more than half.
    std::vector<float> gains;
    for (size_t i = 0; i < zombies.size(); ++i) {
        const glm::vec3 p = zombies[i]->transform().position();
        const float now = Flat(p, player->transform().position());
        gains.push_back(before[i] - now);
        if (now > 2.0f) {
            EXPECT_GT(before[i] - now, 0.2f) << "zombie " << i;
        }
        const glm::vec3 to = player->transform().position() - p;
        EXPECT_GT(
            glm::dot(zombies[i]->transform().forward(), glm::normalize(glm::vec3(to.x, 0, to.z))),
            0.99f);
    }
    std::sort(gains.begin(), gains.end());
    EXPECT_GT(gains[gains.size() / 2], 4.0f);

    // The zone in front of the player and one zombie brought right in front.
    engine::GameObject* zone = scene.Create("Zone", &player->transform());
    zone->transform().localPosition = glm::vec3(0, 0.9f, 1.2f);
    engine::TriggerVolume::AddBox(*zone, glm::vec3(1.6f, 1.8f, 1.6f));
    zone->AddComponent<Zone>();

    // The one brought in front was far away; another may have arrived by itself.
    ZombieAI* front = zombies[1];
    ZombieAI* other = zombies[2];
    front->transform().SetPosition(player->transform().TransformPoint(glm::vec3(0, 0, 1.2f)));
    for (int i = 0; i < 10; ++i) engine.Step(dt);
    ASSERT_TRUE(front->player_dist);
    EXPECT_EQ(front->HP, 100);

    // A swing of the sword in the hands: its hit volume is live only during the swing.
    PlayerCOntr* hands = scene.FindObjectOfType<PlayerCOntr>();
    ASSERT_NE(hands, nullptr);
    hands->name_weapon = "Sword";
    hands->Attack_Hand();
    for (int i = 0; i < 3; ++i) engine.Step(dt);
    EXPECT_EQ(front->HP, 60);
    EXPECT_GT(front->time_red, 0.0f);              // flashing red
    for (int i = 0; i < 15; ++i) engine.Step(dt);  // one swing, one hit
    EXPECT_EQ(front->HP, 60);
    EXPECT_EQ(other->HP, 100);
    const float health = HPUSTGOLOD::HP_PLAYER;
    for (int i = 0; i < 90; ++i) engine.Step(dt);
    EXPECT_LE(HPUSTGOLOD::HP_PLAYER, health - 10);  // its first hit came 1.3 s after arrival
    ZombieSpawn::night = false;
}

}  // namespace
