#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/scene/TriggerVolume.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::TriggerVolume;

namespace {

struct Contacts : Component {
    std::vector<std::string> log;
    void OnTriggerEnter(GameObject& other) override { log.push_back("enter " + other.tag); }
    void OnTriggerExit(GameObject& other) override { log.push_back("exit " + other.tag); }
};

class Triggers : public ::testing::Test {
  protected:
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s.txt"}};
    GameObject* MakeSphere(const char* tag, glm::vec3 pos, float r) {
        GameObject* o = engine.scene().Create(tag);
        o->tag = tag;
        o->transform().SetPosition(pos);
        TriggerVolume::AddSphere(*o, r);
        return o;
    }
};

TEST_F(Triggers, EnterAndExitOncePerContactChange) {
    GameObject* player = MakeSphere("Player", {0, 0, 0}, 0.5f);
    auto* seen = player->AddComponent<Contacts>();
    GameObject* zombie = engine.scene().Create("z");
    zombie->tag = "Enemy";
    zombie->transform().SetPosition({5, 0, 0});
    TriggerVolume::AddBox(*zombie, {1, 2, 1}, {0, 1, 0});
    auto* zSeen = zombie->AddComponent<Contacts>();

    engine.Run(5, 0.02f);
    EXPECT_TRUE(seen->log.empty());
    zombie->transform().SetPosition({0.9f, -0.5f, 0});  // box reaches x in [0.4, 1.4]
    engine.Run(5, 0.02f);
    EXPECT_EQ(seen->log, (std::vector<std::string>{"enter Enemy"}));
    EXPECT_EQ(zSeen->log, (std::vector<std::string>{"enter Player"}));
    zombie->transform().SetPosition({3, 0, 0});
    engine.Run(5, 0.02f);
    EXPECT_EQ(seen->log, (std::vector<std::string>{"enter Enemy", "exit Enemy"}));
    EXPECT_EQ(zSeen->log, (std::vector<std::string>{"enter Player", "exit Player"}));
}

TEST_F(Triggers, VolumesOfOneObjectNeverTriggerEachOther) {
    GameObject* a = MakeSphere("A", {0, 0, 0}, 1);
    TriggerVolume::AddBox(*a, {1, 1, 1});
    auto* seen = a->AddComponent<Contacts>();
    engine.Run(5, 0.02f);
    EXPECT_TRUE(seen->log.empty());
    MakeSphere("B", {0.5f, 0, 0}, 1);  // another object still meets both of them
    engine.Run(5, 0.02f);
    EXPECT_EQ(seen->log, (std::vector<std::string>{"enter B", "enter B"}));
}

TEST_F(Triggers, OffsetCentreFollowsRotationAndDisabledVolumesStaySilent) {
    GameObject* a = MakeSphere("A", {0, 0, 0}, 0.4f);
    auto* seen = a->AddComponent<Contacts>();
    GameObject* hit = engine.scene().Create("hit");
    hit->tag = "Sword";
    auto* zone = TriggerVolume::AddSphere(*hit, 0.4f, {0, 0, 2});  // two units ahead
    hit->transform().SetEulerAngles({0, 180, 0});  // now two units behind: away from A at z = -2
    hit->transform().SetPosition({0, 0, 2});
    engine.Run(2, 0.02f);
    EXPECT_EQ(seen->log, (std::vector<std::string>{"enter Sword"}));

    zone->SetEnabled(false);
    engine.Run(2, 0.02f);
    EXPECT_EQ(seen->log.size(), 1u);  // switched off: leaves without a report
    zone->SetEnabled(true);
    engine.Run(2, 0.02f);
    EXPECT_EQ(seen->log, (std::vector<std::string>{"enter Sword", "enter Sword"}));
    hit->SetActive(false);
    engine.Run(2, 0.02f);
    EXPECT_EQ(seen->log.size(), 2u);
}

TEST_F(Triggers, TestedOnlyInPhysicsSteps) {
    GameObject* a = MakeSphere("A", {0, 0, 0}, 1);
    auto* seen = a->AddComponent<Contacts>();
    MakeSphere("B", {0.5f, 0, 0}, 1);
    engine.SetTimeScale(0);
    engine.Run(10);
    EXPECT_TRUE(seen->log.empty());
    engine.SetTimeScale(1);
    engine.Step(0.02f);
    EXPECT_EQ(seen->log.size(), 1u);
}

}  // namespace
