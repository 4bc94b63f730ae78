#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "creatures/AnimalAI.h"
#include "creatures/ZombieAI.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/CreaturesSetup.h"
#include "scenes/SurvivalSetup.h"
#include "survival/HPUSTGOLOD.h"

namespace {

// The report's values, not just its keys: each vital and each kind of creature gets a count no
// other one has, so a field reading its neighbour shows.
TEST(ReportFields, VitalsAndCreatureCountsReportTheirOwnValues) {
    engine::Engine engine({.seed = 1, .settingsPath = "/nonexistent/blockisle-test-settings"});
    engine.RegisterScene("Creatures", [](engine::Scene& scene) {
        for (int i = 0; i < 2; ++i) scene.Create("Pig")->AddComponent<AnimalAI>();
        for (int i = 0; i < 3; ++i) scene.Create("Zombie")->AddComponent<ZombieAI>();
        engine::GameObject* dying = scene.Create("Dying zombie");
        dying->AddComponent<ZombieAI>();
        scene.Destroy(dying);
    });
    engine.LoadScene("Creatures");
    SurvivalSetup::RegisterReportFields(engine);
    CreaturesSetup::RegisterReportFields(engine);
    HPUSTGOLOD::HP_PLAYER = 90.0f;
    HPUSTGOLOD::USTALOST_PLAYER = 50.0f;
    HPUSTGOLOD::GOLOD_PLAYER = 20.0f;

    const nlohmann::json report = engine.CollectReportFields();
    EXPECT_EQ(report["vitals"],
              (nlohmann::json{{"health", 90.0}, {"fatigue", 50.0}, {"hunger", 20.0}}));
    EXPECT_EQ(report["creatures"], (nlohmann::json{{"pigs", 2}, {"zombies", 3}}));
}

}  // namespace
